#include "model/Bias.h"

#include "model/TextMark.h"

#include <cctype>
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

//: A voltage: %1 whole volts, %2 tenths of a volt.
constexpr const char* VoltageFormat = QT_TRANSLATE_NOOP("Bias", "%1,%2 V");
//: The read-out under the scroll bar of the external voltage. %1 is the voltage, led by a
//: space where it has no minus sign, so that its digits keep their place. The read-out must
//: fit the control panel: "Applied voltage: -3.0 V" is 3 px too wide.
constexpr const char* ReadOutFormat = QT_TRANSLATE_NOOP("Bias", "Vnější napětí: %1");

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

std::string VoltageText(int position, const Translation& translation)
{
    const int tenths = std::abs(position);
    // Built by appending: GCC 12 takes a literal + string for an overlapping
    // copy and warns in an optimised build.
    std::string text = position < 0 ? "-" : "";
    text += WithArguments(translation("Bias", VoltageFormat), {std::to_string(tenths / 10), std::to_string(tenths % 10)});
    return text;
}

std::string VoltageReadOut(int position, const Translation& translation)
{
    std::string voltage = position < 0 ? "" : " ";
    voltage += VoltageText(position, translation);
    return WithArguments(translation("Bias", ReadOutFormat), {voltage});
}

std::optional<int> PositionOfVolts(std::string_view volts)
{
    // Sign, whole volts, and the fraction's digits, of which only the first may be other than 0.
    bool negative = false;
    if (!volts.empty() && (volts.front() == '-' || volts.front() == '+')) {
        negative = volts.front() == '-';
        volts.remove_prefix(1);
    }
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    const std::size_t point = volts.find_first_of(",.");
    const std::string_view whole = volts.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : volts.substr(point + 1);
    if (whole.empty() || whole.size() > 2 || (point != std::string_view::npos && fraction.empty()))
        return std::nullopt;
    for (std::string_view digits : {whole, fraction}) {
        for (char c : digits) {
            if (!isDigit(c))
                return std::nullopt;
        }
    }
    if (fraction.size() > 1 && fraction.substr(1).find_first_not_of('0') != std::string_view::npos)
        return std::nullopt;
    const int tenths = std::stoi(std::string(whole)) * PositionsPerVolt + (fraction.empty() ? 0 : fraction[0] - '0');
    const int position = negative ? -tenths : tenths;
    if (position < LowestPosition || position > HighestPosition)
        return std::nullopt;
    return position;
}
