// Every screen of skewspring in both languages: the introduction at each of its
// pauses, the A prompt asked twice, the graph with its trials and the way back to
// the introduction. Each text fits its picture or window clear of the others, and
// in English none is Japanese.
#include "tests/skewspring/skewrun.h"

#include "common/language.h"
#include "common/runtime.h"
#include "tests/support/layoutcheck.h"

namespace skewtest {
namespace {

using qm::Language;
using qmtest::Script;

class SkewLayout : public SkewRun, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        qm::UseLanguage(GetParam());
        SkewRun::SetUp();
    }
    void TearDown() override
    {
        SkewRun::TearDown();
        qm::UseLanguage(Language::Japanese);
    }

    bool English() const { return GetParam() == Language::English; }

    void ExpectWindowReadable(const char* screen)
    {
        SCOPED_TRACE(screen);
        EXPECT_EQ(qmtest::LabelProblems(*window), QStringList());
        QStringList problems = qmtest::RunProblems(Graph());
        // The graph's x axis ends at the right edge of the picture, and its name
        // after it is printed outside, as the graph was designed.
        problems.removeIf([](const QString& p) {
            return p.startsWith(QStringLiteral("\"x\" at (")) && p.endsWith(QStringLiteral("leaves the picture pic(1)"));
        });
        EXPECT_EQ(problems, QStringList());
        if (English()) {
            EXPECT_EQ(qmtest::JapaneseTexts(*window), QStringList());
            EXPECT_EQ(qmtest::JapaneseTexts(Graph()), QStringList());
        }
    }

    void ExpectPromptReadable(const char* screen)
    {
        ExpectWindowReadable(screen);
        EXPECT_EQ(qmtest::LabelProblems(*Prompt()), QStringList());
        if (English()) {
            EXPECT_EQ(qmtest::JapaneseTexts(*Prompt()), QStringList());
        }
        qmtest::Key(Prompt(), Qt::Key_Space);
    }

    // The A dialog is common/'s; the prompt painted into it is the program's.
    void ExpectADialogReadable(const char* screen)
    {
        ExpectWindowReadable(screen);
        EXPECT_EQ(qmtest::LabelProblems(*ADialog()), QStringList());
        EXPECT_EQ(qmtest::RunProblems(ADialog()->pic->surface()), QStringList());
        if (English()) {
            EXPECT_EQ(qmtest::JapaneseTexts(ADialog()->pic->surface()), QStringList());
        }
    }
};

TEST_P(SkewLayout, EveryScreenReadsInItsLanguage)
{
    Script script;
    script.when(PromptShown, [this] { ExpectPromptReadable("the Hamiltonian"); });
    script.when(PromptShown, [this] { ExpectPromptReadable("why numerically"); });
    script.when(ADialogShown, [this] {
        ExpectADialogReadable("the A prompt");
        Answer(ADialog(), QStringLiteral("2.5"));
    });
    script.when(ADialogShown, [this] {
        ExpectADialogReadable("the A prompt asked again");
        Answer(ADialog(), QStringLiteral("0.02"));
    });
    script.when(PromptShown, [this] { ExpectPromptReadable("the units and the parameter"); });
    script.when(EnergyDialogShown, [this] {
        ExpectWindowReadable("the graph");
        EXPECT_EQ(qmtest::LabelProblems(*EnergyDialog()), QStringList());
        Answer(EnergyDialog(), QStringLiteral("0.52"));
    });
    for (const char* E : {"1.6", "9", "2.7"})
        script.when(EnergyDialogShown, [E] { Answer(EnergyDialog(), QString::fromUtf8(E)); });
    script.when(EnergyDialogShown, [this] {
        ExpectWindowReadable("four trials, one above the graph");
        qmtest::Key(EnergyDialog(), Qt::Key_Escape);
    });
    // A graph left without a trial leads back to the introduction, which asks A again.
    script.when(EnergyDialogShown, [] { qmtest::Key(EnergyDialog(), Qt::Key_Escape); });
    script.when(ADialogShown, [this] {
        ExpectADialogReadable("the introduction again");
        qmtest::Key(ADialog(), Qt::Key_Escape);
    });
    Run(script);
    EXPECT_TRUE(script.done());
}

INSTANTIATE_TEST_SUITE_P(InBothLanguages, SkewLayout, ::testing::Values(Language::Japanese, Language::English),
                         [](const auto& info) { return info.param == Language::English ? "English" : "Japanese"; });

} // namespace
} // namespace skewtest
