// Every screen of ledge in both languages: the menu with the errata label, the
// errata, the height dialog, the plane wave with each comment, and the packet;
// the texts in the language chosen, each inside its picture or window and clear
// of the others.
#include "tests/ledge/ledgerun.h"
#include "tests/support/scatterscreens.h"

#include "ledge/steperrata.h"

namespace ledgetest {
namespace {

using ledge::FrmCorrection;
using ledge::MainWindow;
using qmtest::Script;

using LedgeScreens = qmtest::ScatterScreens<MainWindow>;

TEST_P(LedgeScreens, TheMenuAndTheErrataAreInTheirLanguageAndFit)
{
    qmtest::UseJumpClock().setToday(QDate(2013, 4, 1));
    MainWindow& w = Start();
    ASSERT_TRUE(w.lblCorrect->isVisible());
    ExpectReadable(w, QStringLiteral("the menu"));
    EXPECT_EQ(w.lblA[4]->text(), English() ? QStringLiteral("Which one?") : QStringLiteral("どれにしますか ？"));

    Script script;
    script.when([] { return qmtest::Shown<FrmCorrection>() != nullptr; }, [this] {
        FrmCorrection* f = qmtest::Shown<FrmCorrection>();
        ExpectReadable(*f, QStringLiteral("the errata"));
        // The reflected current's subscript, printed letter by letter.
        EXPECT_TRUE(Texts(f->p[1]->surface()).join(QString()).contains(English() ? QStringLiteral("SR")
                                                                                 : QStringLiteral("S反射")));
        qmtest::Click(f->q);
    });
    script.start();
    qmtest::Click(w.lblCorrect);
    EXPECT_TRUE(script.done());
}

// One height for each comment, from the comment table's bands.
constexpr const char* CommentHeights[] = {"0", "2", "0.6", "0.45", "0.1", "-0.5", "-3"};

TEST_P(LedgeScreens, ThePlaneWaveAndEveryCommentAreInTheirLanguageAndFit)
{
    MainWindow& w = Start();
    qmtest::Key(&w, Qt::Key_1);
    Script script;
    QStringList comments;
    for (const char* height : CommentHeights) {
        script.when(DialogShown, [this, height] {
            ExpectReadable(*Dialog(), QStringLiteral("the height dialog"));
            qmtest::SeedNextDrawAbove(true, 0.1);
            Answer(QString::fromUtf8(height));
        });
        script.when([] { return Comment() != nullptr; }, [this, height, &comments] {
            const QString screen = QStringLiteral("V0 = ") + QString::fromUtf8(height);
            ExpectReadable(*window, screen);
            ExpectReadable(*Comment(), screen + QStringLiteral(", its comment"));
            comments << Texts(Comment()->picCom->surface()).join(QString());
            qmtest::Click(Comment()->cmdOK);
        });
    }
    script.when(DialogShown, [this] {
        EXPECT_EQ(Rate(true), QStringLiteral("20.4"));   // V0 = −3 is drawn last
        EXPECT_EQ(Rate(false), QStringLiteral("79.6"));
        PressInDialog(Qt::Key_Escape);
    });
    ASSERT_TRUE(RunBackToMenu(script));
    EXPECT_EQ(comments.size(), std::size(CommentHeights));
    comments.removeDuplicates();
    EXPECT_EQ(comments.size(), std::size(CommentHeights)) << "a comment was shown twice";
}

TEST_P(LedgeScreens, ThePacketIsInItsLanguageAndFits)
{
    MainWindow& w = Start();
    qmtest::Key(&w, Qt::Key_2);
    Script script;
    script.when(DialogShown, [] { Answer(QStringLiteral("0.45")); });
    script.when(DialogShown, [this] {
        ExpectReadable(*window, QStringLiteral("the packet"));
        EXPECT_EQ(Rate(true), QStringLiteral("39.0"));
        EXPECT_EQ(Rate(false), QStringLiteral("61.0"));
        PressInDialog(Qt::Key_Escape);
    });
    ASSERT_TRUE(RunBackToMenu(script));
}

INSTANTIATE_TEST_SUITE_P(InBothLanguages, LedgeScreens,
                         ::testing::Values(qm::Language::Japanese, qm::Language::English), qmtest::LanguageName);

} // namespace
} // namespace ledgetest
