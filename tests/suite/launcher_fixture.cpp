/*
 * Sets up and tears down the Launcher fixture: a fixed screen size, one empty executable for each
 * catalogue program under its installed name, and a shown, active launcher whose starter records
 * each request and answers with starterSucceeds. The helpers read that record back as program
 * names in order, the last size handed over, and the program of the focused card.
 */
#include "tests/suite/launcher_fixture.h"

#include "common/display.h"
#include "suite/catalogue.h"
#include "suite/programcard.h"

#include <QFile>
#include <QTest>

void Launcher::SetUp()
{
    // A fixed screen keeps the layout the same on any machine; TearDown clears it again with an
    // empty size.
    qm::SetScreenSizeForTests(QSize(1280, 1024));
    ASSERT_TRUE(bin.isValid() && pictures.isValid());
    for (const suite::ProgramEntry& entry : suite::Catalogue())
        MakeExecutable(bin.filePath(suite::InstalledCommand(entry.name)));
    // An empty folder in place of the PATH, so no installed copy of the suite
    // on this machine can answer for a missing command.
    suite::LauncherPlaces places{bin.path(), {bin.filePath(QStringLiteral("nowhere"))}, {pictures.path()}};
    win = std::make_unique<suite::LauncherWindow>(places);
    win->setStarter([this](const suite::StartRequest& request) {
        started.push_back(request);
        return starterSucceeds;
    });
    win->show();
    win->activateWindow();
    // qmtest::Key sends to the window's focus widget, so the window must be active before any test
    // presses a key.
    ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
}

void Launcher::TearDown()
{
    // The window is destroyed before the screen size is cleared.
    win.reset();
    qm::SetScreenSizeForTests(QSize());
}

void Launcher::MakeExecutable(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
}

QStringList Launcher::startedPrograms() const
{
    QStringList names;
    for (const suite::StartRequest& request : started)
        names << request.program;
    return names;
}

QString Launcher::lastSize() const
{
    // Empty if nothing has started; otherwise the size variable from the last request's
    // environment.
    return started.empty() ? QString() : started.back().environment.value(QString::fromLatin1(suite::SizeVariable));
}

QString Launcher::currentProgram() const
{
    const suite::ProgramCard* card = win->currentCard();
    return card ? card->entry().name : QString();
}
