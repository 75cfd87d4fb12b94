#include "model/Bias.h"

#include <cstdlib>

namespace {

// Each chart from the lowest position it covers up to the next chart's; the last one covers
// everything below.
struct ChartFrom {
    int lowest;
    ConcentrationChart chart;
};
constexpr ChartFrom ChartsFrom[] = {
    {FirstConductingPosition, ConcentrationChart::Forward2},
    {4, ConcentrationChart::Forward1},
    {-4, ConcentrationChart::SmallBias},
    {-12, ConcentrationChart::Reverse1},
    {-20, ConcentrationChart::Reverse2},
};
constexpr ConcentrationChart LowestChart = ConcentrationChart::Reverse3;

constexpr int SlowCurrentInterval = 120;
constexpr int FastCurrentInterval = 70;
constexpr int FastCurrentPosition = 8;

} // namespace

int CurrentTickInterval(int position)
{
    return position == FastCurrentPosition ? FastCurrentInterval : SlowCurrentInterval;
}

ConcentrationChart ConcentrationChartAt(int position)
{
    for (const ChartFrom& from : ChartsFrom) {
        if (position >= from.lowest)
            return from.chart;
    }
    return LowestChart;
}

std::string VoltageText(int position)
{
    const int tenths = std::abs(position);
    std::string text = position < 0 ? "-" : "";
    text += std::to_string(tenths / 10);
    text += ',';
    text += std::to_string(tenths % 10);
    text += " V";
    return text;
}

std::string VoltageReadOut(int position)
{
    std::string text = position < 0 ? "Vnější napětí: " : "Vnější napětí:  ";
    text += VoltageText(position);
    return text;
}
