// What the launcher starts: by a click, with the size chosen, several programs
// one after the other, and what it says when a program cannot be started.
#include "tests/suite/launcher_fixture.h"

#include "suite/catalogue.h"
#include "suite/programcard.h"
#include "tests/support/driver.h"

#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTest>

namespace {

TEST_F(Launcher, aClickOnACardStartsItsProgramsInstalledCommand)
{
    // Card 3 is ledge; the command handed over must be the qm-ledge that SetUp wrote in bin, and
    // the clicked card becomes current.
    qmtest::Click(win->cards()[3]);
    ASSERT_EQ(startedPrograms(), QStringList{QStringLiteral("ledge")});
    EXPECT_EQ(started.back().command, QDir(bin.path()).filePath(QStringLiteral("qm-ledge")));
    EXPECT_EQ(currentProgram(), QStringLiteral("ledge"));
}

TEST_F(Launcher, aPressThatLeavesTheCardBeforeReleaseStartsNothing)
{
    suite::ProgramCard* card = win->cards()[3];
    // The release lands 20 px beyond the card's bottom-right corner, outside the card.
    QTest::mousePress(card, Qt::LeftButton, Qt::NoModifier, card->rect().center());
    QTest::mouseRelease(card, Qt::LeftButton, Qt::NoModifier, card->rect().bottomRight() + QPoint(20, 20));
    EXPECT_TRUE(started.empty());
}

TEST_F(Launcher, theClickedSizeIsHandedOverAndTheRestOfTheEnvironmentKept)
{
    const EnvironmentVariable mark("QM_LAUNCHER_TEST_MARK", "kept");
    // For each offered size, finds the radio button whose text starts with that number and a
    // blank, clicks it, and then clicks the first card; the marker variable set in the test
    // process must reach the child unchanged.
    for (int percent : suite::ChildSizes) {
        QRadioButton* choice = nullptr;
        for (QRadioButton* b : win->findChildren<QRadioButton*>())
            if (b->text().startsWith(QString::number(percent) + QLatin1Char(' ')))
                choice = b;
        ASSERT_NE(choice, nullptr) << percent;
        qmtest::Click(choice);
        qmtest::Click(win->cards()[0]);
        EXPECT_EQ(lastSize(), QString::number(percent));
        EXPECT_EQ(started.back().environment.value(QStringLiteral("QM_LAUNCHER_TEST_MARK")), QStringLiteral("kept"));
    }
}

TEST_F(Launcher, theLauncherStaysOpenAndStartsSeveralPrograms)
{
    // Key 7 starts hillfilm at 100 %; after the size is raised to 200, key 8 starts springfilm and
    // the click on card 6 starts hillfilm again, and the window stays shown.
    qmtest::Key(win.get(), Qt::Key_7);
    win->setSizePercent(200);
    qmtest::Key(win.get(), Qt::Key_8);
    qmtest::Click(win->cards()[6]);
    EXPECT_EQ(startedPrograms(),
              (QStringList{QStringLiteral("hillfilm"), QStringLiteral("springfilm"), QStringLiteral("hillfilm")}));
    EXPECT_EQ(started[0].environment.value(QStringLiteral("QM_SIZE")), QStringLiteral("100"));
    EXPECT_EQ(lastSize(), QStringLiteral("200"));
    EXPECT_TRUE(win->isVisible());
    EXPECT_TRUE(win->statusText().contains(QStringLiteral("ポテンシャルの山と波束の動画")));
}

TEST_F(Launcher, aMissingCommandIsToldAndNothingStarts)
{
    // Once qm-trough is removed from bin, and with the PATH replaced by an empty folder, no other
    // copy can be found, so key 9 starts nothing and the status names the missing command.
    ASSERT_TRUE(QFile::remove(bin.filePath(QStringLiteral("qm-trough"))));
    qmtest::Key(win.get(), Qt::Key_9);
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(win->statusText().contains(QStringLiteral("qm-trough"))) << win->statusText().toStdString();
    EXPECT_TRUE(win->statusText().contains(QStringLiteral("見つかりません")));
}

TEST_F(Launcher, aProgramThatDoesNotStartIsToldNotReportedAsStarted)
{
    // startProgram returns the starter's answer, so flipping starterSucceeds switches the status
    // between the failure and the success message.
    starterSucceeds = false;
    EXPECT_FALSE(win->startProgram(0));
    EXPECT_TRUE(win->statusText().contains(QStringLiteral("始められませんでした"))) << win->statusText().toStdString();
    starterSucceeds = true;
    EXPECT_TRUE(win->startProgram(0));
    EXPECT_TRUE(win->statusText().contains(QStringLiteral("始めました")));
}

TEST_F(Launcher, aSizeTheLauncherWasStartedWithIsTheFirstChoice)
{
    // A QM_SIZE set in the process before a launcher is made becomes its first size if it is one
    // of the offered sizes; 120 is not, so that launcher stays at 100.
    for (const auto& [given, chosen] : {std::pair{"200", 200}, std::pair{"150", 150}, std::pair{"120", 100}}) {
        const EnvironmentVariable size("QM_SIZE", given);
        suite::LauncherWindow other(suite::LauncherPlaces{bin.path(), {}, {}});
        EXPECT_EQ(other.sizePercent(), chosen) << given;
    }
}

} // namespace

namespace {

// The first radio button whose whole text equals name, or null if there is none.
QRadioButton* LanguageChoice(QWidget& window, const QString& name)
{
    for (QRadioButton* b : window.findChildren<QRadioButton*>())
        if (b->text() == name)
            return b;
    return nullptr;
}

// The programs take the language chosen in the launcher, which starts as the
// launcher's own; the L key and a click change it.
TEST_F(Launcher, theChosenLanguageIsHandedOverByKeyAndByClick)
{
    // Reads QM_LANG from the last request; each L press toggles it ja → en → ja, and clicking
    // English also sets the launcher's own language.
    const auto lastLanguage = [this] { return started.back().environment.value(QStringLiteral("QM_LANG")); };
    qmtest::Key(win.get(), Qt::Key_1);
    EXPECT_EQ(lastLanguage(), QStringLiteral("ja")) << "the launcher's own language first";
    qmtest::Key(win.get(), Qt::Key_L);
    qmtest::Key(win.get(), Qt::Key_2);
    EXPECT_EQ(lastLanguage(), QStringLiteral("en"));
    qmtest::Key(win.get(), Qt::Key_L);
    qmtest::Key(win.get(), Qt::Key_3);
    EXPECT_EQ(lastLanguage(), QStringLiteral("ja"));
    QRadioButton* english = LanguageChoice(*win, QStringLiteral("English"));
    ASSERT_NE(english, nullptr);
    qmtest::Click(english);
    qmtest::Click(win->cards()[3]);
    EXPECT_EQ(lastLanguage(), QStringLiteral("en"));
    EXPECT_EQ(win->language(), qm::Language::English);
}

} // namespace
