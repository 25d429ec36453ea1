// The layout check itself: which texts read as Japanese, and which printed runs
// count as lying on each other.
#include "common/controls.h"
#include "common/printing.h"
#include "common/signs.h"
#include "common/surface.h"
#include "tests/support/driver.h"
#include "tests/support/layoutcheck.h"

#include <gtest/gtest.h>

// gtest finds this overload for QString, so failing comparisons print the text in quotes.
static inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

struct Reading {
    const char* text;
    bool japanese;
};

TEST(ReadsAsJapanese, FindsKanaKanjiAndJapanesePunctuationButNotFormulaSigns)
{
    // The cases draw the line. Kana, kanji, the full-width digit ４ and Japanese punctuation such
    // as ｡, ･ and the full-width comma count as Japanese. Full-width ＝, ＋, － and （ with only
    // blanks, 《 》, ±∞, − and – do not.
    for (const Reading& r : {Reading{"どれかのキー", true}, Reading{"固有値", true}, Reading{"＝1，", true},
                             Reading{"を用いて表されます｡", true}, Reading{"４", true}, Reading{"けれども･･･", true},
                             Reading{"  ＝ （ ", false}, Reading{" ＋ ", false}, Reading{"－", false},
                             Reading{"《 Eigenstates 》", false}, Reading{"±∞ (8.15).", false},
                             Reading{"δ(x − y)", false}, Reading{"p. 112–126.", false}}) {
        EXPECT_EQ(qmtest::ReadsAsJapanese(QString::fromUtf8(r.text)), r.japanese) << r.text;
    }
}

class RunCheck : public ::testing::Test {
protected:
    // A borderless 400 by 100 picture in pixel scale, so the x and y passed to the print calls are
    // pixels and the right edge sits at 400.
    void SetUp() override
    {
        qmtest::FreshRun();
        host.resize(400, 100);
        pic = new qm::Picture(&host, QStringLiteral("pic"));
        pic->setBorder(false);
        pic->resize(400, 100);
        s().setScaleMode(qm::ScalePixels);
        s().FontName = QStringLiteral("メイリオ");
        s().FontSize = 13.5;
        s().Cls();
    }
    qm::Surface& s() { return pic->surface(); }

    QWidget host;
    qm::Picture* pic = nullptr;
};

TEST_F(RunCheck, AVariableAndTheSentenceAfterItSideBySideAreClear)
{
    double x = 10;
    // Each call advances x by reference, so the pieces sit end to end. An italic letter butting
    // against the next text must count as clear.
    qm::PrintText(s(), x, 10, QStringLiteral("The energy "));
    qm::PrintVar(s(), x, 10, QStringLiteral("E"));
    qm::PrintText(s(), x, 10, QStringLiteral(" is the only input."));
    x = 10;
    qm::PrintVar(s(), x, 50, QStringLiteral("n"));
    qm::PrintText(s(), x, 50, QStringLiteral("-th level"));
    EXPECT_EQ(qmtest::RunProblems(s()), QStringList());
}

TEST_F(RunCheck, TextPrintedOverAnotherIsAnOverlapEvenAfterAnItalic)
{
    double x = 10;
    qm::PrintVar(s(), x, 10, QStringLiteral("E"));
    // The next run starts well inside the italic letter.
    x -= 8;
    qm::PrintText(s(), x, 10, QStringLiteral("is"));
    x = 10;
    qm::PrintText(s(), x, 50, QStringLiteral("one sentence"));
    x = 40;
    qm::PrintText(s(), x, 52, QStringLiteral("another"));
    EXPECT_EQ(qmtest::RunProblems(s()).size(), 2);
}

TEST_F(RunCheck, BlanksAtTheEndsOfARunLeaveNoInkButLettersDo)
{
    double x = 360;
    // "end" starts at 360 and its trailing blanks run past 400, yet no problem is reported,
    // because blanks leave no ink.
    qm::PrintText(s(), x, 10, QStringLiteral("end      "));
    x = 10;
    qm::PrintText(s(), x, 50, QStringLiteral("first"));
    // Leading blanks reach back over the first run; its letters do not.
    x -= s().TextWidth(QStringLiteral("   "));
    qm::PrintText(s(), x, 50, QStringLiteral("    second"));
    EXPECT_EQ(qmtest::RunProblems(s()), QStringList());

    x = 390;
    // Starting at 390, the letters of "off" cross the 400-pixel edge, which is reported once.
    qm::PrintText(s(), x, 80, QStringLiteral("off"));
    EXPECT_EQ(qmtest::RunProblems(s()).size(), 1) << "a word past the right edge leaves the picture";
}

TEST_F(RunCheck, AnIndexAgainstItsLetterAndACountPrintedOverAtItsPlaceAreClear)
{
    double x = 10;
    // PrintV0 prints a letter and its index; the index lying against its letter must not count as
    // an overlap.
    qm::PrintV0(s(), x, 10);
    qm::PrintText(s(), x, 10, QStringLiteral(" is the height."));
    // Both times print at the same place, and reprinting a count over itself is allowed.
    for (const char* time : {"Time = 0.07", "Time = 0.13"}) {
        x = 10;
        qm::PrintText(s(), x, 50, QString::fromUtf8(time));
    }
    EXPECT_EQ(qmtest::RunProblems(s()), QStringList());

    // A full-size run that starts inside another is no index.
    x = 200;
    qm::PrintText(s(), x, 10, QStringLiteral("V"));
    // Stepping back 4 pixels puts a full-size W inside V, which is one overlap.
    x -= 4;
    qm::PrintText(s(), x, 10, QStringLiteral("W"));
    EXPECT_EQ(qmtest::RunProblems(s()).size(), 1);
}

TEST(LabelCheck, ATextWiderThanItsLabelOrButtonIsCutOff)
{
    // This plain test resets with qmtest::FreshRun itself, having no fixture to do it.
    qmtest::FreshRun();
    QWidget window;
    window.resize(400, 100);
    auto* label = new qm::Label(&window, QStringLiteral("A title much wider than its label"));
    // A 60-pixel label holding a long centred title, and a 40-pixel button, are each too narrow
    // for their text, so each check reports once.
    label->setGeometry(100, 10, 60, 20);
    label->setAlignment(Qt::AlignCenter);
    auto* button = new qm::Button(&window, QStringLiteral("Observe  Enter"));
    button->setGeometry(100, 50, 40, 30);
    window.show();
    EXPECT_EQ(qmtest::ClippedLabels(window).size(), 1);
    EXPECT_EQ(qmtest::ButtonProblems(window).size(), 1);

    // Widening both controls to 380 and 200 clears both checks, which shows the earlier reports
    // came from the widths alone.
    label->setGeometry(10, 10, 380, 20);
    button->setGeometry(100, 50, 200, 30);
    EXPECT_EQ(qmtest::ClippedLabels(window), QStringList());
    EXPECT_EQ(qmtest::ButtonProblems(window), QStringList());
}

} // namespace
