#include "fonts/ProgramFonts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextLayout>

#include <string>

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
