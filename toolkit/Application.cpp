/*
 * Starts the program in a fixed order: the rules see the raw arguments first, then the environment
 * is prepared, Qt starts, and the rules read what it left. Initialize and Run follow; Run uses
 * mainForm_, so CreateForm has to come before it.
 */
#include "toolkit/Application.h"

#include "toolkit/Accessibility.h"
#include "fonts/FontConfiguration.h"
#include "toolkit/ProgramStyle.h"

void installProgramFonts(const ProgramStartRules& rules, const QString& folder)
{
    if (const QStringList problems = registerProgramFonts(folder); !problems.isEmpty())
        answerAndExit({1, QString(), rules.brokenFontsMessage(problems)});
    QApplication::setFont(programFont(ProgramFace::Sans));
}

void installFixedLook()
{
    auto* style = new ProgramStyle;
    // QApplication takes ownership of the style, so nothing here deletes it.
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

namespace {

QStringList argumentList(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

Application::Application(int& argc, char** argv, ProgramStartRules& rules)
    : rules_(rules)
{
    if (const auto answer = rules.answerBeforeQt(argumentList(argc, argv)))
        answerAndExit(*answer);
    keepSessionBusFromStarting();
    useUtf8InPlaceOfTheCLocale();
    useProgramFontConfiguration();
    application_ = startGui(argc, argv, rules);
    // QApplication removes its own options from argc and argv, so the list is built again.
    if (const auto answer = rules.readWhatQtLeft(argumentList(argc, argv)))
        answerAndExit(*answer);
}

void Application::Initialize()
{
    installAccessibility();
    installProgramFonts(rules_);
    installFixedLook();
}

int Application::Run()
{
    mainForm_->show();
    return QApplication::exec();
}
