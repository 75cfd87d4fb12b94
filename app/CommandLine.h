#pragma once

#include "toolkit/ProgramStart.h"

#include <QCommandLineParser>

// The language of what the program prints on its terminal.
enum class TerminalLanguage { English, Czech };

// Czech when the locale of messages (LC_ALL, else LC_MESSAGES, else LANG)
// is Czech; English otherwise.
TerminalLanguage terminalLanguage();

// The program's command line: its options, its id and version, and the texts
// it prints on its terminal. The options are declared in one table in
// CommandLine.cpp; Qt's own options are Qt's, which takes them first.
class CommandLine final : public ProgramStartRules {
public:
    explicit CommandLine(TerminalLanguage language = terminalLanguage());

    QString desktopId() const override;
    // --help prints the usage and --version the version, as
    // QCommandLineParser does: the version wins over the usage.
    std::optional<TerminalAnswer> answerBeforeQt(const QStringList& arguments) const override;
    // Any argument the program does not declare is refused with exit code 2
    // and one line that names it.
    std::optional<TerminalAnswer> readWhatQtLeft(const QStringList& arguments) override;
    QString noDisplayMessage(const QString& display) const override;

    // After readWhatQtLeft: whether an option of the table was given (by
    // any of its names), and its value.
    bool isSet(const QString& name) const { return parser_.isSet(name); }
    QString value(const QString& name) const { return parser_.value(name); }
    // Whether the arguments asked for the full-screen view (--full-screen).
    bool fullScreen() const { return isSet(QStringLiteral("full-screen")); }

private:
    TerminalLanguage language_;
    QCommandLineParser parser_;
};
