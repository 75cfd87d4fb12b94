#pragma once

// Where Qt finds its fonts through fontconfig (Linux and the other Unix
// desktops), gives fontconfig a configuration of the program's own before Qt
// starts: no installed font and none of the machine's or the user's font
// settings, only how the program's faces are rendered, and keeps the X
// desktop's font settings from Qt. A fonts.conf or a desktop that turns
// antialiasing off or forces the autohinter then changes no pixel.
// Elsewhere it does nothing.
void useProgramFontConfiguration();
