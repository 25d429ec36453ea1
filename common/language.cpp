#include "common/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

namespace qm {

namespace {

Language current = Language::Japanese;

// Every compiled English translation the program was built with lies in the
// resource folder ":/i18n", one file a library.
std::vector<std::unique_ptr<QTranslator>>& installed()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

} // namespace

Language LanguageFor(const QString& setting, const QString& localeName)
{
    const QString s = setting.trimmed().toLower();
    if (s == QLatin1String("ja"))
        return Language::Japanese;
    if (s == QLatin1String("en"))
        return Language::English;
    return QLocale(localeName).language() == QLocale::Japanese ? Language::Japanese : Language::English;
}

Language ChooseLanguage()
{
    return LanguageFor(qEnvironmentVariable("QM_LANG"), QLocale::system().name());
}

void UseLanguage(Language language)
{
    auto* app = QCoreApplication::instance();
    for (auto& t : installed())
        if (app)
            QCoreApplication::removeTranslator(t.get());
    installed().clear();
    current = language;
    if (language != Language::English || !app)
        return;
    const QDir folder(QStringLiteral(":/i18n"));
    for (const QString& file : folder.entryList({QStringLiteral("*_en.qm")}, QDir::Files, QDir::Name)) {
        auto t = std::make_unique<QTranslator>();
        if (t->load(folder.filePath(file)) && QCoreApplication::installTranslator(t.get()))
            installed().push_back(std::move(t));
    }
}

Language CurrentLanguage() { return current; }

QString Tr(const char* context, const char* source)
{
    // QCoreApplication::translate gives the source itself where a translation is
    // missing or empty, so a text never disappears.
    return QCoreApplication::translate(context, source);
}

} // namespace qm
