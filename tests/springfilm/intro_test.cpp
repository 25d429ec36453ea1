// The introduction: which lines each page shows, how the student turns the
// pages, and that keys do nothing once the film runs.
#include "tests/springfilm/springfilm_fixture.h"

#include "common/shared.h"

#include <QApplication>

using qmtest::Click;
using qmtest::Key;

namespace {

// Indices of the visible pictures among the 16 introduction lines, in ascending order.
std::vector<int> VisibleLines(const MainWindow& w)
{
    std::vector<int> shown;
    for (int i = 0; i < 16; ++i)
        if (w.picA[i]->isVisible())
            shown.push_back(i);
    return shown;
}

// The numbers first to last inclusive, followed by more: Range(0, 2) is {0, 1, 2}.
std::vector<int> Range(int first, int last, std::vector<int> more = {})
{
    std::vector<int> r;
    for (int i = first; i <= last; ++i)
        r.push_back(i);
    r.insert(r.end(), more.begin(), more.end());
    return r;
}

struct TurnCase {
    const char* name;
    std::function<void(MainWindow&)> turn;
};

class PageTurns : public Springfilm, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(PageTurns, showTheParagraphsInOrderAndStartTheFilmFromTheLastPage)
{
    EXPECT_EQ(VisibleLines(*win), Range(0, 2));
    EXPECT_FALSE(win->cmdB[1]->isEnabled());
    EXPECT_FALSE(win->cmdB[2]->isEnabled());
    EXPECT_FALSE(win->Pic->isVisible());
    const std::vector<int> after[] = {
        {0, 1, 2, 4, 5, 6, 7, 8},
        {0, 1, 2, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14},
        {0, 1, 2, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15},
    };
    for (int page = 0; page < 3; ++page) {
        GetParam().turn(*win);
        // introState reads 2, 3 and 4 after turns one to three, and the graph stays hidden
        // throughout.
        EXPECT_EQ(win->introState, page + 2);
        EXPECT_EQ(VisibleLines(*win), after[page]) << "after turn " << page + 1;
        EXPECT_FALSE(win->Pic->isVisible());
    }
    // The fourth turn starts the film, so it and the checks after it run as script steps while
    // Play drives the frames.
    qmtest::Script s;
    s.then([this] { GetParam().turn(*win); });
    s.when(FramesLater(3), [this] {
        EXPECT_EQ(win->introState, 5);
        EXPECT_TRUE(win->Pic->isVisible());
        EXPECT_FALSE(win->cmdB[0]->isEnabled());
        EXPECT_TRUE(win->cmdB[1]->isEnabled());
        EXPECT_TRUE(win->cmdB[2]->isEnabled());
        // Focus moves to cmdB[1]; none of these turns asks for the inset.
        EXPECT_EQ(QApplication::focusWidget(), win->cmdB[1]);
        EXPECT_FALSE(win->insetOn);
    });
    Play(s);
    EXPECT_TRUE(s.done());
}

INSTANTIATE_TEST_SUITE_P(
    Springfilm, PageTurns,
    ::testing::Values(TurnCase{"continueButton", [](MainWindow& w) { Click(w.cmdB[0]); }},
                      TurnCase{"anyKey", [](MainWindow& w) { Key(&w, Qt::Key_Q); }},
                      TurnCase{"enterOnePageAtATime", [](MainWindow& w) { Key(&w, Qt::Key_Return); }},
                      TurnCase{"digit", [](MainWindow& w) { Key(&w, Qt::Key_7); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Springfilm, theLetterAOnlyOnTheLastPageAsksForTheInsetAndTheDarkScheme)
{
    // Two presses of a turn pages one to three and do nothing more: no inset and no sound.
    Key(win.get(), Qt::Key_A);
    Key(win.get(), Qt::Key_A);
    EXPECT_EQ(win->introState, 3);
    EXPECT_FALSE(win->insetOn) << "a on the first pages only turns them";
    EXPECT_TRUE(sounds.empty());
    qmtest::Script s;
    s.then([this] { Key(win.get(), Qt::Key_A); });   // page 3 to 4
    // On the last page a shifted a starts the film with the inset, one beep, cmdB[4] disabled and
    // the dark background.
    s.then([this] { Key(win.get(), Qt::Key_A, Qt::ShiftModifier); });
    s.when(FramesLater(2), [this] {
        EXPECT_TRUE(win->insetOn);
        EXPECT_EQ(sounds.size(), 1u) << "the beep";
        EXPECT_TRUE(win->pic2->isVisible());
        EXPECT_FALSE(win->cmdB[4]->isEnabled()) << "no speed dialog while the inset is shown";
        EXPECT_EQ(win->Pic->surface().BackColor, qm::RGB(0, 0, 128));
    });
    Play(s);
    EXPECT_TRUE(s.done());
}

TEST_F(Springfilm, keysDuringTheFilmChangeNothing)
{
    qmtest::Script s;
    StartFilm(s);
    s.when(FramesLater(2), [this] {
        // These keys reach the window while the film runs; the next step checks that none of them
        // changed its state.
        for (int key : {Qt::Key_A, Qt::Key_X, Qt::Key_0, Qt::Key_Space, Qt::Key_F1})
            Key(win.get(), key);
    });
    s.when(FramesLater(2), [this] {
        EXPECT_EQ(win->introState, 5);
        EXPECT_FALSE(win->insetOn);
        EXPECT_FALSE(win->pic2->isVisible());
        EXPECT_FALSE(win->observeRequested);
        // Still one loop: no key started a second film loop.
        EXPECT_EQ(win->filmLoopsRunning, 1);
        EXPECT_TRUE(sounds.empty());
    });
    Play(s);
    EXPECT_TRUE(s.done());
}

TEST_F(Springfilm, enterDuringTheFilmObserves)
{
    qmtest::Script s;
    StartFilm(s);
    // Return during the film is an observation: the run with that text is drawn and exactly one
    // sound plays.
    s.when(FramesLater(2), [this] { Key(win.get(), Qt::Key_Return); });
    s.when(FramesLater(2), [this] {
        EXPECT_NE(LastRunWith(QStringLiteral("位置測定")), nullptr);
        EXPECT_EQ(sounds.size(), 1u);
    });
    Play(s);
    EXPECT_TRUE(s.done());
}

// A line, a piece of text it must contain, and the colour of the run that holds it.
struct LineText {
    int line;
    const char* part;
    qm::Color color;
};

TEST_F(Springfilm, introductionLinesPrintTheirTextsAndTheClassicalMotionInBlue)
{
    // Three clicks reach the last page so that every listed line is drawn; processEvents handles
    // pending events before the runs are read.
    Click(win->cmdB[0]);
    Click(win->cmdB[0]);
    Click(win->cmdB[0]);
    QCoreApplication::processEvents();
    const LineText cases[] = {
        {0, "ガウス型の波動関数", qm::RGB(0, 0, 0)},
        {2, "（いわゆる波束の収縮）", qm::RGB(0, 0, 0)},
        {7, "cos", qm::RGB(0, 0, 255)},
        {10, "｢確率｣", qm::RGB(0, 0, 0)},
        {15, "実行を開始して下さい。", qm::RGB(0, 0, 255)},
    };
    for (const LineText& c : cases) {
        const auto& runs = win->picA[c.line]->surface().runs();
        const auto it = std::find_if(runs.begin(), runs.end(),
                                     [&](const qm::TextRun& r) { return r.text.contains(QString::fromUtf8(c.part)); });
        // Stops at a missing piece, because it would otherwise be dereferenced.
        ASSERT_NE(it, runs.end()) << "line " << c.line << " lacks " << c.part;
        EXPECT_EQ(it->color, c.color) << "line " << c.line;
        // Each run must start within rows 0 to 8 of its picture.
        EXPECT_GE(it->py, 0) << "line " << c.line << " starts above its picture";
        EXPECT_LE(it->py, 8) << "line " << c.line;
    }
    // The formula sits higher than the text of the other lines.
    const auto& formula = win->picA[7]->surface().runs();
    const auto& text = win->picA[6]->surface().runs();
    ASSERT_FALSE(formula.empty());
    ASSERT_FALSE(text.empty());
    EXPECT_LT(formula.front().py, text.front().py);
}

} // namespace
