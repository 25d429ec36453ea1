// The speed factor file: what a damaged file gives, where the file lives, and that
// writing it is whole or not at all, in any locale.
#include "common/speedfile.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <clocale>
#include <csignal>
#include <string>
#include <sys/resource.h>

using namespace qm;

namespace {

class SpeedFileTest : public ::testing::Test {
protected:
    // Each test has its own temporary folder, removed with the fixture.
    QString pathOf(const QString& name) const { return QDir(dir.path()).filePath(name); }

    // Always writes springfilm.spd, truncating it, so consecutive cases overwrite the same file.
    QString fileHolding(const QByteArray& bytes) const
    {
        const QString path = pathOf(QStringLiteral("springfilm.spd"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }

    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        // "(no file)" makes a missing or unreadable file show up plainly in a failed comparison.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }

    QTemporaryDir dir;
};

struct Contents {
    const char* what;
    QByteArray bytes;
    double factor;
};

TEST_F(SpeedFileTest, readsAFiniteFactorFromATenthToTenAndOneForAnythingElse)
{
    // The first non-blank line is read, with surrounding spaces and CR ignored, and any lines
    // after it are ignored. Anything not finite or outside 0.1 to 10 reads as 1. That includes
    // 1e39, above a Single's range, and the binary case, whose "2.5" follows other bytes.
    const Contents cases[] = {
        {"as the programs write it", " 2.5\n", 2.5},
        {"without the blank", "2.5", 2.5},
        {"a tenth with a Windows line end", " .1\r\n", 0.1},
        {"the largest", " 10 \n", 10},
        {"after empty lines", "\n\n  3.16\n", 3.16},
        {"followed by more", " 0.32\n 7\n", 0.32},
        {"empty", "", 1},
        {"blank", "  \n\n", 1},
        {"zero", " 0\n", 1},
        {"negative", "-2.5\n", 1},
        {"just below a tenth", " .099\n", 1},
        {"just above ten", " 10.01\n", 1},
        {"beyond a Single", "1e39\n", 1},
        {"beyond a Double", "1E+400\n", 1},
        {"nan", "nan\n", 1},
        {"infinity", "inf\n", 1},
        {"text", "fast\n", 1},
        {"binary", QByteArray("\x00\x7f\xff\x01\x32\x2e\x35", 7), 1},
        {"a megabyte of digits", QByteArray(1 << 20, '7'), 1},
    };
    for (const Contents& c : cases)
        EXPECT_EQ(ReadSpeedFactor(fileHolding(c.bytes)), c.factor) << c.what;
}

TEST_F(SpeedFileTest, readsOneWhenThereIsNoFileOrOnlyAFolderOfItsName)
{
    // A missing file reads as 1, and so does a folder with the file's name.
    EXPECT_EQ(ReadSpeedFactor(pathOf(QStringLiteral("hillfilm.spd"))), 1.0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("springfilm.spd")));
    EXPECT_EQ(ReadSpeedFactor(pathOf(QStringLiteral("springfilm.spd"))), 1.0);
}

TEST_F(SpeedFileTest, writesOneLineThatReadsBackAsTheFactor)
{
    const QString path = pathOf(QStringLiteral("springfilm.spd"));
    // Each factor is written both as a double and as a float. The float is compared as a float,
    // because 0.32f is not the double 0.32.
    for (double factor : {0.1, 0.32, 1.0, 2.51, 9.77, 10.0}) {
        ASSERT_TRUE(WriteSpeedFactor(path, factor)) << factor;
        EXPECT_EQ(ReadSpeedFactor(path), factor);
        ASSERT_TRUE(WriteSpeedFactor(path, float(factor))) << factor;
        EXPECT_EQ(float(ReadSpeedFactor(path)), float(factor));
    }
    ASSERT_TRUE(WriteSpeedFactor(path, 2.51));
    // One line with a leading blank. A float 2.51f is written as " 2.51", not as the longer
    // expansion of its double value.
    EXPECT_EQ(contents(path), " 2.51\n");
    ASSERT_TRUE(WriteSpeedFactor(path, 2.51f));
    EXPECT_EQ(contents(path), " 2.51\n") << "a Single is written as its own short text";
}

TEST_F(SpeedFileTest, refusesToWriteAFactorThatCouldNotBeReadBack)
{
    const QString path = fileHolding(" 3\n");
    // Zero, a negative, values outside 0.1 to 10, NaN and infinity are all refused, and the old "
    // 3" stays as it was.
    for (double factor : {0.0, -1.0, 0.05, 20.0, std::nan(""), HUGE_VAL}) {
        EXPECT_FALSE(WriteSpeedFactor(path, factor)) << factor;
        EXPECT_EQ(contents(path), " 3\n") << factor;
    }
}

// The text must not take the user's decimal comma: "2,5" would read back as 2.
TEST_F(SpeedFileTest, writesAndReadsAPointUnderAQtLocaleWithADecimalComma)
{
    // The Qt default locale is restored before the checks, so a failure does not leave the decimal
    // comma in place for later tests.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString path = pathOf(QStringLiteral("hillfilm.spd"));
    const bool written = WriteSpeedFactor(path, 2.5);
    const QByteArray text = contents(path);
    const double read = ReadSpeedFactor(path);
    QLocale::setDefault(QLocale::c());
    EXPECT_TRUE(written);
    EXPECT_EQ(text, " 2.5\n");
    EXPECT_EQ(read, 2.5);
}

TEST_F(SpeedFileTest, writesAndReadsAPointUnderACLibraryLocaleWithADecimalComma)
{
    // Copied into a string, because the pointer setlocale returns can be overwritten by the next
    // setlocale call.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    bool set = false;
    // The first name the system accepts is used. If none is accepted, the test is skipped.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
        if (std::setlocale(LC_ALL, name)) {
            set = true;
            break;
        }
    if (!set)
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    const QString path = pathOf(QStringLiteral("hillfilm.spd"));
    const bool written = WriteSpeedFactor(path, 0.32f);
    const QByteArray text = contents(path);
    const double read = ReadSpeedFactor(fileHolding(" 9.77\n"));
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_TRUE(written);
    // This float below one is written without its leading zero, a form the reader accepts, as the
    // ".1" case shows.
    EXPECT_EQ(text, " .32\n");
    EXPECT_EQ(read, 9.77);
}

// Root may write wherever the permission bits say no, so the unwritable program
// folders here are ones no one can make a file in.
TEST_F(SpeedFileTest, livesBesideTheProgramWhenAFileCanBeMadeThereElseInTheConfigurationFolder)
{
    const QString program = pathOf(QStringLiteral("bin"));
    const QString config = pathOf(QStringLiteral("config/quantum-suite"));
    ASSERT_TRUE(QDir().mkpath(program));
    // The path lies below the regular file springfilm.spd, so no folder can ever be made there.
    const QString underAFile = QDir(fileHolding(" 2\n")).filePath(QStringLiteral("bin"));
    struct Case { const char* what; QString programFolder; QString expected; };
    const Case cases[] = {
        {"writable program folder", program, QDir(program).filePath(QStringLiteral("springfilm.spd"))},
        {"program folder under a regular file", underAFile, QDir(config).filePath(QStringLiteral("springfilm.spd"))},
        {"program folder that is not there", pathOf(QStringLiteral("gone")), QDir(config).filePath(QStringLiteral("springfilm.spd"))},
        {"program folder unknown", QString(), QDir(config).filePath(QStringLiteral("springfilm.spd"))},
    };
    for (const Case& c : cases) {
        // The folders are tried in order; the first one where a file can be made gets the path.
        const QString path = SpeedFilePath(QStringLiteral("springfilm.spd"), {c.programFolder, config});
        EXPECT_EQ(path.toStdString(), c.expected.toStdString()) << c.what;
        // The config folder does not exist at first, so writing there also has to create it.
        EXPECT_TRUE(WriteSpeedFactor(path, 0.5)) << c.what << ": the folder is made when needed";
        EXPECT_EQ(ReadSpeedFactor(path), 0.5) << c.what;
        QFile::remove(path);
    }
    // Hidden files are listed too, so a probe file left in the program folder cannot go unnoticed.
    EXPECT_EQ(QDir(program).entryList(QDir::Files | QDir::Hidden), QStringList()) << "the probe leaves nothing behind";
}

// A full disk, made by a file size limit: the new text cannot be written, and the
// old file is neither cut short nor replaced.
TEST_F(SpeedFileTest, keepsTheOldFileWholeWhenTheNewOneCannotBeWritten)
{
    const QString path = fileHolding(" 3\n");
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // With SIGXFSZ ignored, writing past the size limit returns an error instead of ending the
    // test process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = before;
    // A 1-byte limit means " 0.25\n", which is 6 bytes, cannot be written.
    full.rlim_cur = 1;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    const bool written = WriteSpeedFactor(path, 0.25);
    // The limit and handler are restored before the checks, so later tests write normally.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(contents(path), " 3\n");
    EXPECT_EQ(ReadSpeedFactor(path), 3.0);
    // Only the original file may remain; hidden files are listed too, so a leftover temporary file
    // would show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("springfilm.spd")})
        << "no half-written temporary file is left";
}

} // namespace
