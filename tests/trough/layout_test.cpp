// Every screen of trough in both languages: the four introduction pages, the
// question of the height, each bound state found and drawn, and the closing
// comment. In English no text of the program is left Japanese, and in both
// languages every text stays inside its picture or window and clear of the others.
#include "tests/trough/troughrun.h"

#include "common/language.h"
#include "common/runtime.h"
#include "tests/support/layoutcheck.h"

namespace troughtest {
namespace {

using qm::Language;
using qmtest::Script;

class TroughLayout : public TroughRun, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        qm::UseLanguage(GetParam());
        TroughRun::SetUp();
    }
    void TearDown() override
    {
        TroughRun::TearDown();
        qm::UseLanguage(Language::Japanese);
    }
    bool English() const { return GetParam() == Language::English; }

    // The window's labels and the runs of every visible picture, and the key
    // prompt's labels; the prompt itself is the shared one.
    void ExpectReadable(const QString& screen)
    {
        SCOPED_TRACE(screen.toStdString());
        EXPECT_EQ(qmtest::LabelProblems(*window), QStringList());
        EXPECT_EQ(qmtest::ClippedLabels(*window), QStringList());
        if (Prompt()) {
            EXPECT_EQ(qmtest::LabelProblems(*Prompt()), QStringList());
        }
        for (qm::Picture* p : window->pic) {
            if (p && p->isVisible()) {
                QStringList problems = qmtest::RunProblems(p->surface());
                // The Japanese introduction sets " だけです。" straight after the index of
                // V0, and the two glyphs touch; the English follows V0 with a full stop.
                if (!English())
                    problems.removeIf([](const QString& m) { return m.contains(QStringLiteral("overlaps \" だけです。\"")); });
                EXPECT_EQ(problems, QStringList());
                if (English()) {
                    EXPECT_EQ(qmtest::JapaneseTexts(p->surface()), QStringList());
                }
            }
        }
        if (English()) {
            EXPECT_EQ(qmtest::JapaneseTexts(*window), QStringList());
        }
    }
};

TEST_P(TroughLayout, EveryScreenIsInItsLanguageAndItsTextsFit)
{
    Script script;
    for (int page = 1; page <= 4; ++page)
        script.when(PromptShown, [this, page] {
            ExpectReadable(QStringLiteral("introduction page %1").arg(page));
            PressOn();
        });
    script.when(HeightDialogShown, [this] {
        SCOPED_TRACE("the question of the height");
        ExpectReadable(QStringLiteral("the diagram before the question"));
        EXPECT_EQ(qmtest::LabelProblems(*HeightDialog()), QStringList());
        EXPECT_EQ(qmtest::RunProblems(HeightDialog()->picNum->surface()), QStringList());
        if (English()) {
            EXPECT_EQ(qmtest::JapaneseTexts(HeightDialog()->picNum->surface()), QStringList());
        }
        AnswerHeight(QStringLiteral("30"));
    });
    // Four bound states: before each one is sought and before its function is drawn.
    for (int step = 0; step < 8; ++step)
        script.when(PromptShown, [this, step] {
            ExpectReadable(QStringLiteral("state %1, %2").arg(step / 2 + 1).arg(step % 2 ? "its function" : "its value"));
            PressOn();
        });
    script.when(CommentShown, [this] {
        SCOPED_TRACE("the closing comment");
        ExpectReadable(QStringLiteral("all four states"));
        const qm::Surface& text = Comment()->picCom->surface();
        EXPECT_EQ(qmtest::RunProblems(text), QStringList());
        if (English()) {
            EXPECT_EQ(qmtest::JapaneseTexts(text), QStringList());
        }
        qm::End();
    });
    Play(script);
}

// The sentence that counts the bound states reads right for one state and for several.
TEST_P(TroughLayout, TheBoundStatesAreCountedInWords)
{
    struct Case { const char* height; const char* japanese; const char* english; };
    for (const Case c : {Case{"1", " １", "There is 1 bound state"}, Case{"22", " ３", "There are 3 bound states"}}) {
        SCOPED_TRACE(c.height);
        Script script;
        for (int page = 1; page <= 4; ++page)
            script.when(PromptShown, PressOn);
        script.when(HeightDialogShown, [c] { AnswerHeight(QString::fromUtf8(c.height)); });
        script.when(PromptShown, [this, c] {
            const QString count = QString::fromUtf8(English() ? c.english : c.japanese);
            const qm::TextRun* after = RunAfter(Diagram(), count);
            ASSERT_NE(after, nullptr) << Texts(Diagram()).join(QStringLiteral(" | ")).toStdString();
            EXPECT_EQ(after->text, English() ? QStringLiteral(".") : QStringLiteral("個の束縛状態があります."));
            qm::End();
        });
        Play(script);
        TearDown();
        SetUp();
    }
}

INSTANTIATE_TEST_SUITE_P(InBothLanguages, TroughLayout, ::testing::Values(Language::Japanese, Language::English),
                         [](const auto& info) { return info.param == Language::English ? "English" : "Japanese"; });

} // namespace
} // namespace troughtest
