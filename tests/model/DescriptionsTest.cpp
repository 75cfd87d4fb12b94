/*
 * Fixes the exact Czech sentences that describe the band diagram, the operating point and the
 * concentration chart. The diagram's sentence depends on the stage of the junction and, once it is
 * formed, on the voltage position, while the chart's depends on the chart alone. Untranslated()
 * leaves the texts in their source language, so a new wording has to be entered here as well.
 */
#include "model/Descriptions.h"

#include <gtest/gtest.h>

TEST(Descriptions, BandDiagramSentenceOfEachStageAndVoltageRange)
{
    struct Row {
        const char* name;
        JunctionStage stage;
        int position;
        const char* sentence;
    };
    // The formed rows stand on both sides of each change of sentence: -1, 0 and 1 for the
    // direction, 6 and 7 for the start of the current. The voltage is inserted in the short form
    // of VoltageText, so 0,1 V has one space before it and not the two of the read-out.
    const Row rows[] = {
        {"before START", JunctionStage::Apart, 0,
         "Polovodiče typu P a N jsou odděleny. Stiskem START vznikne přechod P-N."},
        {"during the formation", JunctionStage::Forming, 0,
         "Přechod P-N se vytváří: elektrony a díry difundují přes rozhraní, rekombinují a u rozhraní vzniká ochuzená "
         "vrstva."},
        {"lowest reverse voltage", JunctionStage::Formed, -30,
         "Vnější napětí -3,0 V v závěrném směru: ochuzená vrstva je širší než bez napětí a proud téměř neprochází."},
        {"reverse voltage", JunctionStage::Formed, -15,
         "Vnější napětí -1,5 V v závěrném směru: ochuzená vrstva je širší než bez napětí a proud téměř neprochází."},
        {"smallest reverse voltage", JunctionStage::Formed, -1,
         "Vnější napětí -0,1 V v závěrném směru: ochuzená vrstva je širší než bez napětí a proud téměř neprochází."},
        {"no voltage", JunctionStage::Formed, 0, "Bez vnějšího napětí: přechod je v rovnováze a proud neprochází."},
        {"smallest forward voltage", JunctionStage::Formed, 1,
         "Vnější napětí 0,1 V v propustném směru: ochuzená vrstva je užší než bez napětí a proud zatím téměř "
         "neprochází."},
        {"highest forward voltage without current", JunctionStage::Formed, 6,
         "Vnější napětí 0,6 V v propustném směru: ochuzená vrstva je užší než bez napětí a proud zatím téměř "
         "neprochází."},
        {"current starts", JunctionStage::Formed, 7,
         "Vnější napětí 0,7 V v propustném směru: ochuzená vrstva je velmi úzká a přechodem prochází proud."},
        {"highest voltage", JunctionStage::Formed, 8,
         "Vnější napětí 0,8 V v propustném směru: ochuzená vrstva je velmi úzká a přechodem prochází proud."},
    };
    for (const Row& row : rows)
        EXPECT_EQ(BandDiagramDescription(row.stage, row.position, Untranslated()), row.sentence) << row.name;
}

TEST(Descriptions, OperatingPointNamesTheVoltage)
{
    EXPECT_EQ(OperatingPointDescription(-15, Untranslated()), "Pracovní bod při napětí -1,5 V.");
    // Unlike the diagram's sentence, this one gives the voltage at position 0 too.
    EXPECT_EQ(OperatingPointDescription(0, Untranslated()), "Pracovní bod při napětí 0,0 V.");
    EXPECT_EQ(OperatingPointDescription(8, Untranslated()), "Pracovní bod při napětí 0,8 V.");
}

TEST(Descriptions, ConcentrationChartsByTheirCase)
{
    const std::string beforeContact = ConcentrationDescription(ConcentrationChart::Separated, Untranslated());
    // The chart's ranges are not the diagram's: at 0,1 V the diagram already speaks of the forward
    // direction, while the SmallBias chart, which serves -0,4 V to 0,3 V, still has the sentence
    // for equilibrium or a small voltage.
    const std::string nearEquilibrium = ConcentrationDescription(ConcentrationChart::SmallBias, Untranslated());
    const std::string reverse = ConcentrationDescription(ConcentrationChart::Reverse1, Untranslated());
    const std::string forward = ConcentrationDescription(ConcentrationChart::Forward1, Untranslated());
    EXPECT_EQ(beforeContact, "Před spojením: v polovodiči P převládají díry, v polovodiči N elektrony.");
    EXPECT_EQ(nearEquilibrium, "Přechod v rovnováze nebo při malém napětí: koncentrace děr a elektronů se strmě mění v "
                               "ochuzené vrstvě u rozhraní.");
    EXPECT_EQ(reverse,
              "Napětí v závěrném směru: ochuzená vrstva je širší a koncentrace minoritních nositelů u ní klesá.");
    EXPECT_EQ(forward,
              "Napětí v propustném směru: ochuzená vrstva je užší a koncentrace minoritních nositelů u přechodu roste.");
    // The numbered charts of one direction share a sentence, so these lines compare with the
    // results checked above and don't repeat the text.
    EXPECT_EQ(ConcentrationDescription(ConcentrationChart::Reverse2, Untranslated()), reverse);
    EXPECT_EQ(ConcentrationDescription(ConcentrationChart::Reverse3, Untranslated()), reverse);
    EXPECT_EQ(ConcentrationDescription(ConcentrationChart::Forward2, Untranslated()), forward);
}
