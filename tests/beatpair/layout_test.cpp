// Every screen of beatpair in both languages: the texts in the language chosen,
// each inside its control and the window and clear of the others.
#include "tests/beatpair/beatpair_fixture.h"

#include "common/language.h"
#include "tests/support/layoutcheck.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <ostream>

// Failures show texts as text.
static inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using qm::Language;
using qmtest::Script;

class BeatpairLayout : public Beatpair, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        qm::UseLanguage(GetParam());
        Beatpair::SetUp();
    }
    void TearDown() override
    {
        Beatpair::TearDown();
        qm::UseLanguage(Language::Japanese);
    }

    void ExpectScreenReadable(const char* screen)
    {
        SCOPED_TRACE(screen);
        // The letter x stands on the lower edge of the length scale by design, in
        // both languages. The scale's own numbers are not texts to translate, and
        // its last one is cut at the picture's edge as designed, so it is not checked.
        QStringList labels = qmtest::LabelProblems(*win);
        labels.removeAll(QStringLiteral("\"x\" runs into pic(0)"));
        EXPECT_EQ(labels, QStringList());
        EXPECT_EQ(qmtest::CaptionProblems(*win), QStringList());
        QStringList texts;
        for (const QLabel* l : win->findChildren<QLabel*>())
            if (l->isVisible())
                texts << l->text();
        for (const QAbstractButton* b : win->findChildren<QAbstractButton*>())
            texts << b->text();
        texts << win->fraDispersion->title();
        if (GetParam() == Language::Japanese) {
            EXPECT_TRUE(qmtest::ReadsAsJapanese(win->lblHead->text()));
            return;
        }
        for (const QString& t : texts)
            EXPECT_FALSE(qmtest::ReadsAsJapanese(t)) << t.toStdString();
    }
};

TEST_P(BeatpairLayout, EveryScreenIsInItsLanguageAndItsTextsFit)
{
    ExpectScreenReadable("before the start");
    Script s;
    s.then([this] { qmtest::Click(win->optYes); });
    s.then([this] { qmtest::Click(win->btnCont); });
    s.when(SimulatedLater(0.1), [this] { ExpectScreenReadable("the first wave"); });
    s.then([this] { qmtest::Click(win->btnCont); });
    s.when(SimulatedLater(0.1), [this] { ExpectScreenReadable("both waves"); });
    s.then([this] { qmtest::Click(win->btnCont); });
    s.when([this] { return win->lblQu->isVisible(); }, [this] {
        ExpectScreenReadable("the sum and the question");
        EXPECT_EQ(win->lblQu->text(), GetParam() == Language::English
                                          ? QStringLiteral("Here, which is larger: the phase or the group velocity?")
                                          : QStringLiteral("この場合， 位相速度と群速度のどちらが大きいですか？"));
    });
    Play(s);
}

INSTANTIATE_TEST_SUITE_P(InBothLanguages, BeatpairLayout, ::testing::Values(Language::Japanese, Language::English),
                         [](const auto& info) { return info.param == Language::English ? "English" : "Japanese"; });

} // namespace
