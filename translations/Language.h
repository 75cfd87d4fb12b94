#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The languages of the program: its own, Czech, in which every text is
// written, and English, a translation made with Qt's translation tools.
enum class Language { Czech, English };
inline constexpr int LanguageCount = 2;

// The language for a locale's user-interface languages, most wanted first, as
// QLocale::uiLanguages() lists them from LANGUAGE and the locale ("fr",
// "cs-CZ", "C"): Czech for the first that is Czech or Slovak, English for the
// first that is English; where none is, English, but Czech for the C and
// POSIX locales.
Language languageFor(const QStringList& uiLanguages);

// The language of a code given on the command line: "cs" or "en".
std::optional<Language> languageNamed(QStringView code);

// The texts are in this language from now on. Czech, the default, needs no
// translation; English loads the one built into the program.
void useLanguage(Language language);
Language languageInUse();

// Qt's own texts (its dialogs, the names of keys) in the language in use on
// the running application, from the translation of Qt built into the
// program, in place of the one installed before.
void translateQtTexts();

// A text of the program in the language in use. The source is the Czech text
// in UTF-8, filed under its context in the translations; lupdate finds the
// calls of this function as it finds QCoreApplication::translate. Works
// before Qt's application object exists, for what the program prints on its
// terminal.
QString translated(const char* context, const char* source);
