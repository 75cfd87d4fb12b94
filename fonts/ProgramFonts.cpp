#include "fonts/ProgramFonts.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QResource>

namespace {

// The families of the program's faces, each drawn by programFont().
const QStringList SansFamilies = {QStringLiteral("PN Sans"), QStringLiteral("PN Sans Fallback")};
const QStringList SerifFamilies = {QStringLiteral("PN Serif"), QStringLiteral("PN Serif Fallback")};

// A file's data: the program's own files are stored uncompressed, so their
// data is read in place, without a copy.
QByteArray fontData(const QString& path)
{
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return resource.uncompressedData();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QString programFontFolder()
{
    // The resources live in a static library; this links them in.
    Q_INIT_RESOURCE(program_fonts);
    return QStringLiteral(":/fonts/faces");
}

QStringList registerProgramFonts(const QString& folder)
{
    QStringList problems;
    QStringList families;
    const QDir faces(folder);
    for (const QString& file : faces.entryList(QDir::Files)) {
        const int id = QFontDatabase::addApplicationFontFromData(fontData(faces.filePath(file)));
        if (id == -1)
            problems << file;
        else
            families << QFontDatabase::applicationFontFamilies(id);
    }
    for (const QString& family : SansFamilies + SerifFamilies) {
        if (!families.contains(family))
            problems << family;
    }
    return problems;
}

QFont programFont(ProgramFace face)
{
    QFont font;
    font.setFamilies(face == ProgramFace::Serif ? SerifFamilies : SansFamilies);
    // Light vertical hinting, the default of a plain Debian desktop, whatever
    // hinting the desktop asks for; grey antialiasing, never coloured
    // subpixels, which would depend on the screen's subpixel order.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}
