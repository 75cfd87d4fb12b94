#include "model/BandCurves.h"

#include <cmath>

namespace {

// The profile abscissa runs from -10 to +10 across the diagram in 100 steps. The step is the
// double nearest to 0.2 and the sum is kept in a double, so the last sample lies just below 10.
constexpr double FirstAbscissa = -10.0;
constexpr double AbscissaStep = 0.2;
constexpr long double AbscissaSpan = 20;
constexpr int FirstSample = 0;

// Divisor that turns arctangent × amplitude × half height into pixels.
constexpr long double DisplacementScale = 80;

// The two band edges lie this many pixels above and below the profile line.
constexpr std::int32_t BandEdgeOffset = 50;

// Nearest integer, exact halves to the even neighbour (the default rounding mode).
std::int32_t RoundHalfEven(long double value)
{
    return static_cast<std::int32_t>(std::lrint(value));
}

// Profile height at x for the given amplitude, every step rounded in extended precision.
std::int32_t ProfileDisplacement(long double x, std::int32_t amplitude, std::int32_t halfHeight)
{
    const long double scaled = (std::atan(x) * static_cast<long double>(amplitude)) * static_cast<long double>(halfHeight);
    return RoundHalfEven(scaled / DisplacementScale);
}

// Horizontal offset of the sample at abscissa x from the centre column.
std::int32_t SampleOffset(std::int32_t curveWidth, double x)
{
    return RoundHalfEven((static_cast<long double>(curveWidth) * x) / AbscissaSpan);
}

} // namespace

std::int32_t BandEdgeDisplacementAt(const SimulationState& state, long double x)
{
    return ProfileDisplacement(x, state.BandLevel - FlatBandLevel, state.CurveHalfHeight);
}

std::int32_t FermiDisplacementAt(const SimulationState& state, long double x)
{
    return ProfileDisplacement(x, state.BandLevel, state.CurveHalfHeight);
}

void ComputeBandCurves(SimulationState& state, int paintBoxWidth, int paintBoxHeight)
{
    state.CurveWidth = paintBoxWidth - 2;
    state.CurveHalfHeight = (paintBoxHeight - 2) / 2;
    state.CurveCentre = {paintBoxWidth / 2, paintBoxHeight / 2};
    const Point centre = state.CurveCentre;

    double x = FirstAbscissa;
    for (int i = FirstSample; i <= LastSample; ++i) {
        state.BaseCurve[i] = {SampleOffset(state.CurveWidth, x), BandEdgeDisplacementAt(state, x)};
        x += AbscissaStep;
    }

    for (int i = FirstSample; i <= LastSample; ++i)
        state.ConductionBand[i] = {state.BaseCurve[i].X + centre.X, centre.Y - state.BaseCurve[i].Y - BandEdgeOffset};
    for (int i = FirstSample; i <= LastSample; ++i)
        state.ValenceBand[i] = {state.BaseCurve[i].X + centre.X, centre.Y - state.BaseCurve[i].Y + BandEdgeOffset};

    x = FirstAbscissa;
    for (int i = FirstSample; i <= LastSample; ++i) {
        state.FermiLevel[i] = {SampleOffset(state.CurveWidth, x) + centre.X, centre.Y - FermiDisplacementAt(state, x)};
        x += AbscissaStep;
    }
}
