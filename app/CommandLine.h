#pragma once

#include "app/LessonState.h"
#include "toolkit/ProgramStart.h"

#include <QCommandLineParser>
#include <QLocale>
#include <QStringList>

#include <optional>

// What --picture asks for: the picture of the window in a state, written to
// a file instead of showing the window.
struct PictureRequest {
    QString file;
    bool pdf = false; // else PNG
    LessonState state;
    qreal scale = 1;
};

// The program's command line: its options, its id and version, and the texts
// it prints on its terminal. The options are declared in one table in
// CommandLine.cpp; Qt's own options are Qt's, which takes them first.
class CommandLine final : public ProgramStartRules {
public:
    // The locale's user-interface languages, most wanted first, as
    // QLocale::uiLanguages() lists them, decide the language unless the
    // arguments name one.
    explicit CommandLine(QStringList uiLanguages = QLocale::system().uiLanguages());

    QString desktopId() const override;
    // First sets the language the program speaks (useLanguage): the one
    // --language names (cs or en), else the locale's (languageFor). Then
    // --help prints the usage and --version the version in it, as
    // QCommandLineParser does: the version wins over the usage.
    std::optional<TerminalAnswer> answerBeforeQt(const QStringList& arguments) override;
    // Any argument the program does not declare, a language other than cs and
    // en, and a bad value of --picture and its options, is refused with exit
    // code 2 and one line that names it. In a browser, where the page's
    // address gives --voltage and --tick, a bad state is only named in that
    // line, on the browser's console, and the page opens at its start.
    std::optional<TerminalAnswer> readWhatQtLeft(const QStringList& arguments) override;
    // No display with --picture, nor with --scale.
    bool showsWindow() const override { return !picture_; }
    QString noDisplayMessage(const QString& display) const override;
    QString brokenFontsMessage(const QStringList& problems) const override;

    // After readWhatQtLeft: whether the arguments asked for the full-screen
    // view (--full-screen), and the index in QGuiApplication::screens() of
    // the screen they asked for (--screen), if they did.
    bool fullScreen() const { return parser_.isSet(QStringLiteral("full-screen")); }
    std::optional<int> screen() const { return screen_; }
    // After readWhatQtLeft: the picture --picture asks for, if it does.
    const std::optional<PictureRequest>& pictureRequest() const { return pictureRequest_; }
    // After readWhatQtLeft: the state the window opens in, where --voltage or
    // --tick name one without --picture.
    const std::optional<LessonState>& windowState() const { return windowState_; }

    // The line that says a picture could not be written, and why; exit code 1.
    static TerminalAnswer pictureNotWritten(const QString& file, const QString& reason);

private:
    std::optional<TerminalAnswer> readScreen();
    std::optional<TerminalAnswer> readState(LessonState& state);
    std::optional<TerminalAnswer> readPictureRequest();
    std::optional<TerminalAnswer> readWindowState();

    QStringList uiLanguages_;
    QCommandLineParser parser_;
    bool picture_ = false;
    std::optional<PictureRequest> pictureRequest_;
    std::optional<LessonState> windowState_;
    std::optional<int> screen_;
};
