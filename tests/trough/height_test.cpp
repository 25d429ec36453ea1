// The height dialog: heights the well accepts start a run, others come back at
// the nearest accepted height, and an empty answer or Cancel ends the program.
#include "tests/trough/troughrun.h"

#include "common/runtime.h"

namespace troughtest {
namespace {

using qmtest::Script;

// One accepted height: what is typed, the V0 it becomes, and the digit and height text the diagram
// must print.
struct AcceptedHeight {
    const char* typed;
    double V0;
    const char* count;        // the count line's number
    const char* heightText;   // what follows "ポテンシャルの高さ V0"
};

class AcceptedHeights : public TroughRun, public ::testing::WithParamInterface<AcceptedHeight> {};

TEST_P(AcceptedHeights, AreDrawnWithTheirCountOfBoundStates)
{
    const AcceptedHeight c = GetParam();
    Script script;
    ThroughIntroduction(script);
    // c is captured by reference; it outlives Play, which runs the callbacks.
    script.when(HeightDialogShown, [&] { AnswerHeight(QString::fromUtf8(c.typed)); });
    script.when(PromptShown, [&] {
        EXPECT_EQ(window->V0, c.V0);
        const QStringList texts = Texts(Diagram());
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.heightText))) << texts.join('|').toStdString();
        // The run after the count's digit must be the rest of the count sentence.
        const qm::TextRun* count = RunAfter(Diagram(), QString::fromUtf8(c.count));
        ASSERT_NE(count, nullptr) << texts.join('|').toStdString();
        EXPECT_EQ(count->text, QStringLiteral("個の束縛状態があります."));
        EXPECT_EQ(window->lblC->Caption(), QStringLiteral("最も小さいエネルギー固有値を求めます."));
        qm::End();
    });
    Play(script);
}

// 2 and 3 straddle the step from one bound state to two, 7 and 10 from two to three, and 10 and 23
// from three to four.
INSTANTIATE_TEST_SUITE_P(
    OneToFourStates, AcceptedHeights,
    ::testing::Values(AcceptedHeight{"1", 1, " １", " ＝ 1"}, AcceptedHeight{"2", 2, " １", " ＝ 2"},
                      AcceptedHeight{"3", 3, " ２", " ＝ 3"}, AcceptedHeight{"7", 7, " ２", " ＝ 7"},
                      AcceptedHeight{"10", 10, " ３", " ＝ 10"}, AcceptedHeight{"23", 23, " ４", " ＝ 23"},
                      AcceptedHeight{"35", 35, " ４", " ＝ 35"}));

// Nothing is drawn for a height outside 1 ≤ V0 < 36: the dialog comes back with
// the nearest accepted height, which runs once confirmed.
TEST_F(TroughRun, HeightsOutsideTheWellsRangeAreOfferedAtTheNearestAcceptedHeight)
{
    struct Case {
        QString typed;
        const char* offered;
        double V0;
    };
    // Too high comes back as 35 and too low as 1; four hundred nines make a number too long for
    // any integer type, and "00" must read as zero.
    for (const Case& c : {Case{"36", " 35", 35}, Case{"100", " 35", 35}, Case{QString(400, '9'), " 35", 35},
                          Case{"0", " 1", 1}, Case{"00", " 1", 1}}) {
        // Only the first 12 characters go into the trace, to keep the long case readable.
        SCOPED_TRACE(c.typed.left(12).toStdString());
        Script script;
        ThroughIntroduction(script);
        script.when(HeightDialogShown, [&] { AnswerHeight(c.typed); });
        script.when(HeightDialogShown, [&] {
            EXPECT_EQ(HeightDialog()->txtNum->Text(), QString::fromUtf8(c.offered));
            EXPECT_TRUE(Texts(Well()).isEmpty()) << "nothing drawn yet";
            // Return confirms the offered height, which then draws the well.
            qmtest::Key(HeightDialog(), Qt::Key_Return);
        });
        script.when(PromptShown, [&] {
            EXPECT_EQ(window->V0, c.V0);
            EXPECT_FALSE(Texts(Well()).isEmpty()) << "the well is drawn";
            qm::End();
        });
        Play(script);
        // TearDown then SetUp give each case a fresh fixture within the one test.
        TearDown();
        SetUp();
    }
}

TEST_F(TroughRun, AnEmptyHeightOrCancelEndsTheProgram)
{
    // An empty answer, Escape, and a click on cmdNum[2] are each played in a fresh run.
    for (const auto& answer : std::vector<std::function<void()>>{
             [] { AnswerHeight(QString()); }, [] { qmtest::Key(HeightDialog(), Qt::Key_Escape); },
             [] { qmtest::Click(HeightDialog()->cmdNum[2]); }}) {
        Script script;
        ThroughIntroduction(script);
        script.when(HeightDialogShown, answer);
        Play(script);
        // After Play ends, nothing may have been drawn in the well.
        EXPECT_TRUE(Texts(Well()).isEmpty()) << "the well was drawn";
        TearDown();
        SetUp();
    }
}

} // namespace
} // namespace troughtest
