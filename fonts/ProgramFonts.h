#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The faces the program draws every text with. They are compiled into the
// program under family names of its own, so that no installed font, alias,
// substitution rule or font setting of the machine can take their place.
enum class ProgramFace {
    Sans,  // Liberation Sans, a metric twin of the classic sans face
    Serif, // Liberation Serif, a metric twin of the classic serif face
};

// The folder of the program's faces among its resources (fonts/CMakeLists.txt
// names them).
QString programFontFolder();

// Registers the faces of a folder of font files, by default the program's
// own, with Qt's font database. Call once, after the QGuiApplication exists
// and before any text is measured or drawn. Returns what keeps the program
// from drawing its texts: each file Qt could not read as a face, then each
// family of programFont() that no file of the folder gave; empty when every
// face is in place.
QStringList registerProgramFonts(const QString& folder = programFontFolder());

// A font of one of the program's faces, with DejaVu of the same kind for any
// character the face lacks, and with the rendering options that decide its
// pixels fixed here rather than taken from the desktop's settings.
QFont programFont(ProgramFace face);
