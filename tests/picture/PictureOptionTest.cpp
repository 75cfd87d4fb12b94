// The built program's --picture, run as a teacher runs it to make the
// pictures of a worksheet: without a display, it writes the picture of the
// window in the state its options name, which must be the golden picture of
// that state; it refuses bad values and leaves nothing half-written.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <string>

namespace {

// QStringLiteral takes only a string literal, so the build has to define both macros as quoted
// paths.
const QString program = QStringLiteral(PN_PROGRAM);
const QString goldenFolder = QStringLiteral(PN_GOLDEN_DIR);

// An exit code of -1 stays when the program did not start, ran over the time limit or crashed. The
// tests expect 0, 1 or 2, so each of these fails them.
struct Outcome {
    int exitCode = -1;
    QString standardOutput;
    QString standardError;
};

// The program with the arguments in the folder, on no display at all:
// neither X nor Wayland, and a platform that would need one.
Outcome run(const QStringList& arguments, const QString& folder = QString())
{
    QProcess process;
    process.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LANGUAGE, LC_ALL and LC_MESSAGES outrank LANG; left in place, the settings of the machine
    // could change the language of the messages the tests compare.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(name);
    // With DISPLAY removed the xcb platform cannot start, so a picture can be written only if the
    // program does without it.
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("LANG", "C.UTF-8");
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Outcome result;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.standardOutput = QString::fromUtf8(process.readAllStandardOutput());
    result.standardError = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Hidden entries are listed too, so that a leftover temporary file with a leading dot is noticed.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// A golden picture and the options that name its state.
struct State {
    // The name of the golden file without folder and ending; it also begins the test's name.
    const char* golden;
    QStringList options;
    const char* language = "cs";
};

// GoogleTest finds this by the argument's namespace and prints the name where it would otherwise
// dump the bytes of the struct.
void PrintTo(const State& state, std::ostream* out) { *out << state.golden; }

// The same scale in three spellings: as the option takes it, as the subfolder with its leading
// slash (empty for scale 1), and as a part of a test name, where a comma is not allowed.
struct Scale {
    const char* option;
    const char* folder;
    const char* name;
};

// The rows also vary the spelling of the voltage: decimal comma, decimal point and a leading plus
// must all lead to the right state. Tick 7 of the formation and 0 V share one golden picture.
const State states[] = {
    {"start", {}},
    {"after_start", {"--tick", "0"}},
    {"formation_tick_3", {"--tick", "3"}},
    {"formation_tick_7", {"--tick", "7"}},
    {"formation_tick_7", {"--voltage", "0"}},
    {"minus_0_1_V", {"--voltage", "-0,1"}},
    {"minus_1_5_V", {"--voltage", "-1.5"}},
    {"minus_3_0_V", {"--voltage", "-3"}},
    {"plus_0_6_V", {"--voltage", "0,6"}},
    {"plus_0_8_V_tick_5", {"--voltage", "0.8", "--tick", "5"}},
    {"plus_0_8_V_tick_12", {"--voltage", "+0,8", "--tick", "12"}},
};
const State englishStates[] = {
    {"start_en", {}, "en"},
    {"minus_1_5_V_en", {"--voltage", "-1,5"}, "en"},
    {"plus_0_8_V_tick_5_en", {"--voltage", "0.8", "--tick", "5"}, "en"},
};
// Scale 1 has to stay first, because the English suite takes scales[0] alone.
const Scale scales[] = {
    {"1", "", "x1"},
    {"2", "/x2", "x2"},
    {"1,5", "/x1_5", "x1_5"},
};

class PictureOfState : public testing::TestWithParam<std::tuple<State, Scale>> {};

TEST_P(PictureOfState, IsTheGoldenPictureOfTheState)
{
    const auto& [state, scale] = GetParam();
    QTemporaryDir folder;
    const QString file = folder.filePath("picture.png");
    const Outcome result =
        run(QStringList{"--picture", file, "--scale", scale.option, "--language", state.language} + state.options);
    ASSERT_EQ(result.exitCode, 0) << result.standardError.toStdString();
    EXPECT_TRUE(result.standardOutput.isEmpty() && result.standardError.isEmpty())
        << "it says: " << result.standardOutput.toStdString() << result.standardError.toStdString();
    // Both pictures are brought to one format without transparency, so that the comparison is
    // about colours and not about how the PNG files store them.
    const QImage picture = QImage(file).convertToFormat(QImage::Format_RGB32);
    const QString goldenFile = goldenFolder + scale.folder + "/" + state.golden + ".png";
    const QImage golden = QImage(goldenFile).convertToFormat(QImage::Format_RGB32);
    // Two null images compare equal, so without this check a missing golden file and an unreadable
    // picture would pass together.
    ASSERT_FALSE(golden.isNull());
    EXPECT_TRUE(picture == golden) << "the picture differs from " << state.golden << " " << scale.name;
    EXPECT_EQ(entriesOf(folder.path()), QStringList{"picture.png"});
}

// Names must be unique within a suite. The two rows with the golden picture formation_tick_7 would
// clash, so the one by voltage becomes, for example, formation_tick_7_x2_by_voltage.
std::string testName(const testing::TestParamInfo<PictureOfState::ParamType>& info)
{
    const auto& [state, scale] = info.param;
    std::string name = std::string(state.golden) + "_" + scale.name;
    // The formation's last tick is also the state at 0 V.
    if (name.starts_with("formation_tick_7") && state.options.contains("--voltage"))
        name += "_by_voltage";
    return name;
}

INSTANTIATE_TEST_SUITE_P(Czech, PictureOfState, testing::Combine(testing::ValuesIn(states), testing::ValuesIn(scales)),
                         testName);
INSTANTIATE_TEST_SUITE_P(English, PictureOfState,
                         testing::Combine(testing::ValuesIn(englishStates), testing::Values(scales[0])), testName);

// The ending in capitals must also choose PDF, and a scale of 3 must leave the page at the
// window's size.
TEST(PictureOption, APdfIsAPageOfTheWindowWithItsTextAsText)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("Worksheet.PDF");
    const Outcome result = run({"--picture", file, "--voltage", "-1,5", "--scale", "3"});
    ASSERT_EQ(result.exitCode, 0) << result.standardError.toStdString();
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray contents = pdf.readAll();
    // 903 pixels * 72 / 96 = 677,25 points; the text searched for stops at 677, so the digits
    // after it are left open.
    EXPECT_TRUE(contents.startsWith("%PDF-"));
    // 903 x 615 pixels at 96 to the inch.
    EXPECT_TRUE(contents.contains("/MediaBox [0 0 677")) << "not the window's size";
    // The key of an embedded TrueType font, which a page holding only an image or outlines would
    // not have.
    EXPECT_TRUE(contents.contains("/FontFile2"));
}

TEST(PictureOption, BadValuesAreRefusedInOneLineThatNamesThem)
{
    struct Row {
        QStringList arguments;
        QString named; // what the line must name
    };
    // Many values lie just outside what is accepted: 0,9 and -3,1 beyond the ends, -1,55 between
    // two tenths, tick 8 after the last tick 7. Short values are expected within their quotation
    // marks, since a bare x or 1 could match elsewhere in the line.
    const Row rows[] = {
        {{"--picture", "x.jpg"}, "x.jpg"},
        {{"--picture", "x"}, "„x“"},
        {{"--picture", "x.png", "--voltage", "0,9"}, "0,9"},
        {{"--picture", "x.png", "--voltage", "-3,1"}, "-3,1"},
        {{"--picture", "x.png", "--voltage", "-1,55"}, "-1,55"},
        {{"--picture", "x.png", "--voltage", "volt"}, "volt"},
        {{"--picture", "x.png", "--tick", "8"}, "„8“"},
        {{"--picture", "x.png", "--tick", "-1"}, "-1"},
        {{"--picture", "x.png", "--voltage", "0,6", "--tick", "1"}, "„1“"},
        {{"--picture", "x.png", "--voltage", "0,8", "--tick", "1000001"}, "1000001"},
        {{"--picture", "x.png", "--voltage", "0,7", "--tick", "x"}, "„x“"},
        {{"--picture", "x.png", "--scale", "2,5"}, "2,5"},
        {{"--picture", "x.png", "--scale", "0"}, "„0“"},
        {{"--picture", "x.png", "--full-screen"}, "--full-screen"},
        {{"--picture", "x.png", "--screen", "1"}, "--screen"},
        {{"--picture", "x.png", "--language", "de"}, "de"},
        {{"--scale", "2"}, "--scale"},
    };
    // The file names in the rows are relative, so the program runs in this folder and a picture
    // written despite the refusal would turn up in the check at the end.
    QTemporaryDir folder;
    for (const Row& row : rows) {
        const std::string arguments = row.arguments.join(' ').toStdString();
        const Outcome result = run(row.arguments, folder.path());
        EXPECT_EQ(result.exitCode, 2) << arguments;
        EXPECT_TRUE(result.standardOutput.isEmpty()) << arguments;
        EXPECT_EQ(result.standardError.count(u'\n'), 1) << arguments << ": " << result.standardError.toStdString();
        EXPECT_TRUE(result.standardError.contains(row.named))
            << arguments << ": " << result.standardError.toStdString();
    }
    EXPECT_TRUE(entriesOf(folder.path()).isEmpty()) << "a refused picture was written";
}

// The options are valid here and only the writing fails, hence exit code 1 and not the 2 of a
// refused value. Two causes are tried: a parent folder that does not exist and a folder standing
// under the picture's own name.
TEST(PictureOption, AFileThatCannotBeWrittenLeavesNothingBehind)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.png"));
    for (const QString& file : {folder.filePath("missing/picture.png"), folder.filePath("folder.png")}) {
        const Outcome result = run({"--picture", file, "--voltage", "0,8"});
        EXPECT_EQ(result.exitCode, 1) << file.toStdString();
        EXPECT_EQ(result.standardError.count(u'\n'), 1) << result.standardError.toStdString();
        EXPECT_TRUE(result.standardError.startsWith("pn-prechod: obrázek nelze zapsat do „" + file + "“"))
            << result.standardError.toStdString();
    }
    // The existing folder must survive, and neither the missing folder nor a partial file may
    // appear beside it or in it.
    EXPECT_EQ(entriesOf(folder.path()), QStringList{"folder.png"});
    EXPECT_TRUE(entriesOf(folder.filePath("folder.png")).isEmpty());
}

} // namespace
