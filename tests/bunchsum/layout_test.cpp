// Every screen of bunchsum in both languages: the texts in the language chosen,
// each inside the window and clear of the others and of the pictures.
#include "tests/bunchsum/bunchsum_fixture.h"

#include "bunchsum/wavelayout.h"
#include "common/language.h"
#include "common/runtime.h"
#include "tests/support/layoutcheck.h"

#include <QPlainTextEdit>
#include <QScrollBar>

namespace bunchsumtest {
namespace {

using qm::Language;
using qmtest::Script;

// Runs every test of the suite once per language given to INSTANTIATE_TEST_SUITE_P.
class BunchsumLayout : public BunchsumRun, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        // The language is switched before the base set-up, so that whatever the set-up creates
        // already sees it.
        qm::UseLanguage(GetParam());
        BunchsumRun::SetUp();
    }
    void TearDown() override
    {
        BunchsumRun::TearDown();
        // Japanese is restored after the base teardown, so tests outside this suite start in
        // Japanese.
        qm::UseLanguage(Language::Japanese);
    }

    // The labels of the window and the runs of every picture, and the language.
    void ExpectScreenReadable(const char* screen)
    {
        SCOPED_TRACE(screen);
        // Problems come back as a list of texts, so an empty list means no label was found outside
        // the window or overlapping another.
        EXPECT_EQ(qmtest::LabelProblems(*win), QStringList());
        for (qm::Picture* p : win->picW) {
            if (p && p->isVisible()) {
                EXPECT_EQ(qmtest::RunProblems(p->surface()), QStringList());
            }
        }
        // The Japanese run has nothing more to check: Japanese text is expected there.
        if (GetParam() != Language::English)
            return;
        for (const QLabel* l : win->findChildren<QLabel*>()) {
            if (l->isVisible()) {
                EXPECT_FALSE(qmtest::ReadsAsJapanese(l->text())) << l->text().toStdString();
            }
        }
    }
};

TEST_P(BunchsumLayout, EveryScreenIsInItsLanguageAndItsTextsFit)
{
    Script script;
    script.when(PromptShown, PressOn).when(PromptShown, PressOn).when(PromptShown, [this] {
        ExpectScreenReadable("the introduction");
        EXPECT_EQ(Prompt()->lblHitKey->text(), GetParam() == Language::English
                                                   ? QStringLiteral("  Press any key")
                                                   : QStringLiteral("  どれかのキーを押してください"));
        EXPECT_EQ(qmtest::LabelProblems(*Prompt()), QStringList());
        PressOn();
    });
    for (int n = 1; n <= 15; ++n)
        script.when([this] { return Choosing(*win); }, [this, n] {
            // Layout is checked at the first and the last choice. At n = 15, fourteen waves have
            // been added, so the pictures are at their fullest while still choosing.
            if (n == 1 || n == 15)
                ExpectScreenReadable(n == 1 ? "the waves" : "the waves, most added");
            Submit(*win, QString::number(n));
        });
    script.when([this] { return Explaining(*win); }, [this] {
        ExpectScreenReadable("the explanation");
        // The explanation should read as Japanese exactly when the language is Japanese.
        EXPECT_EQ(qmtest::ReadsAsJapanese(win->txtB->toPlainText()), GetParam() == Language::Japanese);
        // A maximum of 0 means the vertical scroll bar has no range, so the whole explanation fits
        // in the box.
        EXPECT_EQ(win->txtB->verticalScrollBar()->maximum(), 0) << "the explanation needs scrolling";
        const QString sum = GetParam() == Language::English ? QStringLiteral("  Sum") : QStringLiteral("  重ね合わせ");
        EXPECT_TRUE(Texts(win->picW[bunchsum::SumPicture]->surface()).contains(sum));
        qm::End();
    });
    Play(script);
}

// The name generator gives the instances the suffixes English and Japanese instead of numbers.
INSTANTIATE_TEST_SUITE_P(InBothLanguages, BunchsumLayout, ::testing::Values(Language::Japanese, Language::English),
                         [](const auto& info) { return info.param == Language::English ? "English" : "Japanese"; });

} // namespace
} // namespace bunchsumtest
