// Every screen of hillfilm in both languages: the introduction, the question, the
// film with its help and speed dialogs, and the transmittance at the end. In
// English no text of the program is left Japanese, and in both languages every
// text stays inside its picture or window and clear of the others.
#include "tests/hillfilm/hillfilmrun.h"

#include "common/language.h"
#include "common/speed.h"
#include "hillfilm/helpwindow.h"
#include "tests/support/layoutcheck.h"

namespace hillfilmtest {
namespace {

using qm::Language;
using qmtest::Script;

class HillfilmLayout : public HillfilmRun, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        qm::UseLanguage(GetParam());
        HillfilmRun::SetUp();
    }
    void TearDown() override
    {
        HillfilmRun::TearDown();
        qm::UseLanguage(Language::Japanese);
    }
    bool English() const { return GetParam() == Language::English; }

    // The window's labels, and the runs of each surface: in place, and in the language.
    void ExpectReadable(const QWidget& window, std::initializer_list<const qm::Surface*> surfaces)
    {
        EXPECT_EQ(qmtest::LabelProblems(window), QStringList());
        EXPECT_EQ(qmtest::ClippedLabels(window), QStringList());
        EXPECT_EQ(qmtest::ButtonProblems(window), QStringList());
        for (const qm::Surface* s : surfaces)
            EXPECT_EQ(qmtest::RunProblems(*s), QStringList());
        if (!English())
            return;
        EXPECT_EQ(qmtest::JapaneseTexts(window), QStringList());
        for (const qm::Surface* s : surfaces)
            EXPECT_EQ(qmtest::JapaneseTexts(*s), QStringList());
    }
};

TEST_P(HillfilmLayout, EveryScreenIsInItsLanguageAndItsTextsFit)
{
    Start();
    Script script;
    script.when([this] { return window->awaitingKey; }, [this] {
        SCOPED_TRACE("the introduction");
        ExpectReadable(*window, {&Form()});
        EXPECT_EQ(Texts(Form()).contains(QStringLiteral("   Now press any key.")), English());
        qmtest::Key(window.get(), Qt::Key_Space);
    });
    script.when(DialogShown, [this] {
        SCOPED_TRACE("the question");
        // The dialog's own labels and buttons are the shared ones; its heading is hillfilm's.
        EXPECT_EQ(qmtest::LabelProblems(*Dialog()), QStringList());
        EXPECT_EQ(qmtest::RunProblems(Dialog()->pic->surface()), QStringList());
        if (English()) {
            EXPECT_EQ(qmtest::JapaneseTexts(Dialog()->pic->surface()), QStringList());
        }
        Answer(QStringLiteral("1.2"));
    });
    script.when([this] { return window->cmd[0]->isVisible(); }, [this] {
        SCOPED_TRACE("the starting packet");
        ExpectReadable(*window, {&Form(), &Graph()});
        qmtest::Click(window->cmd[0]);
    });
    script.when([this] { return window->packet()->timeNow() > 2; }, [this] { qmtest::Click(window->cmdHelp); });
    script.when([] { return qmtest::Shown<hillfilm::HelpWindow>() != nullptr; }, [this] {
        SCOPED_TRACE("the help on the ripples");
        hillfilm::HelpWindow& help = *qmtest::Shown<hillfilm::HelpWindow>();
        ExpectReadable(help, {&help.surface()});
        EXPECT_EQ(qmtest::ReadsAsJapanese(help.windowTitle()), !English()) << help.windowTitle().toStdString();
        help.close();
    });
    script.when([] { return qmtest::Shown<hillfilm::HelpWindow>() == nullptr; },
                [this] { qmtest::Click(window->cmdSpeed); });
    script.when([] { return qmtest::Shown<qm::SpeedDialog>() != nullptr; }, [] {
        SCOPED_TRACE("the speed dialog");
        qm::SpeedDialog& speed = *qmtest::Shown<qm::SpeedDialog>();
        EXPECT_EQ(qmtest::LabelProblems(speed), QStringList());
        speed.close();
    });
    script.when([this] { return window->finalShown; }, [this] {
        SCOPED_TRACE("the transmittance");
        ExpectReadable(*window, {&Form(), &Graph()});
        const QString label = English() ? QStringLiteral("Transmittance = ") : QStringLiteral("透過率 ＝ ");
        EXPECT_FALSE(TextAfter(Graph(), label).isEmpty());
    });
    ASSERT_TRUE(Play(script, [] { return true; }));
}

INSTANTIATE_TEST_SUITE_P(InBothLanguages, HillfilmLayout, ::testing::Values(Language::Japanese, Language::English),
                         [](const auto& info) { return info.param == Language::English ? "English" : "Japanese"; });

} // namespace
} // namespace hillfilmtest
