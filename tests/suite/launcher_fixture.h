#pragma once
// A launcher shown and active, whose programs' commands are empty executable
// files in a folder of the test's own, and whose starter records what it would
// start instead of starting it.
#include "suite/childstart.h"
#include "suite/launcherwindow.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// Sets an environment variable of the test process for its lifetime, then puts
// back what was there.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const char* value) : name_(name), before_(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentVariable()
    {
        if (before_.isNull())
            qunsetenv(name_);
        else
            qputenv(name_, before_);
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    const char* name_;
    QByteArray before_;
};

class Launcher : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes an empty file and marks it executable.
    static void MakeExecutable(const QString& path);

    // The names of the programs started so far, in order.
    QStringList startedPrograms() const;
    // The QM_SIZE handed to the last program started.
    QString lastSize() const;
    // The card that has the keyboard focus, by its program's name.
    QString currentProgram() const;

    // Launchers made in a test start at 100 %, whatever size the tests were run with.
    EnvironmentVariable sizeGiven{"QM_SIZE", ""};
    QTemporaryDir bin;
    QTemporaryDir pictures;
    std::vector<suite::StartRequest> started;
    bool starterSucceeds = true;
    std::unique_ptr<suite::LauncherWindow> win;
};
