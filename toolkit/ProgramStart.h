#pragma once

#include "toolkit/CommandLine.h"

#include <QApplication>

#include <memory>

// The steps of the program's start up to a running Qt, in their order.

// Sets the language the program speaks from the arguments and the locale;
// answers --help and --version and refuses unknown arguments: prints the
// answer and ends the program. Otherwise returns what the arguments name.
CommandLine answerCommandLine(int argc, char** argv);

// Where no D-Bus session bus runs, keeps Qt from starting one when it first
// asks for the bus: D-Bus would run dbus-launch in a new process. A running
// bus is left alone: the environment names it, or its socket lies in the
// user's runtime folder.
void keepSessionBusFromStarting();

// Starts Qt's GUI under the program's desktop id. Where no display can be
// reached, prints the two lines of noWindowMessage in place of Qt's messages
// and ends the program with exit code 1, instead of Qt's abort.
std::unique_ptr<QApplication> startGui(int& argc, char** argv, const CommandLine& commandLine);
