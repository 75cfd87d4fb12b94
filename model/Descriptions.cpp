/*
 * Picks a Czech sentence for a formation stage, a bias position or a concentration chart and
 * returns it in the caller's language. The constants hold the source texts, which double as lookup
 * keys: a public function chooses one, and sentence or withVoltage translates it during the call.
 * Nothing is remembered between calls, so the same position can be described in another language
 * just by passing another translation.
 */
#include "model/Descriptions.h"

#include "model/TextMark.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace {

// Every sentence below is one a screen reader reads; %1 stands for the voltage.

const char* const apart =
    QT_TRANSLATE_NOOP("Descriptions", "Polovodiče typu P a N jsou odděleny. Stiskem START vznikne přechod P-N.");
const char* const forming =
    QT_TRANSLATE_NOOP("Descriptions", "Přechod P-N se vytváří: elektrony a díry difundují přes rozhraní, "
                                      "rekombinují a u rozhraní vzniká ochuzená vrstva.");

// The band diagram after the formation, by the highest position of each voltage range.
struct RangeSentence {
    // Inclusive upper bound; the lower bound is implied by the row before.
    int highest;
    const char* sentence;
};
// Rows must stay in rising order of highest, because the lookup takes the first one that fits. The
// last bound is the largest int, so every position finds a row.
constexpr RangeSentence formedSentences[] = {
    {RestPosition - 1,
     QT_TRANSLATE_NOOP("Descriptions", "Vnější napětí %1 v závěrném směru: ochuzená vrstva je širší než "
                                       "bez napětí a proud téměř neprochází.")},
    {RestPosition,
     QT_TRANSLATE_NOOP("Descriptions", "Bez vnějšího napětí: přechod je v rovnováze a proud neprochází.")},
    {FirstConductingPosition - 1,
     QT_TRANSLATE_NOOP("Descriptions", "Vnější napětí %1 v propustném směru: ochuzená vrstva je užší než "
                                       "bez napětí a proud zatím téměř neprochází.")},
    {std::numeric_limits<int>::max(),
     QT_TRANSLATE_NOOP("Descriptions", "Vnější napětí %1 v propustném směru: ochuzená vrstva je velmi úzká a "
                                       "přechodem prochází proud.")},
};

const char* const operatingPoint = QT_TRANSLATE_NOOP("Descriptions", "Pracovní bod při napětí %1.");

const char* const beforeContact =
    QT_TRANSLATE_NOOP("Descriptions", "Před spojením: v polovodiči P převládají díry, v polovodiči N "
                                      "elektrony.");
const char* const nearEquilibrium =
    QT_TRANSLATE_NOOP("Descriptions", "Přechod v rovnováze nebo při malém napětí: koncentrace děr a elektronů "
                                      "se strmě mění v ochuzené vrstvě u rozhraní.");
const char* const reverse =
    QT_TRANSLATE_NOOP("Descriptions", "Napětí v závěrném směru: ochuzená vrstva je širší a koncentrace "
                                      "minoritních nositelů u ní klesá.");
const char* const forward =
    QT_TRANSLATE_NOOP("Descriptions", "Napětí v propustném směru: ochuzená vrstva je užší a koncentrace "
                                      "minoritních nositelů u přechodu roste.");

// The context given here must equal the one in the marks above, since texts are filed under it.
std::string sentence(const char* source, const Translation& translation)
{
    return translation("Descriptions", source);
}

std::string withVoltage(const char* source, int position, const Translation& translation)
{
    // Translation comes before filling in: the catalogue knows the text with its %1, and a text
    // that already held a voltage would not be found there.
    return WithArguments(sentence(source, translation), {VoltageText(position, translation)});
}

} // namespace

std::string BandDiagramDescription(JunctionStage stage, int position, const Translation& translation)
{
    switch (stage) {
    case JunctionStage::Apart:
        return sentence(apart, translation);
    case JunctionStage::Forming:
        return sentence(forming, translation);
    // This stage leaves the switch because its sentence depends on the position too; the two
    // earlier stages ignore it.
    case JunctionStage::Formed:
        break;
    }
    // RestPosition fails the first row, whose bound is one lower, and stops at the second.
    const auto range = std::find_if(std::begin(formedSentences), std::end(formedSentences),
                                    [position](const RangeSentence& row) { return position <= row.highest; });
    // The equilibrium sentence has no %1, so the voltage passed with it leaves the text unchanged.
    return withVoltage(range->sentence, position, translation);
}

std::string OperatingPointDescription(int position, const Translation& translation)
{
    return withVoltage(operatingPoint, position, translation);
}

std::string ConcentrationDescription(ConcentrationChart chart, const Translation& translation)
{
    switch (chart) {
    case ConcentrationChart::Separated:
        return sentence(beforeContact, translation);
    case ConcentrationChart::SmallBias:
        return sentence(nearEquilibrium, translation);
    // The three reverse charts share one sentence, so a listener cannot tell them apart by it.
    case ConcentrationChart::Reverse3:
    case ConcentrationChart::Reverse2:
    case ConcentrationChart::Reverse1:
        return sentence(reverse, translation);
    case ConcentrationChart::Forward1:
    case ConcentrationChart::Forward2:
        break;
    }
    return sentence(forward, translation);
}
