#pragma once
// Menu items 3 and 4: the transmission rate of the hill in closed form against
// E/V0 (P fixed) or V0/E (P′ fixed), one curve for each strength the student picks
// from the labels beside the graph, overlaid in the labels' colours.
#include "common/controls.h"
#include "hillpass/hillgraph.h"

#include <array>

namespace hillpass {

class MainWindow;

class GraphScreen {
public:
    explicit GraphScreen(MainWindow& w);

    // Draws the empty graph of the item and shows the choice labels.
    void Exec34(GraphItem item);
    // 0 .. 3 draws the curve of that label's strength; 4 returns to the menu.
    void lblP_Click(int index);
    // Hides the graph and its labels and brings the menu back.
    void Leave();

    qm::Picture* pic2 = nullptr;
    std::array<qm::Label*, 6> lblP{};

private:
    void drawAxes();
    void drawDefinition();

    MainWindow& w_;
    GraphItem item_ = GraphItem::AgainstEnergy;
};

} // namespace hillpass
