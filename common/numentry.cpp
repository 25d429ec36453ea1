/*
 * The base of the numeric dialogs. The constructor makes the number box for the given variant and
 * the OK and Cancel buttons, which are also the default and cancel buttons, so Enter and Esc reach
 * them. Accept and Cancel set the results and then hide the dialog.
 */
#include "common/numentry.h"

#include "common/language.h"
#include "common/shared.h"

namespace qm {

NumEntryForm::NumEntryForm(const QString& name, NumVariant variant) : Form(name)
{
    setBorder(Border::FixedDialog, false);
    setShowInTaskbar(false);
    KeyPreview = true;
    txtNum = new NumTextBox(this, variant);
    txtNum->setObjectName(QStringLiteral("txtNum"));
    cmdNum[1] = new Button(this, QStringLiteral("O K"));
    cmdNum[2] = new Button(this, Tr("common", "キャンセル"));
    cmdNum[1]->setObjectName(QStringLiteral("cmdNum1"));
    cmdNum[2]->setObjectName(QStringLiteral("cmdNum2"));
    cmdNum[1]->Click = [this] { Accept(); };
    cmdNum[2]->Click = [this] { Cancel(); };
    setDefaultButton(cmdNum[1]);
    setCancelButton(cmdNum[2]);
}

void NumEntryForm::Load()
{
    setBackColor(FormBackColor);
    cmdNum[1]->setBackColor(FormBackColor);
    cmdNum[2]->setBackColor(FormBackColor);
    txtNum->setFocus();
}

void NumEntryForm::Accept()
{
    EnteredText = txtNum->Text();
    LastKey = 13;
    Hide();
}

void NumEntryForm::Cancel()
{
    // Clearing the text makes Val(EnteredText) read 0 after a Cancel.
    EnteredText.clear();
    LastKey = 27;
    Hide();
}

} // namespace qm
