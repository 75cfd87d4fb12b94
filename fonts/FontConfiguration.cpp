#include "fonts/FontConfiguration.h"

#include <QByteArray>
#include <QList>

#include <fontconfig/fontconfig.h>

namespace {

// The rendering of a plain Debian desktop, which the program's pictures were
// drawn with: greyscale antialiasing, the bytecode hinter (its strength is
// fixed in each font, see programFont), no subpixel order.
constexpr char Configuration[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="pattern">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="autohint" mode="assign"><bool>false</bool></edit>
    <edit name="rgba" mode="assign"><const>none</const></edit>
  </match>
</fontconfig>
)";

} // namespace

void useProgramFontConfiguration()
{
    // From Qt 6.8 on, Qt's X11 font code takes the desktop's antialiasing (the
    // Xft resources of the X server) over fontconfig's, except on the
    // desktops that hand their font settings to fontconfig themselves (KDE,
    // LXQt, UKUI). The program adds KDE to the desktops it runs on, so that
    // only the configuration below decides. The desktop named first still
    // chooses Qt's theme, with its own file and print dialogs; the program
    // sets its own fonts and colours over the theme's.
    const QByteArray desktops = qgetenv("XDG_CURRENT_DESKTOP");
    if (!desktops.toUpper().split(':').contains("KDE"))
        qputenv("XDG_CURRENT_DESKTOP", desktops.isEmpty() ? QByteArray("KDE") : desktops + ":KDE");

    FcConfig* configuration = FcConfigCreate();
    if (!configuration)
        return;
    if (FcConfigParseAndLoadFromMemory(configuration, reinterpret_cast<const FcChar8*>(Configuration), FcTrue) &&
        FcConfigBuildFonts(configuration))
        FcConfigSetCurrent(configuration);
    FcConfigDestroy(configuration);
}
