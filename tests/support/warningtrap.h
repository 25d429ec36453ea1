#pragma once
// Collects the warnings and errors a program writes while the trap lives.
#include <QStringList>
#include <QtGlobal>

namespace qmtest {

class WarningTrap {
public:
    WarningTrap() { previous_ = qInstallMessageHandler(&WarningTrap::handle); }
    ~WarningTrap() { qInstallMessageHandler(previous_); }
    WarningTrap(const WarningTrap&) = delete;
    WarningTrap& operator=(const WarningTrap&) = delete;
    static QStringList& caught()
    {
        static QStringList list;
        return list;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& msg)
    {
        // The headless platform says so whenever a window is raised.
        if (type != QtDebugMsg && type != QtInfoMsg && !msg.contains(QStringLiteral("does not support raise()")))
            caught() << msg;
    }
    QtMessageHandler previous_;
};

} // namespace qmtest
