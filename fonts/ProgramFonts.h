#pragma once

#include <QFont>

// The faces the program draws every text with. They are compiled into the
// program under family names of its own, so that no installed font, alias,
// substitution rule or font setting of the machine can take their place.
enum class ProgramFace {
    Sans,  // Liberation Sans, a metric twin of the classic sans face
    Serif, // Liberation Serif, a metric twin of the classic serif face
};

// Registers the program's faces (fonts/CMakeLists.txt names them) with Qt's
// font database. Call once, after the QGuiApplication exists and before any
// text is measured or drawn.
void registerProgramFonts();

// A font of one of the program's faces, with DejaVu of the same kind for any
// character the face lacks, and with the rendering options that decide its
// pixels fixed here rather than taken from the desktop's settings.
QFont programFont(ProgramFace face);
