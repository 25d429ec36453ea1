// The shared dialogs in both languages: their own texts in the language chosen,
// each inside its control and the dialog and clear of the others. The prompts
// and comments that the programs paint into them are the programs' to check.
#include "tests/common/dialog_window.h"

#include "common/hitkey.h"
#include "common/language.h"
#include "common/numoptdialog.h"
#include "common/speed.h"
#include "common/weblink.h"
#include "tests/support/layoutcheck.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <algorithm>

using namespace qm;
using namespace qmtest;

namespace {

// Each test of the suite runs once per language given to INSTANTIATE_TEST_SUITE_P.
class DialogsLayout : public DialogTest, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        // The language is set before the base set-up, which shows the main window.
        UseLanguage(GetParam());
        DialogTest::SetUp();
    }
    void TearDown() override
    {
        DialogTest::TearDown();
        // Japanese is restored after teardown for the tests that come later.
        UseLanguage(Language::Japanese);
    }

    // The dialog's caption, labels, buttons and the runs it prints itself.
    void ExpectReadable(Form& dialog, bool printsItsOwnText = false)
    {
        SCOPED_TRACE(dialog.objectName().toStdString());
        EXPECT_EQ(LabelProblems(dialog), QStringList());
        EXPECT_EQ(CaptionProblems(dialog), QStringList());
        // The caption, visible labels and every button, hidden or not, go into the texts checked
        // for language.
        QStringList texts{dialog.windowTitle()};
        for (const QLabel* l : dialog.findChildren<QLabel*>())
            if (l->isVisible())
                texts << l->text();
        for (const QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
            texts << b->text();
        if (printsItsOwnText) {
            // The surface is refreshed first, so the runs checked are the ones the dialog prints
            // now; none may lie under one of its controls.
            dialog.surface().Refresh();
            EXPECT_EQ(RunProblems(dialog.surface()), QStringList());
            EXPECT_EQ(PrintedUnderControls(dialog.surface(), dialog), QStringList());
            for (const TextRun& r : dialog.surface().runs())
                texts << r.text;
        }
        if (GetParam() == Language::English) {
            // The joined texts appear in the failure message, separated by "|".
            EXPECT_FALSE(std::any_of(texts.begin(), texts.end(), qmtest::ReadsAsJapanese)) << texts.join(u'|').toStdString();
        }
    }
};

TEST_P(DialogsLayout, TheNumberDialogsFitTheirTexts)
{
    NumDialog scrollBar(main);
    ShowAnswering(scrollBar, [this](NumDialog& d) {
        ExpectReadable(d);
        // Clicking cmdNum[2] answers each dialog, so ShowAnswering returns and the next dialog can
        // be shown.
        Click(d.cmdNum[2]);
    });
    NumInputDialog widePrompt(main);
    ShowAnswering(widePrompt, [this](NumInputDialog& d) {
        ExpectReadable(d);
        Click(d.cmdNum[2]);
    });
    // Parity is shared state read by NumOptDialog, so both values are shown, each with its own
    // dialog.
    for (int parity : {0, 1}) {
        Parity = parity;
        NumOptDialog evenOdd;
        ShowAnswering(evenOdd, [this](NumOptDialog& d) {
            ExpectReadable(d);
            Click(d.cmdNum[2]);
        });
    }
    // After the last click on cmdNum[2], the test expects LastKey to hold 27, the ASCII code of
    // Escape.
    EXPECT_EQ(LastKey, 27);
}

TEST_P(DialogsLayout, TheSpeedDialogKeyPromptAndCommentFitTheirTexts)
{
    SpeedDialog speed;
    // The value label is given a caption first, so its text is measured with a number in it.
    speed.lblSpeedValue->setCaption(QStringLiteral("2.5"));
    ShowAnswering(speed, [this](SpeedDialog& d) {
        ExpectReadable(d, true);
        d.Hide();
    });
    HitKeyDialog prompt;
    ShowAnswering(prompt, [this](HitKeyDialog& d) {
        ExpectReadable(d);
        Key(&d, Qt::Key_Space);
    });
    // One comment line gives the comment box some content to lay out.
    main.commentLines = {QStringLiteral("x")};
    CommentBox comment(main);
    ShowAnswering(comment, [this](CommentBox& d) {
        ExpectReadable(d);
        Click(d.cmdOK);
    });
}

TEST_P(DialogsLayout, TheMessageWithoutABrowserIsInTheLanguage)
{
    // An opener that returns false makes OpenWebPage show its message box, which the step below
    // waits for, reads and closes with OK.
    SetWebOpener([](const QUrl&) { return false; });
    QString title, text;
    Script s;
    s.when([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; }, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        title = box->windowTitle();
        text = box->text();
        Click(box->button(QMessageBox::Ok));
    });
    s.start();
    OpenWebPage(QStringLiteral("https://example.org/quantum/download.html"));
    // The empty opener is put back before the checks, so a failing expectation cannot leave the
    // fake in place.
    SetWebOpener({});
    // The message must end with a blank line and then the address, unchanged.
    EXPECT_TRUE(text.endsWith(QStringLiteral("\n\nhttps://example.org/quantum/download.html"))) << text.toStdString();
    // The title and text together must read as Japanese exactly when the language is Japanese.
    EXPECT_EQ(qmtest::ReadsAsJapanese(title + text), GetParam() == Language::Japanese) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(InBothLanguages, DialogsLayout, ::testing::Values(Language::Japanese, Language::English),
                         [](const auto& info) { return info.param == Language::English ? "English" : "Japanese"; });

} // namespace
