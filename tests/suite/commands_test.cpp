// Where the launcher finds a program's command, and the size it hands over.
#include "suite/childstart.h"
#include "suite/commandpath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Makes the parent folders first, then an empty file; with executable set, the owner's execute bit
// is added. An ASSERT failure here only leaves this helper, and the test goes on.
void WriteFile(const QString& path, bool executable)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    if (executable) {
        ASSERT_TRUE(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
    }
}

// A build tree (build/suite/suite beside build/ledge/ledge) and an installed bin
// folder, with the PATH given as a folder of its own.
class CommandPlaces : public ::testing::Test {
protected:
    // Each test gets a fresh temporary folder that is removed with the fixture; at() places a
    // relative path inside it, so tests never see one another's files.
    void SetUp() override { ASSERT_TRUE(top.isValid()); }
    QString at(const QString& relative) const { return top.filePath(relative); }
    QTemporaryDir top;
};

TEST_F(CommandPlaces, theInstalledCommandBesideTheLauncherComesFirst)
{
    // The installed name is the program's name with "qm-" in front; a copy beside the launcher
    // wins over both the build tree's ledge/ledge and the copy on the PATH.
    WriteFile(at(QStringLiteral("bin/qm-ledge")), true);
    WriteFile(at(QStringLiteral("ledge/ledge")), true);
    WriteFile(at(QStringLiteral("path/qm-ledge")), true);
    EXPECT_EQ(suite::FindProgramCommand(QStringLiteral("ledge"), at(QStringLiteral("bin")), {at(QStringLiteral("path"))}),
              at(QStringLiteral("bin/qm-ledge")));
}

// With the launcher in suite/, the build tree's program is a file named after the program, inside
// a sibling folder of the same name, and it is taken before the PATH.
TEST_F(CommandPlaces, aBuildTreesProgramIsFoundInItsFolderBesideTheLaunchers)
{
    WriteFile(at(QStringLiteral("ledge/ledge")), true);
    WriteFile(at(QStringLiteral("path/qm-ledge")), true);
    EXPECT_EQ(suite::FindProgramCommand(QStringLiteral("ledge"), at(QStringLiteral("suite")), {at(QStringLiteral("path"))}),
              at(QStringLiteral("ledge/ledge")));
}

TEST_F(CommandPlaces, thePathIsSearchedLastAndOnlyForTheInstalledName)
{
    WriteFile(at(QStringLiteral("path/qm-ledge")), true);
    WriteFile(at(QStringLiteral("path/spike")), true);
    const QStringList path{at(QStringLiteral("path"))};
    EXPECT_EQ(suite::FindProgramCommand(QStringLiteral("ledge"), at(QStringLiteral("suite")), path),
              at(QStringLiteral("path/qm-ledge")));
    // Only qm-spike would be looked for on the PATH, so a bare "spike" there is passed over and
    // the result is an empty string.
    EXPECT_EQ(suite::FindProgramCommand(QStringLiteral("spike"), at(QStringLiteral("suite")), path), QString());
}

TEST_F(CommandPlaces, filesThatCannotRunAndFoldersAreNotCommands)
{
    // A qm-ledge that cannot run beside the launcher and a folder at ledge/ledge are both skipped;
    // the PATH folder does not even exist, so nothing is found.
    WriteFile(at(QStringLiteral("suite/qm-ledge")), false);
    QDir().mkpath(at(QStringLiteral("ledge/ledge")));
    EXPECT_EQ(suite::FindProgramCommand(QStringLiteral("ledge"), at(QStringLiteral("suite")), {at(QStringLiteral("path"))}),
              QString());
}

TEST(ChildSize, onlyTheOfferedSizesAreRead)
{
    // Only 100, 150 and 200 are taken, with blanks around them allowed; empty text, another
    // number, the letter O for zero, or a minus sign all give 100.
    const std::pair<const char*, int> cases[] = {
        {"100", 100}, {"150", 150}, {"200", 200}, {" 150 ", 150},
        {"", 100},    {"175", 100}, {"2OO", 100}, {"-150", 100},
    };
    for (auto [text, percent] : cases)
        EXPECT_EQ(suite::SizeFromText(QString::fromLatin1(text)), percent) << '"' << text << '"';
}

TEST(ChildSize, theChosenSizeReplacesOneTheLauncherWasGiven)
{
    QProcessEnvironment base;
    base.insert(QStringLiteral("QM_SIZE"), QStringLiteral("200"));
    base.insert(QStringLiteral("HOME"), QStringLiteral("/home/student"));
    // The size given replaces the inherited QM_SIZE of 200, and HOME must come through unchanged.
    const QProcessEnvironment child = suite::EnvironmentWithSize(base, 150);
    EXPECT_EQ(child.value(QStringLiteral("QM_SIZE")), QStringLiteral("150"));
    EXPECT_EQ(child.value(QStringLiteral("HOME")), QStringLiteral("/home/student"));
}

} // namespace
