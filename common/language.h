#pragma once
// The language of the texts a student reads. The texts are written in Japanese
// in the code; English comes from the compiled translations built into each
// program. A text without a finished translation stays Japanese.
#include <QString>

class QCoreApplication;

namespace qm {

enum class Language { Japanese, English };

// QM_LANG ("ja" or "en") when set to one of these, else the desktop's locale:
// Japanese where it is Japanese, English everywhere else.
Language ChooseLanguage();
Language LanguageFor(const QString& setting, const QString& localeName);

// Installs the suite's translations into the application for the language, or
// removes them for Japanese.
void UseLanguage(Language language);
Language CurrentLanguage();

// A text a student reads, in the current language. `context` names the program
// ("bunchsum") or "common"; the Japanese source is UTF-8.
QString Tr(const char* context, const char* source);

} // namespace qm
