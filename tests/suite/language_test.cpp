// The launcher where the desktop is not Japanese: its own texts in English, the
// cards' lines and titles from the program list's English, as the programs then
// name their windows.
#include "tests/suite/launcher_fixture.h"

#include "common/language.h"
#include "suite/catalogue.h"
#include "suite/programcard.h"
#include "tests/support/driver.h"

#include <QLabel>

namespace {

// The English translations installed for the guard's life.
struct InEnglish {
    // Switches the translations to English on construction and back to Japanese on destruction, so
    // the fixture's Japanese expectations hold again after the test.
    InEnglish() { qm::UseLanguage(qm::Language::English); }
    ~InEnglish() { qm::UseLanguage(qm::Language::Japanese); }
    InEnglish(const InEnglish&) = delete;
    InEnglish& operator=(const InEnglish&) = delete;
};

// Every QLabel's text under the window, one per line, so contains() can find a phrase in any of
// them.
QString AllLabels(const QWidget& window)
{
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts << label->text();
    return texts.join(QLatin1Char('\n'));
}

TEST_F(Launcher, inEnglishTheLaunchersTextsAndTheCardsLinesAreEnglish)
{
    const InEnglish english;
    // A second launcher, made after the switch so that it takes English texts; its starter records
    // nothing and always reports success.
    suite::LauncherWindow shown(suite::LauncherPlaces{bin.path(), {}, {}});
    shown.setStarter([](const suite::StartRequest&) { return true; });
    shown.show();
    const QString labels = AllLabels(shown);
    EXPECT_TRUE(labels.contains(QStringLiteral("Esc closes"))) << labels.toStdString();
    EXPECT_TRUE(labels.contains(QStringLiteral("Size of the programs started")));
    EXPECT_EQ(shown.cards()[0]->line(), QStringLiteral("two travelling waves and their sum, with and without dispersion"));
    EXPECT_EQ(suite::TitleOf(shown.cards()[0]->entry()), QStringLiteral("Two travelling waves and their sum"));
    EXPECT_EQ(shown.windowTitle(), QStringLiteral("Quantum mechanics exercises"));
    // Each card's English texts must fit inside the card.
    for (const suite::ProgramCard* card : shown.cards())
        EXPECT_TRUE(card->textsFit()) << card->entry().name.toStdString();

    // Card 2 is twoslit; the status names it by its English title at the default 100 %.
    ASSERT_TRUE(shown.startProgram(2));
    EXPECT_EQ(shown.statusText(), QStringLiteral("“Photons through slits” started at 100 %."));
}

TEST_F(Launcher, inJapaneseTheCardsLinesAreJapanese)
{
    // Without the guard, the fixture's launcher is Japanese.
    EXPECT_EQ(win->cards()[1]->line(), QStringLiteral("平面波を一つずつ足して波束をつくる"));
    ASSERT_TRUE(win->startProgram(2));
    EXPECT_EQ(win->statusText(), QStringLiteral("「スリットを通る光子」を 100 % で始めました。"));
}

} // namespace
