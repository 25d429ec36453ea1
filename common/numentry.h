#pragma once
// What the numeric dialogs share: the number box `txtNum`, the OK and Cancel
// buttons `cmdNum(1)` and `cmdNum(2)` (also Enter and Esc), and the results
// they leave in EnteredText and LastKey.
#include "common/controls.h"
#include "common/form.h"
#include "common/numtextbox.h"

#include <array>

namespace qm {

class NumEntryForm : public Form {
public:
    NumTextBox* txtNum = nullptr;
    std::array<Button*, 3> cmdNum{};   // [1] OK, [2] Cancel; [0] unused

protected:
    NumEntryForm(const QString& name, NumVariant variant);
    void Load() override;

private:
    // OK: EnteredText = the box's text, LastKey = 13. Cancel: EnteredText
    // empty, LastKey = 27. Either hides the dialog.
    void Accept();
    void Cancel();
};

} // namespace qm
