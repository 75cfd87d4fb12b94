#include "model/DiagramGeometry.h"

#include "model/BandCurves.h"

#include <gtest/gtest.h>

// The picture before contact shows what the tables of the flat-band level hold: flat band
// edges, and each piece's Fermi level at the height of its end of the diagram.
TEST(DiagramGeometry, PiecesApartAgreeWithTheFlatBandTables)
{
    SimulationState state;
    state.BandLevel = FlatBandLevel;
    ComputeBandCurves(state, 833, 321);
    for (int i = 0; i <= LastSample; ++i) {
        EXPECT_EQ(state.ConductionBand[i].Y, SeparateConductionY) << "sample " << i;
        EXPECT_EQ(state.ValenceBand[i].Y, SeparateValenceY) << "sample " << i;
    }
    EXPECT_EQ(state.FermiLevel[0].Y, PPiece.fermiY);
    EXPECT_EQ(state.FermiLevel[LastSample].Y, NPiece.fermiY);

    // The pieces lie on either side of the junction column.
    EXPECT_LT(PPiece.endLine, state.CurveCentre.X);
    EXPECT_GT(NPiece.endLine, state.CurveCentre.X);
}

TEST(DiagramGeometry, FermiDashesOfEachPieceStayOnIt)
{
    for (const SeparatePiece& piece : {PPiece, NPiece}) {
        const int lastDashEnd = piece.bandLeft + SeparateDashPeriod * (SeparateDashCount - 1) + SeparateDashLength;
        EXPECT_LE(lastDashEnd, piece.bandRight) << "piece from column " << piece.bandLeft;
        EXPECT_GT(lastDashEnd + SeparateDashPeriod, piece.bandRight) << "room for one more dash from column "
                                                                      << piece.bandLeft;
    }
}
