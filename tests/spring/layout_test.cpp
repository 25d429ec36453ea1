// Every screen of spring in both languages: the menu, the trial introduction and
// graph with the clear button, the completeness introduction, its two prompts and
// a legend of two columns. Each text fits its picture or window clear of the
// others, and in English none is Japanese.
#include "tests/spring/springrun.h"

#include "common/language.h"
#include "common/runtime.h"
#include "tests/support/layoutcheck.h"

namespace springtest {
namespace {

using qm::Language;
using spring::MainWindow;
using qmtest::Script;

class SpringLayout : public SpringRun, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        qm::UseLanguage(GetParam());
        SpringRun::SetUp();
    }
    void TearDown() override
    {
        SpringRun::TearDown();
        qm::UseLanguage(Language::Japanese);
    }

    bool English() const { return GetParam() == Language::English; }

    // The main window's labels and its visible pictures. `covered` names a label
    // that a picture lies over by design.
    void ExpectWindowReadable(const char* screen, const qm::Label* covered = nullptr)
    {
        SCOPED_TRACE(screen);
        QStringList problems = qmtest::LabelProblems(*window);
        if (covered)
            problems.removeIf([&](const QString& p) {
                return p.startsWith(QStringLiteral("\"%1\" runs into pic(").arg(covered->text()));
            });
        EXPECT_EQ(problems, QStringList());
        for (qm::Picture* p : window->pic) {
            if (p && p->isVisible()) {
                EXPECT_EQ(qmtest::RunProblems(p->surface()), QStringList());
                if (English()) {
                    EXPECT_EQ(qmtest::JapaneseTexts(p->surface()), QStringList());
                }
            }
        }
        if (English()) {
            EXPECT_EQ(qmtest::JapaneseTexts(*window), QStringList());
        }
    }

    // A dialog of common/ that the program shows: its labels fit. Its own texts
    // are common/'s; the prompt the program paints into it is checked as ours.
    void ExpectDialogReadable(const QWidget& dialog, const qm::Surface* prompt = nullptr)
    {
        EXPECT_EQ(qmtest::LabelProblems(dialog), QStringList());
        if (prompt) {
            EXPECT_EQ(qmtest::RunProblems(*prompt), QStringList());
            if (English()) {
                EXPECT_EQ(qmtest::JapaneseTexts(*prompt), QStringList());
            }
        }
    }

    void ExpectPromptReadable(const char* screen, const qm::Label* covered = nullptr)
    {
        ExpectWindowReadable(screen, covered);
        ExpectDialogReadable(*Prompt());
        if (English()) {
            EXPECT_EQ(qmtest::JapaneseTexts(*Prompt()), QStringList());
        }
        qmtest::Key(Prompt(), Qt::Key_Return);
    }
};

TEST_P(SpringLayout, TheMenuAndTheTrialsReadInTheirLanguage)
{
    MainWindow& w = Start();
    ExpectWindowReadable("the menu");
    EXPECT_EQ(w.LblA[3]->text(), English() ? QStringLiteral("3.  Quit (Esc)") : QStringLiteral("３． 終 了 (Esc)"));

    Script script;
    script.then([&] { qmtest::Key(&w, Qt::Key_1); });
    // The introduction's picture reaches the bottom of the window and covers the
    // page reference, as the window was designed.
    for (const char* screen : {"the formula of the levels", "the method", "the units"})
        script.when(PromptShown, [&, screen] { ExpectPromptReadable(screen, w.lblpage); });
    for (const char* E : {"0.5", "1.5", "2.5", "3.5", "7.9"})
        script.when(EnergyDialogShown, [E] { Answer(EnergyDialog(), QString::fromUtf8(E)); });
    script.when([&] { return EnergyDialogShown() && w.cmdCls->isVisible(); }, [&] {
        ExpectWindowReadable("five trials and the clear button");
        ExpectDialogReadable(*EnergyDialog());
        EXPECT_EQ(w.cmdCls->text(), English() ? QStringLiteral("Clear") : QStringLiteral("画面消去"));
        qmtest::Key(EnergyDialog(), Qt::Key_Escape);
    });
    ASSERT_TRUE(RunBackToMenu(script));
    ExpectWindowReadable("the menu again");
}

TEST_P(SpringLayout, TheCompletenessScreensReadInTheirLanguage)
{
    MainWindow& w = Start();
    Script script;
    script.then([&] { qmtest::Key(&w, Qt::Key_2); });
    script.when(PromptShown, [&] { ExpectPromptReadable("the completeness introduction"); });
    script.when(ValueDialogShown, [&] {
        ExpectWindowReadable("the axes and the y prompt");
        ExpectDialogReadable(*ValueDialog(), &ValueDialog()->picNum->surface());
        Answer(ValueDialog(), QStringLiteral("-0.2"));
    });
    script.when(ValueDialogShown, [&] {
        ExpectDialogReadable(*ValueDialog(), &ValueDialog()->picNum->surface());
        Answer(ValueDialog(), QStringLiteral("0.5"));
    });
    // Eight factors: the eighth opens the legend's second column.
    for (const char* s : {"0.6", "0.7", "0.8", "0.9", "0.95", "0.99", "0.999"})
        script.when(ValueDialogShown, [s] { Answer(ValueDialog(), QString::fromUtf8(s)); });
    script.when(ValueDialogShown, [&] {
        ExpectWindowReadable("eight curves and their legend");
        qmtest::Key(ValueDialog(), Qt::Key_Escape);
    });
    ASSERT_TRUE(RunBackToMenu(script));
    EXPECT_FALSE(w.pic[3]->isVisible());
}

INSTANTIATE_TEST_SUITE_P(InBothLanguages, SpringLayout, ::testing::Values(Language::Japanese, Language::English),
                         [](const auto& info) { return info.param == Language::English ? "English" : "Japanese"; });

} // namespace
} // namespace springtest
