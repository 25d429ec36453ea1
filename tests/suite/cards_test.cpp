// The cards: every program in the textbook's order, their texts inside them,
// and the pictures, cut to the window they show or left out when missing.
#include "tests/suite/launcher_fixture.h"

#include "common/display.h"
#include "suite/catalogue.h"
#include "suite/programcard.h"
#include "suite/thumbnail.h"
#include "tests/support/driver.h"

#include <QPainter>
#include <QScrollArea>
#include <QTest>

namespace {

// A screenshot as the suite's are taken: a window of `window` pixels with a dark
// drawing inside it, on a black screen.
QImage Screenshot(QSize screen, QRect window)
{
    QImage shot(screen, QImage::Format_RGB32);
    // The light window is given a black inside, inset 10 pixels at the sides and top and 30 at the
    // bottom, so ContentRect has to find the window's border rather than stop at the first black.
    shot.fill(Qt::black);
    QPainter p(&shot);
    p.fillRect(window, QColor(0xf0, 0xf0, 0xf0));
    p.fillRect(window.adjusted(10, 10, -10, -30), Qt::black);
    return shot;
}

TEST(Thumbnail, aScreenshotIsCutToItsWindowEvenWithBlackInside)
{
    const QRect window(40, 30, 120, 90);
    EXPECT_EQ(suite::ContentRect(Screenshot(QSize(200, 160), window)), window);
    // When the window fills the whole screenshot, the whole rectangle comes back.
    EXPECT_EQ(suite::ContentRect(Screenshot(QSize(120, 90), QRect(0, 0, 120, 90))), QRect(0, 0, 120, 90));
}

TEST(Thumbnail, aBlackPictureKeepsItsWholeRectangle)
{
    QImage plain(30, 20, QImage::Format_RGB32);
    plain.fill(Qt::black);
    // A picture with no window in it keeps its full rectangle, and a null image gives an empty
    // QRect.
    EXPECT_EQ(suite::ContentRect(plain), plain.rect());
    EXPECT_EQ(suite::ContentRect(QImage()), QRect());
}

TEST(Thumbnail, theWindowIsScaledToFitTheBoxKeepingItsShape)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shot.png"));
    ASSERT_TRUE(Screenshot(QSize(1280, 1024), QRect(240, 212, 800, 600)).save(path));
    // The 800×600 window is fitted into 244×156 with its height as the limit: 156/600 = 0.26, and
    // 800·0.26 = 208.
    const QImage thumb = suite::LoadThumbnail(path, QSize(244, 156));
    EXPECT_EQ(thumb.size(), QSize(208, 156));
    // The corner pixel is the window's grey, not the screen's black, which shows the cut was made
    // before scaling.
    EXPECT_EQ(QColor(thumb.pixel(1, 1)), QColor(0xf0, 0xf0, 0xf0));
    // A missing file yields a null image.
    EXPECT_TRUE(suite::LoadThumbnail(dir.filePath(QStringLiteral("none.png")), QSize(244, 156)).isNull());
}

TEST_F(Launcher, theCardsAreTheSuitesProgramsInTheTextbooksOrder)
{
    QStringList shown;
    for (const suite::ProgramCard* card : win->cards())
        shown << card->entry().name;
    EXPECT_EQ(shown.join(QLatin1Char(' ')), QStringLiteral("beatpair bunchsum twoslit ledge hillpass spike hillfilm "
                                                          "springfilm trough spring skewspring"));
    for (const suite::ProgramCard* card : win->cards()) {
        EXPECT_FALSE(card->entry().title.isEmpty());
        EXPECT_FALSE(card->entry().titleEn.isEmpty());
        EXPECT_FALSE(card->entry().line.isEmpty()) << card->entry().name.toStdString();
        EXPECT_FALSE(card->entry().pages.isEmpty()) << card->entry().name.toStdString();
    }
    EXPECT_EQ(win->cards()[1]->entry().pages, QStringLiteral("p. 41 ～ 42"));
}

TEST_F(Launcher, everyCardsTextsLieInsideIt)
{
    for (const suite::ProgramCard* card : win->cards())
        EXPECT_TRUE(card->textsFit()) << card->entry().name.toStdString();
    // The cards sit side by side in rows without overlapping.
    for (const suite::ProgramCard* a : win->cards())
        for (const suite::ProgramCard* b : win->cards())
            if (a != b) {
                // Each pair is checked in both orders.
                EXPECT_FALSE(a->geometry().intersects(b->geometry()));
            }
}

TEST_F(Launcher, aCardWhosePictureIsMissingShowsNoneAndTheOthersTheirs)
{
    // Only the first card gets a valid picture. The picture of catalogue entry 2 holds bytes that
    // are not an image, and the other entries have no file, so all of those must show none.
    ASSERT_TRUE(Screenshot(QSize(400, 300), QRect(50, 40, 300, 220)).save(pictures.filePath(QStringLiteral("beatpair.png"))));
    QFile broken(pictures.filePath(suite::Catalogue()[2].picture));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();

    suite::LauncherPlaces places{bin.path(), {}, {pictures.path()}};
    suite::LauncherWindow shown(places);
    shown.show();
    // Waits up to 10 seconds for the window to report its pictures done before the cards are
    // checked.
    ASSERT_TRUE(qmtest::RunUntil([&] { return shown.picturesDone(); }, 10));
    EXPECT_TRUE(shown.cards()[0]->hasPicture());
    for (std::size_t i = 1; i < shown.cards().size(); ++i)
        EXPECT_FALSE(shown.cards()[i]->hasPicture()) << shown.cards()[i]->entry().name.toStdString();
}

TEST_F(Launcher, onALowScreenTheCardsScrollAndTheCurrentOneIsInView)
{
    const auto fullyShown = [](const suite::ProgramCard* card, const QScrollArea* view) {
        const QRect inView(card->mapTo(view->viewport(), QPoint(0, 0)), card->size());
        return view->viewport()->rect().contains(inView);
    };
    // At the default screen size the last card fits fully in the view.
    EXPECT_TRUE(fullyShown(win->cards().back(), win->findChild<QScrollArea*>()));

    // On a 1366×768 screen the launcher must stay at least 60 pixels short of the screen height,
    // and the last card then no longer fits.
    qm::SetScreenSizeForTests(QSize(1366, 768));
    suite::LauncherWindow low(suite::LauncherPlaces{bin.path(), {}, {}});
    low.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&low));
    EXPECT_LE(low.height(), 768 - 60);
    const auto* view = low.findChild<QScrollArea*>();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(fullyShown(low.cards().back(), view));

    low.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&low));
    // Three Down presses make card 8 current, and the view must scroll it fully into sight.
    for (int i = 0; i < 3; ++i)
        qmtest::Key(&low, Qt::Key_Down);
    EXPECT_EQ(low.currentCard(), low.cards()[8]);
    EXPECT_TRUE(fullyShown(low.cards()[8], view));
    qmtest::Key(&low, Qt::Key_Up);
    qmtest::Key(&low, Qt::Key_Up);
    EXPECT_TRUE(fullyShown(low.cards()[0], view));
    // The last card's key starts it though it is out of view.
    qmtest::Key(&low, Qt::Key_Minus);
    EXPECT_EQ(low.statusText().contains(QStringLiteral("非調和振動子の固有状態")), true);
}

} // namespace
