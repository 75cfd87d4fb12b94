// The whole window, pixel for pixel, in the states of a lesson, against the
// pictures under tests/golden/: as the window is shown at ratio 1, and drawn
// at device pixel ratios 2 and 1.5 (in x2/ and x1_5/). To accept an intended
// change of the picture, run scripts/update-golden-pictures.sh and look at
// every picture it writes.

#include "tests/support/StateTable.h"
#include "tests/support/WindowFixture.h"
#include "translations/Language.h"

#include <QDir>
#include <QPainter>

#include <functional>
#include <string>
#include <tuple>

namespace {

const QString goldenFolder = QStringLiteral(PN_GOLDEN_DIR);
// Where a mismatch leaves the actual picture and the difference: the build tree.
const QString mismatchFolder = QStringLiteral(PN_GOLDEN_MISMATCH_DIR);

// A state of the lesson and the events that lead to it from a new window, in
// Czech unless it says otherwise.
struct LessonState {
    const char* name;
    std::function<void(TForm1&)> reach;
    Language language = Language::Czech;
};

void PrintTo(const LessonState& state, std::ostream* out) { *out << state.name; }

// A device pixel ratio and the folder of its golden pictures.
struct Ratio {
    qreal ratio;
    const char* folder;
    const char* name;
};

const Ratio ratios[] = {
    {1, "", "x1"},
    {2, "/x2", "x2"},
    {1.5, "/x1_5", "x1_5"},
};

const LessonState lessonStates[] = {
    {"start", [](TForm1&) {}},
    {"after_start", [](TForm1& form) { ClickButton1(form); }},
    {"formation_tick_3",
     [](TForm1& form) {
         ClickButton1(form);
         TickFormation(form, 3);
     }},
    {"formation_tick_7", [](TForm1& form) { FormJunction(form); }},
    {"minus_0_1_V",
     [](TForm1& form) {
         FormJunction(form);
         StepScrollBarTo(form, -1);
     }},
    {"minus_1_5_V",
     [](TForm1& form) {
         FormJunction(form);
         StepScrollBarTo(form, -15);
     }},
    {"minus_3_0_V",
     [](TForm1& form) {
         FormJunction(form);
         StepScrollBarTo(form, -30);
     }},
    {"plus_0_6_V",
     [](TForm1& form) {
         FormJunction(form);
         StepScrollBarTo(form, 6);
     }},
    {"plus_0_8_V_tick_5",
     [](TForm1& form) {
         FormJunction(form);
         StepScrollBarTo(form, 8);
         TickCurrent(form, 5);
     }},
    {"plus_0_8_V_tick_12",
     [](TForm1& form) {
         FormJunction(form);
         StepScrollBarTo(form, 8);
         TickCurrent(form, 12);
     }},
    {"stop_from_plus_0_8_V",
     [](TForm1& form) {
         FormJunction(form);
         StepScrollBarTo(form, 8);
         TickCurrent(form, 5);
         ClickButton1(form);
     }},
    {"stop_from_minus_1_5_V",
     [](TForm1& form) {
         FormJunction(form);
         StepScrollBarTo(form, -15);
         ClickButton1(form);
     }},
};

// The English window in three of those states, at ratio 1.
const LessonState englishStates[] = {
    {"start_en", [](TForm1&) {}, Language::English},
    {"minus_1_5_V_en",
     [](TForm1& form) {
         FormJunction(form);
         StepScrollBarTo(form, -15);
     },
     Language::English},
    {"plus_0_8_V_tick_5_en",
     [](TForm1& form) {
         FormJunction(form);
         StepScrollBarTo(form, 8);
         TickCurrent(form, 5);
     },
     Language::English},
};

// The actual picture, faded, with every pixel that differs from the golden one
// in red; counts those pixels.
QImage differencePicture(const QImage& actual, const QImage& golden, int& differing)
{
    QImage difference = actual.copy();
    QPainter fade(&difference);
    fade.fillRect(difference.rect(), QColor(255, 255, 255, 192));
    fade.end();
    differing = 0;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != golden.pixel(x, y)) {
                difference.setPixel(x, y, qRgb(255, 0, 0));
                ++differing;
            }
        }
    }
    return difference;
}

class GoldenPicturesTest : public WindowTest, public testing::WithParamInterface<std::tuple<LessonState, Ratio>> {
protected:
    void SetUp() override
    {
        useLanguage(std::get<0>(GetParam()).language);
        WindowTest::SetUp();
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        useLanguage(Language::Czech);
    }

    // The client area at ratio 1 as the window shows it, at another ratio as
    // the window draws its picture at that ratio (copy, save, --picture).
    QImage picture(qreal ratio) const { return ratio == 1 ? grabClient() : form->picture(ratio); }
};

TEST_P(GoldenPicturesTest, WindowMatchesItsGoldenPicture)
{
    const auto& [state, ratio] = GetParam();
    state.reach(*form);
    ASSERT_FALSE(HasFailure()) << "the lesson did not reach the state " << state.name;
    const QImage actual = picture(ratio.ratio).convertToFormat(QImage::Format_RGB32);
    const QString folder = goldenFolder + ratio.folder;
    const QString goldenPath = folder + "/" + state.name + ".png";

    if (qEnvironmentVariableIsSet("PN_UPDATE_GOLDEN")) {
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(actual.save(goldenPath)) << goldenPath.toStdString();
        return;
    }

    QImage golden;
    ASSERT_TRUE(golden.load(goldenPath)) << "no golden picture " << goldenPath.toStdString();
    golden = golden.convertToFormat(QImage::Format_RGB32);
    if (actual == golden)
        return;

    const QString mismatches = mismatchFolder + ratio.folder;
    ASSERT_TRUE(QDir().mkpath(mismatches)) << mismatches.toStdString();
    const QString actualPath = mismatches + "/" + state.name + ".actual.png";
    const QString differencePath = mismatches + "/" + state.name + ".diff.png";
    actual.save(actualPath);
    ASSERT_EQ(actual.size(), golden.size()) << "the window in the state " << state.name << " has another size; actual: "
                                            << actualPath.toStdString();
    int differing = 0;
    differencePicture(actual, golden, differing).save(differencePath);
    ADD_FAILURE() << "the window in the state " << state.name << " differs from its golden picture "
                  << goldenPath.toStdString() << " in " << differing << " pixels\n  actual:     "
                  << actualPath.toStdString() << "\n  difference: " << differencePath.toStdString();
}

std::string testName(const testing::TestParamInfo<GoldenPicturesTest::ParamType>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Lesson, GoldenPicturesTest,
                         testing::Combine(testing::ValuesIn(lessonStates), testing::ValuesIn(ratios)), testName);
INSTANTIATE_TEST_SUITE_P(EnglishLesson, GoldenPicturesTest,
                         testing::Combine(testing::ValuesIn(englishStates), testing::Values(ratios[0])), testName);

} // namespace
