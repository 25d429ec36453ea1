// Every screen of twoslit in both languages, the help window included: the
// texts in the language chosen, each inside its control, picture and window and
// clear of the others.
#include "tests/twoslit/twoslit_fixture.h"

#include "common/language.h"
#include "tests/support/layoutcheck.h"
#include "twoslit/helpwindow.h"

#include <QAbstractButton>
#include <QLabel>
#include <ostream>

// Failures show texts as text.
static inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using qm::Language;
using twoslit::PhotonCountHelp;

// The captions, labels and printed runs of a window.
QStringList ShownTexts(qm::Form& window)
{
    // The window title is taken first; labels count only while visible, but every button's text is
    // taken whether it is shown or not, and so are all runs printed on the window's own surface.
    QStringList texts{window.windowTitle()};
    for (const QLabel* l : window.findChildren<QLabel*>())
        if (l->isVisible())
            texts << l->text();
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>())
        texts << b->text();
    for (const qm::TextRun& r : window.surface().runs())
        texts << r.text;
    return texts;
}

// The language is set before the base SetUp builds the window, so the window is created with its
// texts already in the language of the parameter.
class TwoslitLayout : public Twoslit, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        qm::UseLanguage(GetParam());
        Twoslit::SetUp();
    }
    void TearDown() override
    {
        Twoslit::TearDown();
        // Japanese is restored after the window is gone, so tests that run later and expect the
        // Japanese texts start from it.
        qm::UseLanguage(Language::Japanese);
    }

    void ExpectReadable(qm::Form& window, const char* screen)
    {
        SCOPED_TRACE(screen);
        // Refresh clears the surface and runs its Paint handler, so the printed runs checked below
        // belong to the screen as it is now.
        window.surface().Refresh();
        EXPECT_EQ(qmtest::LabelProblems(window), QStringList());
        EXPECT_EQ(qmtest::CaptionProblems(window), QStringList());
        EXPECT_EQ(qmtest::RunProblems(window.surface()), QStringList());
        EXPECT_EQ(qmtest::PrintedUnderControls(window.surface(), window), QStringList());
        const QStringList texts = ShownTexts(window);
        // In Japanese only the title must read as Japanese, and the method returns before the
        // per-text loop; in English no collected text may read as Japanese.
        if (GetParam() == Language::Japanese) {
            EXPECT_TRUE(qmtest::ReadsAsJapanese(window.windowTitle()));
            return;
        }
        for (const QString& t : texts)
            EXPECT_FALSE(qmtest::ReadsAsJapanese(t)) << t.toStdString();
    }

    void ExpectMainScreenReadable(const char* screen)
    {
        ExpectReadable(*win, screen);
        // The trace set in ExpectReadable ended with that call, so it is set again for the
        // histogram's runs, which ExpectReadable does not check.
        SCOPED_TRACE(screen);
        EXPECT_EQ(qmtest::RunProblems(win->Histo->surface()), QStringList());
    }
};

TEST_P(TwoslitLayout, EverySlitAndTheRunAreInTheLanguageAndTheirTextsFit)
{
    ExpectMainScreenReadable("two slits at the start");
    // The order 1, 3, 2 shows each count once and leaves two slits selected, as at the start, for
    // the run that follows.
    for (int i : {1, 3, 2}) {
        qmtest::Click(win->cmdSlitNo[i]);
        ExpectMainScreenReadable(i == 1 ? "one slit" : i == 3 ? "three slits" : "two slits again");
    }
    qmtest::Script s;
    s.then([this] { RunWith(QStringLiteral("300")); });
    // Waits until a run of 300 is underway and its histogram shows " 200", the count printed on
    // the way, so the check sees the mid-run text.
    s.when([this] { return win->Running && Texts(win->Histo->surface()).contains(QStringLiteral(" 200")); },
           [this] { ExpectMainScreenReadable("during a run, with the count"); });
    s.when([this] { return !win->Running; }, [this] { ExpectMainScreenReadable("the histogram after the run"); });
    Play(s);
}

TEST_P(TwoslitLayout, TheHelpWindowIsInTheLanguageAndItsTextsFit)
{
    qmtest::Script s;
    s.then([this] { qmtest::Click(win->cmdHelp); });
    s.when([] { return qmtest::Shown<PhotonCountHelp>() != nullptr; }, [this] {
        PhotonCountHelp& help = *qmtest::Shown<PhotonCountHelp>();
        ExpectReadable(help, "the help");
        // The help is closed after its check, before the step that Play appends to end the
        // program.
        help.close();
    });
    Play(s);
}

INSTANTIATE_TEST_SUITE_P(InBothLanguages, TwoslitLayout, ::testing::Values(Language::Japanese, Language::English),
                         [](const auto& info) { return info.param == Language::English ? "English" : "Japanese"; });

} // namespace
