/*
 * Builds the environment for a child program, adding QM_SIZE and QM_LANG, and starts the program
 * as a detached process.
 */
#include "suite/childstart.h"

#include <QProcess>
#include <algorithm>

namespace suite {

int SizeFromText(const QString& text)
{
    bool ok = false;
    const int percent = text.trimmed().toInt(&ok);
    // Only 100, 150 or 200 pass; " 150 " gives 150, while "120" or "abc" give 100.
    if (ok && std::find(ChildSizes.begin(), ChildSizes.end(), percent) != ChildSizes.end())
        return percent;
    return ChildSizes.front();
}

QProcessEnvironment EnvironmentWithSize(QProcessEnvironment base, int percent)
{
    // insert replaces any QM_SIZE already in the copy.
    base.insert(QString::fromLatin1(SizeVariable), QString::number(percent));
    return base;
}

QProcessEnvironment EnvironmentWithLanguage(QProcessEnvironment base, qm::Language language)
{
    base.insert(QString::fromLatin1(LanguageVariable),
                language == qm::Language::English ? QStringLiteral("en") : QStringLiteral("ja"));
    return base;
}

bool StartDetached(const StartRequest& request)
{
    QProcess process;
    process.setProgram(request.command);
    process.setProcessEnvironment(request.environment);
    return process.startDetached();
}

} // namespace suite
