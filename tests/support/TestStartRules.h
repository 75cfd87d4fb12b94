#pragma once

#include "toolkit/ProgramStart.h"

// Start rules with short texts of their own, for tests that start the
// toolkit without the program's command line.
class TestStartRules : public ProgramStartRules {
public:
    QString desktopId() const override { return QStringLiteral("org.example.Test"); }
    std::optional<TerminalAnswer> answerBeforeQt(const QStringList&) override { return std::nullopt; }
    std::optional<TerminalAnswer> readWhatQtLeft(const QStringList&) override { return std::nullopt; }
    QString noDisplayMessage(const QString& display) const override { return QStringLiteral("no display [%1]\n").arg(display); }
    QString brokenFontsMessage(const QStringList& problems) const override
    {
        return QStringLiteral("broken fonts [%1]\n").arg(problems.join(u','));
    }
};
