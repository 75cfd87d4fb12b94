#include "fonts/ProgramFonts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QDir>
#include <QResource>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

namespace {

// The family of the face that draws each character of a text in a font.
std::string familiesDrawing(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    std::string families;
    for (const QGlyphRun& run : layout.glyphRuns())
        families += (families.empty() ? "" : ", ") + run.rawFont().familyName().toStdString();
    return families;
}

#ifdef Q_OS_LINUX
// A face file among the program's resources, where its bytes lie.
struct FaceBytes {
    std::string name;
    const uchar* data;
    qint64 size;
};

// How many of the pages that hold a face's bytes there are, and how many of
// them are mapped into the process, as its page map tells.
struct Pages {
    int all = 0;
    int mapped = 0;
};

Pages pagesOf(const FaceBytes& face)
{
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto start = std::uintptr_t(face.data);
    const std::uintptr_t first = start / page;
    const std::uintptr_t last = (start + std::uintptr_t(face.size) - 1) / page;
    Pages pages{int(last - first + 1), 0};
    std::FILE* map = std::fopen("/proc/self/pagemap", "rb");
    if (!map)
        return pages;
    for (std::uintptr_t index = first; index <= last; ++index) {
        std::uint64_t entry = 0;
        if (std::fseek(map, long(index * sizeof entry), SEEK_SET) == 0 && std::fread(&entry, sizeof entry, 1, map) == 1)
            pages.mapped += int(entry >> 63);
    }
    std::fclose(map);
    return pages;
}
#endif

} // namespace

// Each face the window draws with, in the styles it draws: the program's own,
// never synthesised from another style, with every letter of the window's
// texts.
TEST(ProgramFonts, EveryStyleTheWindowDrawsIsAFaceOfItsOwn)
{
    struct Style {
        const char* name;
        ProgramFace face;
        bool bold;
        bool italic;
        const char* family;
    };
    const Style styles[] = {
        {"sans", ProgramFace::Sans, false, false, "PN Sans"},
        {"sans bold", ProgramFace::Sans, true, false, "PN Sans"},
        {"sans italic", ProgramFace::Sans, false, true, "PN Sans"},
        {"sans bold italic", ProgramFace::Sans, true, true, "PN Sans"},
        {"serif bold", ProgramFace::Serif, true, false, "PN Serif"},
    };
    const QString letters = QString::fromUtf8("Vnější napětí: -3,0 V START STOP Koncentrace nositelů náboje x/µm");
    for (const Style& style : styles) {
        SCOPED_TRACE(style.name);
        QFont font = programFont(style.face);
        font.setPixelSize(16);
        font.setBold(style.bold);
        font.setItalic(style.italic);
        const QFontInfo info(font);
        EXPECT_EQ(info.family().toStdString(), style.family);
        EXPECT_EQ(info.bold(), style.bold);
        EXPECT_EQ(info.italic(), style.italic);
        const QRawFont face = QRawFont::fromFont(font);
        EXPECT_EQ(face.familyName().toStdString(), style.family);
        EXPECT_EQ(face.weight() >= QFont::Bold, style.bold) << "the face itself, not a synthesised one";
        EXPECT_EQ(face.style() != QFont::StyleNormal, style.italic) << "the face itself, not a synthesised one";
        EXPECT_EQ(familiesDrawing(letters, font), style.family);
    }
}

// A character the Liberation faces lack is drawn by the DejaVu face of the
// same kind that the program carries.
TEST(ProgramFonts, DejaVuOfTheProgramDrawsWhatLiberationLacks)
{
    const QString chessKing = QString::fromUtf8("♔");
    QFont sans = programFont(ProgramFace::Sans);
    ASSERT_FALSE(QRawFont::fromFont(sans).supportsCharacter(chessKing.at(0))) << "a character Liberation lacks";
    EXPECT_EQ(familiesDrawing(chessKing, sans), "PN Sans Fallback");
    QFont serif = programFont(ProgramFace::Serif);
    serif.setBold(true);
    EXPECT_EQ(familiesDrawing(QString::fromUtf8("ℏ"), serif), "PN Serif Fallback");
}

// Every face file is checked as it is registered, and so is every family the
// program draws with: a damaged file or a missing family is named.
TEST(ProgramFonts, RegisteringNamesEveryDamagedFileAndMissingFamily)
{
    const QStringList allFamilies = {"PN Sans", "PN Sans Fallback", "PN Serif", "PN Serif Fallback"};
    QTemporaryDir empty;
    QTemporaryDir damaged;
    ASSERT_TRUE(empty.isValid() && damaged.isValid());
    QFile notAFont(damaged.filePath("LiberationSans-Regular.ttf"));
    ASSERT_TRUE(notAFont.open(QIODevice::WriteOnly));
    notAFont.write("not a font");
    notAFont.close();
    struct Row {
        const char* name;
        QString folder;
        QStringList problems;
    };
    const Row rows[] = {
        {"the program's own faces", programFontFolder(), {}},
        {"no face at all", empty.path(), allFamilies},
        {"a damaged face", damaged.path(), QStringList{"LiberationSans-Regular.ttf"} + allFamilies},
    };
    for (const Row& row : rows)
        EXPECT_EQ(registerProgramFonts(row.folder), row.problems) << row.name;
}

// Registering reads parts of every face; afterwards none of the faces' pages
// is kept in the process but the two at each end that they share with their
// neighbours, and the texts read back what they draw.
TEST(ProgramFonts, RegisteringGivesTheFacesPagesBack)
{
#ifndef Q_OS_LINUX
    GTEST_SKIP() << "pages are given back on Linux only";
#else
    if (!QFile::exists(QStringLiteral("/proc/self/pagemap")))
        GTEST_SKIP() << "the system shows no page map";
    const QDir folder(programFontFolder());
    std::vector<FaceBytes> faces;
    for (const QString& file : folder.entryList(QDir::Files)) {
        const QResource resource(folder.filePath(file));
        faces.push_back({file.toStdString(), resource.data(), resource.size()});
    }
    ASSERT_EQ(faces.size(), 8u);
    for (const FaceBytes& face : faces) {
        // A byte of every page read, so that every page is mapped before.
        const volatile uchar* bytes = face.data;
        for (qint64 i = 0; i < face.size; i += 512)
            (void)bytes[i];
        (void)bytes[face.size - 1];
        const Pages before = pagesOf(face);
        EXPECT_EQ(before.mapped, before.all) << face.name;
    }
    ASSERT_EQ(registerProgramFonts(), QStringList());
    for (const FaceBytes& face : faces)
        EXPECT_LE(pagesOf(face).mapped, 2) << face.name;
    const QFont sans = programFont(ProgramFace::Sans);
    EXPECT_EQ(familiesDrawing(QString::fromUtf8("Vnější napětí"), sans), "PN Sans");
    EXPECT_EQ(familiesDrawing(QString::fromUtf8("♔"), sans), "PN Sans Fallback");
#endif
}
