#include "model/Descriptions.h"

#include <gtest/gtest.h>

#include <set>

TEST(Descriptions, VoltageInTheReadOutsForm)
{
    struct Row {
        int position;
        const char* text;
    };
    const Row rows[] = {
        {-30, "-3,0 V"}, {-15, "-1,5 V"}, {-10, "-1,0 V"}, {-5, "-0,5 V"}, {-1, "-0,1 V"},
        {0, "0,0 V"},    {4, "0,4 V"},    {7, "0,7 V"},    {8, "0,8 V"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(VoltageText(row.position), row.text) << "position " << row.position;
}

TEST(Descriptions, BandDiagramSentenceOfEachStageAndVoltageRange)
{
    struct Row {
        const char* name;
        JunctionStage stage;
        int position;
        const char* sentence;
    };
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
        EXPECT_EQ(BandDiagramDescription(row.stage, row.position), row.sentence) << row.name;
}

TEST(Descriptions, OperatingPointNamesTheVoltage)
{
    EXPECT_EQ(OperatingPointDescription(-15), "Pracovní bod při napětí -1,5 V.");
    EXPECT_EQ(OperatingPointDescription(0), "Pracovní bod při napětí 0,0 V.");
    EXPECT_EQ(OperatingPointDescription(8), "Pracovní bod při napětí 0,8 V.");
}

TEST(Descriptions, EachConcentrationCaseHasItsOwnSentence)
{
    const std::set<std::string> sentences = {
        ConcentrationDescription(ConcentrationCase::BeforeContact),
        ConcentrationDescription(ConcentrationCase::NearEquilibrium),
        ConcentrationDescription(ConcentrationCase::Reverse),
        ConcentrationDescription(ConcentrationCase::Forward),
    };
    EXPECT_EQ(sentences.size(), 4u);
    EXPECT_EQ(sentences.count(""), 0u);
}
