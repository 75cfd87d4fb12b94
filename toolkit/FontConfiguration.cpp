#include "toolkit/FontConfiguration.h"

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
    FcConfig* configuration = FcConfigCreate();
    if (!configuration)
        return;
    if (FcConfigParseAndLoadFromMemory(configuration, reinterpret_cast<const FcChar8*>(Configuration), FcTrue) &&
        FcConfigBuildFonts(configuration))
        FcConfigSetCurrent(configuration);
    FcConfigDestroy(configuration);
}
