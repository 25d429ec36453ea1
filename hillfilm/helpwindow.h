#pragma once
// `frmHelp`: why the packet grows jagged ripples where it meets the hill. Modal;
// only its close box closes it.
#include "common/form.h"

namespace hillfilm {

class HelpWindow : public qm::Form {
public:
    HelpWindow();
    // Puts the next print at (x, y) of the window's scale.
    void locate(double x, double y);

protected:
    void Paint() override;
};

} // namespace hillfilm
