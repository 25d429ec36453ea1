#pragma once
// The errata of the step-potential program: the corrected probability currents at
// the step and the reflection rate built from them, the corrections in red. A
// click anywhere closes it.
#include "common/controls.h"
#include "common/form.h"

#include <array>

namespace ledge {

class MainWindow;

class FrmCorrection : public qm::Form {
public:
    explicit FrmCorrection(MainWindow& main);

    qm::Label* lblBook;
    qm::Label* lblAuthor;
    qm::Label* Label3;
    std::array<qm::Picture*, 3> p{};
    std::array<qm::Label*, 2> Label4{};
    qm::Picture* q;

protected:
    void Load() override;
    void MouseDown(int button, int shift, double x, double y) override;
    void QueryUnload(bool& cancel) override;

private:
    // The current of the incident (0), reflected (1) or transmitted (2) wave.
    void DrawPic(int i);
    void Drawq();

    MainWindow& main_;
};

} // namespace ledge
