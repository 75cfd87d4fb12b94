#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the arguments ask of the program before Qt starts.
struct CommandLine {
    // Set when the arguments are answered without a window: the program
    // prints the two texts and ends with this code.
    std::optional<int> exitCode;
    QString standardOutput;
    QString standardError;
    // The X display named with -display, if any.
    QString displayOption;
};

// Reads the arguments that follow the program's name and sets the language the
// program speaks (useLanguage): the one named with --language (cs or en), else
// the locale's, from its user-interface languages (languageFor). --help (-h,
// -?) prints the usage and --version (-v) the version, as QCommandLineParser
// does: the version wins over the usage, a refused argument over both. Qt's
// own documented options are left for Qt; any other argument, and a language
// that is neither cs nor en, is refused with exit code 2 and one line that
// names it. The texts are in the language set.
CommandLine readCommandLine(const QStringList& arguments, const QStringList& uiLanguages);

// The two lines printed when no window can be opened, in the language in use.
// `display` names the display that could not be reached (such as
// "DISPLAY=:1"), or is empty when none is set.
QString noWindowMessage(const QString& display);
