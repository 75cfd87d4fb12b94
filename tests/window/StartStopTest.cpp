/*
 * Clicks START and STOP on the real window and checks what it then shows. The fixture records
 * where the ion pictures stand before any click, and the STOP cases reuse that record: a case
 * drives the window to some stage, Button1 is clicked once more, and the recorded window must be
 * back. State.PreviousLevel and State.FlowPhase are instead compared with the values given by the
 * case, as they outlive STOP.
 */
#include "tests/support/StartPlaces.h"
#include "tests/support/StateTable.h"
#include "tests/support/WindowFixture.h"
#include "toolkit/Label.h"
#include "toolkit/Picture.h"

#include <array>

namespace {

const QString zeroReadOut = QString::fromUtf8("Vnější napětí:  0,0 V");

std::string nameOf(const Picture* picture)
{
    return picture->objectName().toStdString();
}

class StartStopTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Carriers[21] goes to slot 0 and Carriers[44] to slot 23. The loop reads form, which
        // belongs to the base fixture, so the base SetUp runs first.
        for (int i = 21; i <= 44; ++i) {
            storedIonLefts[i - 21] = form->Carriers[i]->left();
            storedIonShown[i - 21] = form->Carriers[i]->visible();
        }
    }

    // The window as before the first START, apart from Image16 and Image19.
    void expectStartWindow()
    {
        EXPECT_TRUE(IsInState(*form, WindowState::NotStarted));
        EXPECT_TRUE(IsAtStartPlaces(*form));
        for (int i = 21; i <= 44; ++i) {
            const Picture* ion = form->Carriers[i];
            EXPECT_EQ(ion->left(), storedIonLefts[i - 21]) << nameOf(ion);
            EXPECT_EQ(ion->visible(), storedIonShown[i - 21]) << nameOf(ion);
        }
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
        EXPECT_EQ(form->Carriers[i]->left(), i == 16 ? 63 : i == 19 ? 93 : StartPlaces[i - 1].left)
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

// PreviousLevel stays 7 where the bar was not moved, even with the junction formed; otherwise it
// is the last bar position. Five current ticks from phase 0 leave FlowPhase at 5.
const StopCase stopCases[] = {
    {"BeforeTheFirstFormationTick", [](TForm1& form) { ClickButton1(form); }, 7, 0},
    {"AfterTheThirdFormationTick",
     [](TForm1& form) {
         ClickButton1(form);
         TickFormation(form, 3);
         // A failed ASSERT leaves the lambda but not the test, which still clicks STOP.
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

// GoogleTest finds this by argument lookup and prints the case name in place of the raw bytes of
// the struct.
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

// The names become part of the test names, so they must be unique and hold letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Stop, StopTest, testing::ValuesIn(stopCases),
                         [](const testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

} // namespace
