#include "tests/support/StateTable.h"
#include "tests/support/WindowFixture.h"
#include "toolkit/Label.h"
#include "toolkit/Picture.h"

#include <array>

namespace {

const QString zeroReadOut = QString::fromUtf8("Vnější napětí:  0,0 V");

// Where STOP puts the electrons and holes.
struct StartPlace {
    Picture* TForm1::*picture;
    int left;
    int top;
};
constexpr StartPlace startPlaces[] = {
    {&TForm1::Image1, 498, 100},  {&TForm1::Image2, 536, 100},  {&TForm1::Image3, 568, 100},
    {&TForm1::Image4, 608, 100},  {&TForm1::Image5, 648, 100},  {&TForm1::Image6, 688, 100},
    {&TForm1::Image7, 728, 100},  {&TForm1::Image8, 768, 100},  {&TForm1::Image9, 800, 100},
    {&TForm1::Image10, 840, 100}, {&TForm1::Image11, 256, 225}, {&TForm1::Image12, 320, 225},
    {&TForm1::Image13, 288, 225}, {&TForm1::Image14, 216, 225}, {&TForm1::Image15, 176, 225},
    {&TForm1::Image16, 64, 225},  {&TForm1::Image17, 144, 225}, {&TForm1::Image18, 24, 225},
    {&TForm1::Image19, 96, 225},  {&TForm1::Image20, -8, 225},  {&TForm1::Image41, 424, 100},
    {&TForm1::Image42, 460, 100}, {&TForm1::Image43, 360, 225}, {&TForm1::Image44, 392, 225},
};

constexpr Picture* TForm1::*charts[] = {&TForm1::Image59, &TForm1::Image60, &TForm1::Image61,
                                         &TForm1::Image62, &TForm1::Image63, &TForm1::Image64};
constexpr Picture* TForm1::*currentStrips[] = {&TForm1::Image58, &TForm1::Image65, &TForm1::Image67,
                                                &TForm1::Image68, &TForm1::Image70, &TForm1::Image57};
constexpr Picture* TForm1::*signs[] = {&TForm1::Image47, &TForm1::Image48, &TForm1::Image45, &TForm1::Image46,
                                        &TForm1::Image49, &TForm1::Image50, &TForm1::Image69};

std::string nameOf(const Picture* picture)
{
    return picture->objectName().toStdString();
}

class StartStopTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        for (int i = 21; i <= 44; ++i) {
            storedIonLefts[i - 21] = form->Carriers[i]->left();
            storedIonShown[i - 21] = form->Carriers[i]->visible();
        }
    }

    // The window as before the first START, apart from Image16 and Image19.
    void expectStartWindow()
    {
        EXPECT_TRUE(IsInState(*form, WindowState::NotStarted));
        for (const StartPlace& place : startPlaces) {
            const Picture* picture = form.get()->*place.picture;
            EXPECT_EQ(picture->left(), place.left) << nameOf(picture);
            EXPECT_EQ(picture->top(), place.top) << nameOf(picture);
            const bool hidden = picture == form->Image10 || picture == form->Image20;
            EXPECT_EQ(picture->visible(), !hidden) << nameOf(picture);
        }
        for (int i = 21; i <= 44; ++i) {
            const Picture* ion = form->Carriers[i];
            EXPECT_EQ(ion->left(), storedIonLefts[i - 21]) << nameOf(ion);
            EXPECT_EQ(ion->top(), i <= 32 ? 174 : 150) << nameOf(ion);
            EXPECT_EQ(ion->visible(), storedIonShown[i - 21]) << nameOf(ion);
        }
        EXPECT_TRUE(form->Image66->visible());
        for (Picture* TForm1::*chart : charts)
            EXPECT_FALSE((form.get()->*chart)->visible()) << nameOf(form.get()->*chart);
        for (Picture* TForm1::*strip : currentStrips)
            EXPECT_FALSE((form.get()->*strip)->visible()) << nameOf(form.get()->*strip);
        for (Picture* TForm1::*sign : signs)
            EXPECT_FALSE((form.get()->*sign)->visible()) << nameOf(form.get()->*sign);
        EXPECT_EQ(form->Label1->caption(), zeroReadOut);
    }

    std::array<int, 24> storedIonLefts{};
    std::array<bool, 24> storedIonShown{};
};

TEST_F(StartStopTest, StartShowsTheJunctionChartAndSetsTheCarriersOnFlatBands)
{
    EXPECT_TRUE(IsInState(*form, WindowState::NotStarted));
    ClickButton1(*form);

    EXPECT_FALSE(form->Image66->visible());
    EXPECT_TRUE(form->Image59->visible());
    EXPECT_EQ(form->Label1->caption(), zeroReadOut);
    EXPECT_EQ(form->State.BandLevel, 7);
    // Ions near the junction leave their stored heights for the Fermi levels of the two pieces.
    EXPECT_EQ(form->Image52->top(), 160);
    EXPECT_EQ(form->Image31->top(), 165);
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(form->Carriers[i]->top(), i <= 10 ? 100 : 225) << "Carriers[" << i << "]";
        EXPECT_EQ(form->Carriers[i]->left(), i == 16 ? 63 : i == 19 ? 93 : startPlaces[i - 1].left)
            << "Carriers[" << i << "]";
    }
}

// Where the window stands when STOP is clicked, and what STOP must keep.
struct StopCase {
    const char* name;
    void (*driveTo)(TForm1&);
    int previousLevel;
    int flowPhase;
};

const StopCase stopCases[] = {
    {"BeforeTheFirstFormationTick", [](TForm1& form) { ClickButton1(form); }, 7, 0},
    {"AfterTheThirdFormationTick",
     [](TForm1& form) {
         ClickButton1(form);
         TickFormation(form, 3);
         ASSERT_FALSE(form.Image41->visible());
     },
     7, 0},
    {"BiasedAtZero", [](TForm1& form) { FormJunction(form); }, 7, 0},
    {"BiasedAtMinus15",
     [](TForm1& form) {
         FormJunction(form);
         StepScrollBarTo(form, -15);
     },
     -15, 0},
    {"ConductingAt8",
     [](TForm1& form) {
         FormJunction(form);
         StepScrollBarTo(form, 8);
         TickCurrent(form, 5);
     },
     8, 5},
};

void PrintTo(const StopCase& stopCase, std::ostream* out)
{
    *out << stopCase.name;
}

class StopTest : public StartStopTest, public testing::WithParamInterface<StopCase> {};

TEST_P(StopTest, PutsTheWindowBackAndKeepsTheLastPositionAndPhase)
{
    GetParam().driveTo(*form);
    ClickButton1(*form);

    expectStartWindow();
    EXPECT_EQ(form->State.PreviousLevel, GetParam().previousLevel);
    EXPECT_EQ(form->State.FlowPhase, GetParam().flowPhase);
}

INSTANTIATE_TEST_SUITE_P(Stop, StopTest, testing::ValuesIn(stopCases),
                         [](const testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

} // namespace
