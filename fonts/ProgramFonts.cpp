#include "fonts/ProgramFonts.h"

#include <QByteArray>
#include <QDir>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>

void registerProgramFonts()
{
    // The resources live in a static library; this links them in.
    Q_INIT_RESOURCE(program_fonts);
    const QDir faces(QStringLiteral(":/fonts/faces"));
    for (const QString& file : faces.entryList(QDir::Files)) {
        // The files are stored uncompressed, so their data is read in place,
        // without a copy.
        QFontDatabase::addApplicationFontFromData(QResource(faces.filePath(file)).uncompressedData());
    }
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
