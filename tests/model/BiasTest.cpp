/*
 * Pins down the rules that turn a voltage position, counted in tenths of a volt, into what the
 * simulation does and shows: conduction, carriers, polarity, tick interval, chart and texts. The
 * rows are mainly values next to a limit, so a limit moved by one tenth fails. PositionOfVolts
 * goes the other way, from text as a user writes it back to a position.
 */
#include "model/Bias.h"

#include <gtest/gtest.h>

#include <optional>

// Exactly one of the three conditions holds in each row: the edge carriers follow up to 5, 6 alone
// is home, and conduction starts at 7. Moving one limit without its neighbour would leave a
// position with two behaviours or with none.
TEST(Bias, ThresholdsOfConductionAndOfTheCarriersAtRest)
{
    struct Row {
        const char* name;
        int position;
        bool conducts;
        bool home;
        bool edgeCarriersFollow;
    };
    constexpr Row rows[] = {
        {"-3.0 V", -30, false, false, true},
        {"0.0 V", 0, false, false, true},
        {"0.5 V, the last position at which the edge carriers follow", 5, false, false, true},
        {"0.6 V, the carriers go home", 6, false, true, false},
        {"0.7 V, the first conducting position", 7, true, false, false},
        {"0.8 V", 8, true, false, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Conducts(row.position), row.conducts) << row.name;
        EXPECT_EQ(row.position == HomePosition, row.home) << row.name;
        EXPECT_EQ(EdgeCarriersFollowStrip(row.position), row.edgeCarriersFollow) << row.name;
    }
}

TEST(Bias, PolarityChangesSidesAtZero)
{
    struct Row {
        int position;
        bool reverse;
        bool forward;
    };
    // Zero belongs to neither side, so neither function is the negation of the other.
    constexpr Row rows[] = {{-30, true, false}, {-1, true, false}, {0, false, false}, {1, false, true}, {8, false, true}};
    for (const Row& row : rows) {
        EXPECT_EQ(ReverseBias(row.position), row.reverse) << row.position;
        EXPECT_EQ(ForwardBias(row.position), row.forward) << row.position;
    }
}

TEST(Bias, FlowPhasesRunFromOneToEightAndAgain)
{
    struct Row {
        int phase;
        int next;
    };
    // Phase 0 is a starting value outside the cycle: after 8 comes 1, not 0.
    constexpr Row rows[] = {{0, 1}, {1, 2}, {7, 8}, {8, 1}};
    for (const Row& row : rows)
        EXPECT_EQ(NextFlowPhase(row.phase), row.next) << row.phase;
}

TEST(Bias, CurrentTicksFasterAtTheHigherVoltage)
{
    EXPECT_EQ(CurrentTickInterval(7), 120);
    EXPECT_EQ(CurrentTickInterval(8), 70);
}

TEST(Bias, ConcentrationChartOfEachRange)
{
    struct Row {
        const char* name;
        int position;
        ConcentrationChart chart;
    };
    // The limits aren't symmetrical: -4 still has the small-bias chart, while 4 already has the
    // first forward one.
    constexpr Row rows[] = {
        {"-3.0 V", -30, ConcentrationChart::Reverse3},   {"-2.1 V", -21, ConcentrationChart::Reverse3},
        {"-2.0 V", -20, ConcentrationChart::Reverse2},   {"-1.3 V", -13, ConcentrationChart::Reverse2},
        {"-1.2 V", -12, ConcentrationChart::Reverse1},   {"-0.5 V", -5, ConcentrationChart::Reverse1},
        {"-0.4 V", -4, ConcentrationChart::SmallBias},   {"0.0 V", 0, ConcentrationChart::SmallBias},
        {"0.3 V", 3, ConcentrationChart::SmallBias},     {"0.4 V", 4, ConcentrationChart::Forward1},
        {"0.6 V", 6, ConcentrationChart::Forward1},      {"0.7 V", 7, ConcentrationChart::Forward2},
        {"0.8 V", 8, ConcentrationChart::Forward2},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ConcentrationChartAt(row.position), row.chart) << row.name;
}

TEST(Bias, VoltageReadOut)
{
    struct Row {
        int position;
        const char* text;
    };
    // In integers -5 / 10 is 0 and loses the sign, so -5 and -1 check that the minus is still
    // written. Where there is none, a second space takes its place and the digits stay aligned.
    constexpr Row rows[] = {
        {-30, "Vnější napětí: -3,0 V"}, {-15, "Vnější napětí: -1,5 V"}, {-5, "Vnější napětí: -0,5 V"},
        {-1, "Vnější napětí: -0,1 V"},  {0, "Vnější napětí:  0,0 V"},   {1, "Vnější napětí:  0,1 V"},
        {7, "Vnější napětí:  0,7 V"},   {8, "Vnější napětí:  0,8 V"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(VoltageReadOut(row.position, Untranslated()), row.text) << "position " << row.position;
    EXPECT_EQ(VoltageReadOut(RestPosition, Untranslated()), "Vnější napětí:  0,0 V");
}

TEST(Bias, VoltageTextInTheReadOutsForm)
{
    struct Row {
        int position;
        const char* text;
    };
    constexpr Row rows[] = {
        {-30, "-3,0 V"}, {-15, "-1,5 V"}, {-10, "-1,0 V"}, {-5, "-0,5 V"}, {-1, "-0,1 V"},
        {0, "0,0 V"},    {4, "0,4 V"},    {7, "0,7 V"},    {8, "0,8 V"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(VoltageText(row.position, Untranslated()), row.text) << "position " << row.position;
}

// No value means that the text is refused, which is different from position 0. The text is in
// volts: -3 gives -30, while -30 is out of range. Further decimals pass if they are zero, so 0,40
// gives 4 but 0,05 is refused. The twelve-digit number would not fit a 32-bit int and must be
// refused, not wrapped into the range.
TEST(Bias, PositionOfVoltsAsAUserWritesThem)
{
    struct Row {
        const char* volts;
        std::optional<int> position;
    };
    const Row rows[] = {
        // Each end of the range, with a comma, a point, a sign or none.
        {"-3,0", -30}, {"-3.0", -30}, {"-3", -30}, {"0,8", 8}, {"+0.8", 8}, {".8", std::nullopt},
        {"-1,5", -15}, {"-1.5", -15}, {"0", 0},    {"-0", 0},  {"0.0", 0},  {"0,40", 4},
        // Beyond the ends, between two tenths, and no number.
        {"-3,1", std::nullopt}, {"0,9", std::nullopt},  {"1", std::nullopt},   {"-30", std::nullopt},
        {"-1,55", std::nullopt}, {"0,05", std::nullopt}, {"", std::nullopt},    {"-", std::nullopt},
        {"1,", std::nullopt},    {"0,8 V", std::nullopt}, {"0x1", std::nullopt}, {"--1", std::nullopt},
        {"0,,5", std::nullopt},  {" 0,5", std::nullopt},  {"123456789012", std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(PositionOfVolts(row.volts), row.position) << '"' << row.volts << '"';
}
