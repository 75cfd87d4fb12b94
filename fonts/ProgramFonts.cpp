#include "fonts/ProgramFonts.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QResource>

#if defined(Q_OS_LINUX) && !defined(Q_OS_WASM)
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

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

// Registering a face reads parts of it all over: its character map, names and
// languages. The system maps a program file's pages in blocks of up to 2 MiB
// where it read them in such blocks, so the registered faces would keep most
// of their 3.8 MB in the process's memory, where the window's texts need a
// part of the five faces they are drawn in. The pages of the faces that lie
// in place in the program are given back once all are registered; they come
// back from the program file when a text reads them.
#if defined(Q_OS_LINUX) && !defined(Q_OS_WASM)
// Whether the bytes lie in a read-only segment of the program or of a library
// it loaded: such pages are read from the file again when they are next read.
bool inReadOnlySegment(const char* begin, const char* end)
{
    struct Range {
        quintptr begin, end;
        bool found = false;
    } range{quintptr(begin), quintptr(end)};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* range = static_cast<Range*>(data);
            for (int i = 0; i < info->dlpi_phnum && !range->found; ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                const quintptr start = info->dlpi_addr + segment.p_vaddr;
                range->found = segment.p_type == PT_LOAD && !(segment.p_flags & PF_W) && start <= range->begin
                    && range->end <= start + segment.p_memsz;
            }
            return int(range->found);
        },
        &range);
    return range.found;
}

void givePagesBack(const QByteArray& face)
{
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr first = (quintptr(face.constData()) + page - 1) & ~(page - 1);
    const quintptr end = (quintptr(face.constData()) + quintptr(face.size())) & ~(page - 1);
    if (end > first && inReadOnlySegment(face.constData(), face.constData() + face.size()))
        madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}
#else
void givePagesBack(const QByteArray&) {}
#endif

} // namespace

QString programFontFolder()
{
    // The resources live in a static library; this links them in.
    Q_INIT_RESOURCE(window_fonts);
    Q_INIT_RESOURCE(fallback_fonts);
    return QStringLiteral(":/fonts/faces");
}

QStringList registerProgramFonts(const QString& folder)
{
    QStringList problems;
    QStringList families;
    const QDir faces(folder);
    QList<QByteArray> registered;
    for (const QString& file : faces.entryList(QDir::Files)) {
        registered << fontData(faces.filePath(file));
        const int id = QFontDatabase::addApplicationFontFromData(registered.last());
        if (id == -1)
            problems << file;
        else
            families << QFontDatabase::applicationFontFamilies(id);
    }
    // After the last: reading one face can bring back pages of another.
    for (const QByteArray& face : registered)
        givePagesBack(face);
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
