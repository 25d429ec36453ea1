// Every screen of hillpass in both languages: the menu with the graphs' titles,
// the height dialog, the plane wave with each comment, the packet, and both
// graphs with all their curves; the texts in the language chosen, each inside its
// picture or window and clear of the others.
#include "tests/hillpass/hillrun.h"
#include "tests/support/scatterscreens.h"

#include "hillpass/hillgraphscreen.h"

namespace hillpasstest {
namespace {

using hillpass::MainWindow;
using qmtest::Script;
using HillScreens = qmtest::ScatterScreens<MainWindow>;

TEST_P(HillScreens, TheMenuAndBothGraphsAreInTheirLanguageAndFit)
{
    MainWindow& w = Start();
    ExpectReadable(w, QStringLiteral("the menu"));
    for (int key : {Qt::Key_3, Qt::Key_4}) {
        const QString screen = QStringLiteral("graph %1").arg(key == Qt::Key_3 ? 3 : 4);
        qmtest::Key(&w, key);
        hillpass::GraphScreen& g = w.graph();
        ASSERT_TRUE(g.pic2->isVisible());
        for (int i = 0; i <= 3; ++i)
            qmtest::Click(g.lblP[static_cast<std::size_t>(i)]);
        ExpectReadable(w, screen);
        EXPECT_EQ(g.lblP[4]->text(), English() ? QStringLiteral("Back to menu") : QStringLiteral("初期画面に戻る"));
        qmtest::Click(g.lblP[4]);
        ASSERT_EQ(w.Mode, MainWindow::MenuMode);
        ExpectReadable(w, screen + QStringLiteral(", then the menu"));
    }
}

// One height for each comment, from the comment table's bands.
constexpr const char* CommentHeights[] = {"2", "1", "0.3", "0", "-0.5", "-3.5"};

TEST_P(HillScreens, ThePlaneWaveAndEveryCommentAreInTheirLanguageAndFit)
{
    Start();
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
    script.when(DialogShown, [] { PressInDialog(Qt::Key_Escape); });
    ASSERT_TRUE(ChooseAndRun(Qt::Key_1, script));
    comments.removeDuplicates();
    EXPECT_EQ(comments.size(), std::size(CommentHeights));
}

TEST_P(HillScreens, ThePacketIsInItsLanguageAndFits)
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

INSTANTIATE_TEST_SUITE_P(InBothLanguages, HillScreens,
                         ::testing::Values(qm::Language::Japanese, qm::Language::English), qmtest::LanguageName);

} // namespace
} // namespace hillpasstest
