#include "model/Descriptions.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <limits>

namespace {

// The band diagram after the formation, by the highest position of each
// voltage range; {U} stands for the voltage.
struct RangeSentence {
    int highest;
    const char* sentence;
};
constexpr RangeSentence formedSentences[] = {
    {-1, "Vnější napětí {U} v závěrném směru: ochuzená vrstva je širší než bez napětí a proud téměř neprochází."},
    {0, "Bez vnějšího napětí: přechod je v rovnováze a proud neprochází."},
    {6, "Vnější napětí {U} v propustném směru: ochuzená vrstva je užší než bez napětí a proud zatím téměř "
        "neprochází."},
    {std::numeric_limits<int>::max(),
     "Vnější napětí {U} v propustném směru: ochuzená vrstva je velmi úzká a přechodem prochází proud."},
};

// What each concentration chart shows, in the order of ConcentrationCase.
constexpr const char* concentrationDescriptions[] = {
    "Před spojením: v polovodiči P převládají díry, v polovodiči N elektrony.",
    "Přechod v rovnováze nebo při malém napětí: koncentrace děr a elektronů se strmě mění v ochuzené vrstvě u "
    "rozhraní.",
    "Napětí v závěrném směru: ochuzená vrstva je širší a koncentrace minoritních nositelů u ní klesá.",
    "Napětí v propustném směru: ochuzená vrstva je užší a koncentrace minoritních nositelů u přechodu roste.",
};

std::string withVoltage(std::string sentence, int position)
{
    const std::string placeholder = "{U}";
    if (const auto at = sentence.find(placeholder); at != std::string::npos)
        sentence.replace(at, placeholder.size(), VoltageText(position));
    return sentence;
}

} // namespace

std::string VoltageText(int position)
{
    const int tenths = std::abs(position);
    return (position < 0 ? "-" : "") + std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + " V";
}

std::string BandDiagramDescription(JunctionStage stage, int position)
{
    switch (stage) {
    case JunctionStage::Apart:
        return "Polovodiče typu P a N jsou odděleny. Stiskem START vznikne přechod P-N.";
    case JunctionStage::Forming:
        return "Přechod P-N se vytváří: elektrony a díry difundují přes rozhraní, rekombinují a u rozhraní vzniká "
               "ochuzená vrstva.";
    case JunctionStage::Formed:
        break;
    }
    const auto range = std::find_if(std::begin(formedSentences), std::end(formedSentences),
                                    [position](const RangeSentence& row) { return position <= row.highest; });
    return withVoltage(range->sentence, position);
}

std::string OperatingPointDescription(int position)
{
    return "Pracovní bod při napětí " + VoltageText(position) + ".";
}

std::string ConcentrationDescription(ConcentrationCase shown)
{
    return concentrationDescriptions[static_cast<int>(shown)];
}
