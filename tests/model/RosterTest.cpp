/*
 * Checks that the index ranges yield exactly their first to last index, both included, and that
 * pairing works in both directions.
 */
#include "model/Roster.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Roster, RangesListTheirIndicesInOrder)
{
    struct Row {
        const char* name;
        RosterRange range;
        int first;
        int last;
    };
    constexpr Row rows[] = {
        {"electrons", RosterElectrons, 1, 10}, {"holes", RosterHoles, 11, 20},
        {"acceptor ions", AcceptorIons, 21, 32}, {"donor ions", DonorIons, 33, 44},
        {"electrons and holes", MobileCarriers, 1, 20}, {"whole roster", WholeRoster, 1, 44},
    };
    for (const Row& row : rows) {
        std::vector<int> expected;
        for (int i = row.first; i <= row.last; ++i)
            expected.push_back(i);
        std::vector<int> listed;
        // Walking the range itself tests its iteration; comparing whole lists catches a gap, a
        // repeat or a wrong order.
        for (int i : row.range)
            listed.push_back(i);
        EXPECT_EQ(listed, expected) << row.name;
    }
}

TEST(Roster, EachElectronIsPairedWithOneHole)
{
    struct Row {
        int electron;
        int hole;
    };
    // Partners lie ten indices apart, checked at both ends of the ranges: 1 goes with 11 and 10
    // with 20.
    constexpr Row rows[] = {{1, 11}, {2, 12}, {10, 20}};
    for (const Row& row : rows) {
        EXPECT_EQ(PairedHole(row.electron), row.hole) << "electron " << row.electron;
        EXPECT_EQ(PairedElectron(row.hole), row.electron) << "hole " << row.hole;
    }
}
