// Which language the texts take, and that a text never disappears for want of a
// translation.
#include "common/hitkey.h"
#include "common/language.h"

#include <gtest/gtest.h>

namespace {

using qm::Language;

TEST(Language, SettingOverridesTheDesktopLocaleAndOnlyJapaneseLocalesStayJapanese)
{
    struct Case {
        const char* setting;
        const char* locale;
        Language expected;
    };
    // The setting is trimmed and compared without case, so " EN " counts as English. An empty
    // setting, or one with no translation such as "fr", leaves the choice to the locale. Among
    // these locales only ja_JP gives Japanese.
    const Case cases[] = {
        {"", "ja_JP", Language::Japanese},
        {"", "en_GB", Language::English},
        {"", "de_DE", Language::English},
        {"", "C", Language::English},
        {"en", "ja_JP", Language::English},
        {" EN ", "ja_JP", Language::English},
        {"ja", "en_US", Language::Japanese},
        {"fr", "ja_JP", Language::Japanese},   // no such translation: the locale decides
        {"fr", "en_US", Language::English},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qm::LanguageFor(QString::fromUtf8(c.setting), QString::fromLatin1(c.locale)), c.expected)
            << "QM_LANG=\"" << c.setting << "\" in locale " << c.locale;
}

// The language choice outlives the test, so TearDown puts Japanese back for the tests that follow.
class InEnglish : public ::testing::Test {
protected:
    void SetUp() override { qm::UseLanguage(Language::English); }
    void TearDown() override { qm::UseLanguage(Language::Japanese); }
};

TEST_F(InEnglish, SharedPromptReadsInEnglishAndBackInJapanese)
{
    {
        // The first dialog lives in its own block and is gone before the language changes. The
        // second dialog, built afterwards, shows that its text follows the language current when
        // it is constructed.
        qm::HitKeyDialog prompt;
        EXPECT_EQ(prompt.lblHitKey->text(), QStringLiteral("  Press any key"));
    }
    qm::UseLanguage(Language::Japanese);
    qm::HitKeyDialog prompt;
    EXPECT_EQ(prompt.lblHitKey->text(), QStringLiteral("  どれかのキーを押してください"));
}

TEST_F(InEnglish, TextWithoutATranslationStaysJapanese)
{
    // Tr returns the source text unchanged when no English entry exists, both for an unknown text
    // and for an unknown context.
    EXPECT_EQ(qm::Tr("common", "翻訳のない文"), QStringLiteral("翻訳のない文"));
    EXPECT_EQ(qm::Tr("no such context", "  どれかのキーを押してください"), QStringLiteral("  どれかのキーを押してください"));
}

} // namespace
