#include "fonts/ProgramFonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>

#include <iterator>

namespace {

// The files of program_fonts.qrc, as fonts/CMakeLists.txt renamed them.
constexpr const char* faceFiles[] = {
    ":/fonts/faces/LiberationSans-Regular.ttf", ":/fonts/faces/LiberationSans-Bold.ttf",
    ":/fonts/faces/LiberationSans-Italic.ttf",  ":/fonts/faces/LiberationSans-BoldItalic.ttf",
    ":/fonts/faces/LiberationSerif-Bold.ttf",   ":/fonts/faces/DejaVuSans.ttf",
    ":/fonts/faces/DejaVuSans-Bold.ttf",        ":/fonts/faces/DejaVuSerif-Bold.ttf",
};

} // namespace

bool registerProgramFonts()
{
    // The resources live in a static library; this links them in.
    Q_INIT_RESOURCE(program_fonts);
    bool allRegistered = true;
    for (const char* file : faceFiles) {
        // The files are stored uncompressed, so their data is read in place,
        // without a copy.
        const QByteArray face = QResource(QString::fromLatin1(file)).uncompressedData();
        allRegistered = QFontDatabase::addApplicationFontFromData(face) >= 0 && allRegistered;
    }
    return allRegistered;
}

QFont programFont(ProgramFace face)
{
    QFont font;
    font.setFamilies(face == ProgramFace::Serif ? QStringList{"PN Serif", "PN Serif Fallback"}
                                                : QStringList{"PN Sans", "PN Sans Fallback"});
    // Light vertical hinting, the default of a plain Debian desktop, whatever
    // hinting the desktop asks for; grey antialiasing, never coloured
    // subpixels, which would depend on the screen's subpixel order.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}
