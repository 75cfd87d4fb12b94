/*
 * Compares the untranslated name built from a stage and a scroll position with the expected text.
 */
#include "model/PictureName.h"

#include <gtest/gtest.h>

TEST(PictureName, SaysTheStateInLettersDigitsAndDashes)
{
    struct Row {
        JunctionStage stage;
        int position;
        const char* name;
    };
    // Positions are tenths of a volt, so -15 gives minus-1-5. The sign is spelled out even when
    // the whole volts are zero, as for -1, and 0 has none.
    const Row rows[] = {
        {JunctionStage::Apart, 0, "pn-prechod-pred-startem"},
        {JunctionStage::Forming, 0, "pn-prechod-vznik-prechodu"},
        {JunctionStage::Formed, -30, "pn-prechod-minus-3-0-V"},
        {JunctionStage::Formed, -15, "pn-prechod-minus-1-5-V"},
        {JunctionStage::Formed, -1, "pn-prechod-minus-0-1-V"},
        {JunctionStage::Formed, 0, "pn-prechod-0-0-V"},
        {JunctionStage::Formed, 1, "pn-prechod-plus-0-1-V"},
        {JunctionStage::Formed, 8, "pn-prechod-plus-0-8-V"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(PictureName(row.stage, row.position, Untranslated()), row.name) << row.name;
}
