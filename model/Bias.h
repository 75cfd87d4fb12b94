#pragma once

#include "model/Translation.h"

#include <optional>
#include <string>
#include <string_view>

// What the external voltage decides. A position is the scroll position, the voltage in tenths
// of a volt, from -30 to 8.

// Positions in one volt: a position is a tenth of a volt.
inline constexpr int PositionsPerVolt = 10;

// The scroll bar's range: -3.0 V to +0.8 V.
inline constexpr int LowestPosition = -30;
inline constexpr int HighestPosition = 8;

// The position before START and after STOP: 0 V.
inline constexpr int RestPosition = 0;

// From this position up the diode conducts: the current flows, and neither the depletion strip
// nor the space charge is shown.
inline constexpr int FirstConductingPosition = 7;
constexpr bool Conducts(int position)
{
    return position >= FirstConductingPosition;
}

// At the last position below conduction every electron and hole goes back to its equilibrium
// place, so that the current starts from there.
inline constexpr int HomePosition = FirstConductingPosition - 1;

// Below it the carriers at the edges of the depletion strip follow the strip.
constexpr bool EdgeCarriersFollowStrip(int position)
{
    return position < HomePosition;
}

// The polarity the signs at the ends of the diagram and the battery show: reverse below 0 V
// (minus at P, plus at N, the battery turned round), forward above it, neither at 0 V.
constexpr bool ReverseBias(int position)
{
    return position < 0;
}
constexpr bool ForwardBias(int position)
{
    return position > 0;
}

// Milliseconds between two steps of the current at a conducting position: faster at 0.8 V.
int CurrentTickInterval(int position);

// The current strips run through eight phases, 1 to 8 and again from 1; 0 before the first step.
inline constexpr int FlowPhaseCount = 8;
constexpr int NextFlowPhase(int phase)
{
    return phase % FlowPhaseCount + 1;
}

// The concentration charts, one for each range of positions, and the one before contact.
enum class ConcentrationChart {
    Separated,  // before contact
    Reverse3,   // -3.0 .. -2.1 V
    Reverse2,   // -2.0 .. -1.3 V
    Reverse1,   // -1.2 .. -0.5 V
    SmallBias,  // -0.4 .. +0.3 V
    Forward1,   // +0.4 .. +0.6 V
    Forward2,   // +0.7 .. +0.8 V
};
ConcentrationChart ConcentrationChartAt(int position);

// The voltage of a position as the read-out shows it: "-1,5 V", "0,0 V", "0,8 V" in Czech,
// "-1.5 V" in English.
std::string VoltageText(int position, const Translation& translation);

// The voltage read-out, "Vnější napětí: -1,5 V" and the like, "Applied bias: -1.5 V" in English; a
// position that is not negative has a second space in place of the minus sign.
std::string VoltageReadOut(int position, const Translation& translation);

// The position of a voltage as a user writes it, in volts with a decimal comma or point and
// an optional sign: "-1,5", "-1.5", "+0.8", "0", "-3". None where it is no number, or no
// position of the scroll bar (outside -3.0 to 0.8 V, or between two tenths of a volt).
std::optional<int> PositionOfVolts(std::string_view volts);
