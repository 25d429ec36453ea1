// bunchsum in English: every screen's texts translated, and each fits its place
// without running into the next.
#include "tests/bunchsum/bunchsum_fixture.h"

#include "bunchsum/wavelayout.h"
#include "common/language.h"
#include "common/runtime.h"

#include <QPlainTextEdit>
#include <QScrollBar>

namespace bunchsumtest {
namespace {

using qmtest::Script;

class BunchsumInEnglish : public BunchsumRun {
protected:
    void SetUp() override
    {
        // The language is set before the base SetUp so that the window is built with English
        // texts.
        qm::UseLanguage(qm::Language::English);
        BunchsumRun::SetUp();
    }
    void TearDown() override
    {
        BunchsumRun::TearDown();
        // Japanese is restored for the tests that follow.
        qm::UseLanguage(qm::Language::Japanese);
    }
};

bool HasJapanese(const QString& s)
{
    // Any character at U+3000 or above counts as Japanese, except the double angle brackets, which
    // the English texts keep.
    for (const QChar c : s)
        if (c.unicode() >= 0x3000 && c.unicode() != 0x300A && c.unicode() != 0x300B)   // 《 》 stay
            return true;
    return false;
}

// The label's text as drawn, inside the window and clear of the widgets beside it.
void ExpectFits(const bunchsum::MainWindow& w, const qm::Label* l, const QWidget* rightNeighbour = nullptr)
{
    SCOPED_TRACE(l->objectName().toStdString());
    EXPECT_FALSE(HasJapanese(l->text())) << l->text().toStdString();
    // The right edge of the text as drawn in the label's font, rather than of the label itself.
    const int textRight = l->x() + l->fontMetrics().horizontalAdvance(l->text());
    EXPECT_LE(textRight, w.width());
    if (rightNeighbour) {
        // Strictly less: the text must end at least one pixel before the neighbour begins.
        EXPECT_LT(textRight, rightNeighbour->x());
    }
}

TEST_F(BunchsumInEnglish, EveryScreenReadsInEnglishAndFits)
{
    Script script;
    // The first two prompts are the introduction; the lines checked here are on screen at the
    // third, the start prompt.
    script.when(PromptShown, PressOn).when(PromptShown, PressOn).when(PromptShown, [this] {
        ExpectFits(*win, win->lblHead);
        for (int i = 1; i <= 9; ++i)
            ExpectFits(*win, win->lblA[static_cast<std::size_t>(i)]);
        EXPECT_EQ(Prompt()->lblHitKey->text(), QStringLiteral("  Press any key"));
        PressOn();
    });
    for (int n = 1; n <= 15; ++n)
        script.when([this] { return Choosing(*win); }, [this, n] {
            if (n == 1) {
                ExpectFits(*win, win->lblNo, win->txtNo);
                ExpectFits(*win, win->lblMsg, win->lblPage);
            }
            Submit(*win, QString::number(n));
        });
    script.when([this] { return Explaining(*win); }, [this] {
        ExpectFits(*win, win->lblMsg, win->lblPage);
        EXPECT_FALSE(HasJapanese(win->txtB->toPlainText()));
        // The explanation fits its box without a scroll bar.
        EXPECT_EQ(win->txtB->verticalScrollBar()->maximum(), 0);
        EXPECT_TRUE(Texts(win->picW[bunchsum::SumPicture]->surface()).contains(QStringLiteral("  Sum")));
        // Ending the program here is what lets Play return.
        qm::End();
    });
    Play(script);
}

} // namespace
} // namespace bunchsumtest
