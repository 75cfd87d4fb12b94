#include "model/Descriptions.h"

#include <algorithm>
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
    {RestPosition - 1,
     "Vnější napětí {U} v závěrném směru: ochuzená vrstva je širší než bez napětí a proud téměř neprochází."},
    {RestPosition, "Bez vnějšího napětí: přechod je v rovnováze a proud neprochází."},
    {FirstConductingPosition - 1, "Vnější napětí {U} v propustném směru: ochuzená vrstva je užší než bez napětí a "
                                  "proud zatím téměř neprochází."},
    {std::numeric_limits<int>::max(),
     "Vnější napětí {U} v propustném směru: ochuzená vrstva je velmi úzká a přechodem prochází proud."},
};

const char* const beforeContact = "Před spojením: v polovodiči P převládají díry, v polovodiči N elektrony.";
const char* const nearEquilibrium = "Přechod v rovnováze nebo při malém napětí: koncentrace děr a elektronů se strmě "
                                    "mění v ochuzené vrstvě u rozhraní.";
const char* const reverse =
    "Napětí v závěrném směru: ochuzená vrstva je širší a koncentrace minoritních nositelů u ní klesá.";
const char* const forward =
    "Napětí v propustném směru: ochuzená vrstva je užší a koncentrace minoritních nositelů u přechodu roste.";

std::string withVoltage(std::string sentence, int position)
{
    const std::string placeholder = "{U}";
    if (const auto at = sentence.find(placeholder); at != std::string::npos)
        sentence.replace(at, placeholder.size(), VoltageText(position));
    return sentence;
}

} // namespace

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

std::string ConcentrationDescription(ConcentrationChart chart)
{
    switch (chart) {
    case ConcentrationChart::Separated:
        return beforeContact;
    case ConcentrationChart::SmallBias:
        return nearEquilibrium;
    case ConcentrationChart::Reverse3:
    case ConcentrationChart::Reverse2:
    case ConcentrationChart::Reverse1:
        return reverse;
    case ConcentrationChart::Forward1:
    case ConcentrationChart::Forward2:
        break;
    }
    return forward;
}
