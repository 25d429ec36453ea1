// Every screen of spike in both languages: the menu, the strength dialog, the
// plane wave with each comment, and the packet; the texts in the language chosen,
// each inside its picture or window and clear of the others.
#include "tests/spike/spikerun.h"
#include "tests/support/scatterscreens.h"

namespace spiketest {
namespace {

using qmtest::Script;
using spike::MainWindow;
using SpikeScreens = qmtest::ScatterScreens<MainWindow>;

TEST_P(SpikeScreens, TheMenuIsInItsLanguageAndFits)
{
    MainWindow& w = Start();
    ExpectReadable(w, QStringLiteral("the menu"));
    EXPECT_EQ(w.lblA[4]->text(), English() ? QStringLiteral("Which one?") : QStringLiteral("どれにしますか ？"));
}

// One strength for each comment: repulsive, none, attractive.
constexpr const char* CommentStrengths[] = {"2", "0", "-1"};

TEST_P(SpikeScreens, ThePlaneWaveAndEveryCommentAreInTheirLanguageAndFit)
{
    Start();
    Script script;
    QStringList comments;
    for (const char* strength : CommentStrengths) {
        script.when(DialogShown, [this, strength] {
            ExpectReadable(*Dialog(), QStringLiteral("the strength dialog"));
            qmtest::SeedNextDrawAbove(true, 0.33);
            Answer(QString::fromUtf8(strength));
        });
        script.when([] { return Comment() != nullptr; }, [this, strength, &comments] {
            const QString screen = QStringLiteral("U0 = ") + QString::fromUtf8(strength);
            ExpectReadable(*window, screen);
            ExpectReadable(*Comment(), screen + QStringLiteral(", its comment"));
            comments << Texts(Comment()->picCom->surface()).join(QString());
            qmtest::Click(Comment()->cmdOK);
        });
    }
    script.when(DialogShown, [this] {
        EXPECT_EQ(Rate(true), QStringLiteral("50.0"));   // U0 = −1 is drawn last
        EXPECT_EQ(Rate(false), QStringLiteral("50.0"));
        PressInDialog(Qt::Key_Escape);
    });
    ASSERT_TRUE(ChooseAndRun(Qt::Key_1, script));
    comments.removeDuplicates();
    EXPECT_EQ(comments.size(), std::size(CommentStrengths));
}

TEST_P(SpikeScreens, ThePacketIsInItsLanguageAndFits)
{
    Start();
    Script script;
    script.when(DialogShown, [] { Answer(QStringLiteral("0")); });
    script.when(DialogShown, [this] {
        ExpectReadable(*window, QStringLiteral("the packet"));
        EXPECT_EQ(Rate(true), QStringLiteral("0.0"));
        EXPECT_EQ(Rate(false), QStringLiteral("100.0"));
        PressInDialog(Qt::Key_Escape);
    });
    ASSERT_TRUE(ChooseAndRun(Qt::Key_2, script));
}

INSTANTIATE_TEST_SUITE_P(InBothLanguages, SpikeScreens,
                         ::testing::Values(qm::Language::Japanese, qm::Language::English), qmtest::LanguageName);

} // namespace
} // namespace spiketest
