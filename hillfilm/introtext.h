#pragma once
// The texts of the main window: the introduction the student reads before the
// first run, the ratio V0/E as a formula, and the line under the film that names
// the hill's height of the run. Each formula routine prints at (x, y) and hands
// back in x where the next run starts.
namespace qm {
class Surface;
}

namespace hillfilm {

// "V0 / E".
void ShowV0E(qm::Surface& s, double& x, double y);
// "ポテンシャルの山の高さ V0 / E".
void ShowV0E1(qm::Surface& s, double& x, double y);

// The introduction, in 16 pt; with `askForKey` the blue line asking for a key.
void PaintIntroduction(qm::Surface& s, bool askForKey);
// "ポテンシャルの山の高さ V0 / E ＝ 1.200" along the bottom of the window.
void PaintRatioLine(qm::Surface& s, double V0);

} // namespace hillfilm
