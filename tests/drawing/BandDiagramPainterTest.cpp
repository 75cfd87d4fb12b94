/*
 * Paints band diagrams into an off-screen image and compares single pixels with expected colours.
 * HandBuiltJunction supplies a state with simple geometry, the tests paint it as it stands or
 * after changing one field, and ExpectProbes compares the chosen points. Because the curves are
 * flat and the samples evenly spaced, expected coordinates can be worked out by hand. A change to
 * that state therefore shifts the coordinates probed in the tests that use it.
 */
#include "drawing/BandDiagram.h"
#include "tests/drawing/PainterImage.h"

#include <gtest/gtest.h>

namespace {

// Colours are written without alpha, because PixelAt masks it off before the comparison.
constexpr QRgb White = 0xFFFFFF;
constexpr QRgb Black = 0x000000;
constexpr QRgb MoneyGreen = 0xC0DCC0;

// Sample 100 lies at column 4 * 100 = 400, so a width of 404 keeps the end of the curves inside
// the image.
constexpr int Width = 404;
constexpr int Height = 100;

// A small diagram set up by hand: samples 4 columns apart, flat band edges at rows 20 and 70,
// the Fermi level at row 40, the junction at column 200, band level 4 (a strip of 16 columns)
// while the scroll position is still 0, as during the formation.
SimulationState HandBuiltJunction()
{
    SimulationState state;
    state.Started = 1;
    state.BandLevel = 4;
    state.ScrollPosition = 0;
    state.CurveHalfHeight = 45;
    state.CurveCentre = {200, 48};
    for (int i = 0; i <= LastSample; ++i) {
        state.ConductionBand[i] = {4 * i, 20};
        state.ValenceBand[i] = {4 * i, 70};
        state.FermiLevel[i] = {4 * i, 40};
    }
    return state;
}

struct Probe {
    const char* what;
    int x;
    int y;
    QRgb colour;
};

// A mismatch is reported with its label and point and the loop goes on, so one run shows every
// wrong probe.
void ExpectProbes(const QImage& image, std::initializer_list<Probe> probes)
{
    for (const Probe& probe : probes)
        EXPECT_EQ(PixelAt(image, probe.x, probe.y), probe.colour)
            << probe.what << " at (" << probe.x << ", " << probe.y << ")";
}

} // namespace

TEST(BandDiagramPainter, DrawsTheJunctionFromTheStateItIsHanded)
{
    const QImage image = PaintOnImage(PaintBandDiagram, HandBuiltJunction(), Width, Height);
    // Dash probes sit midway between samples: samples 1 and 2 are at columns 4 and 8, so column 6
    // must be black, while column 10, between samples 2 and 3, must be white. Edges are probed in
    // pairs, such as columns 191 and 192, to catch a shift of one pixel.
    ExpectProbes(image, {
        {"left of the strip", 191, 10, White},
        {"strip, first column", 192, 10, MoneyGreen},
        {"strip, last column", 207, 10, MoneyGreen},
        {"right of the strip", 208, 10, White},
        {"above the strip", 195, 1, White},
        {"strip, top row", 195, 2, MoneyGreen},
        {"strip, bottom row", 195, 89, MoneyGreen},
        {"below the strip", 195, 90, White},
        {"conduction-band edge over the strip", 195, 20, Black},
        {"conduction-band edge, 3 rows", 50, 19, Black},
        {"conduction-band edge, 3 rows", 50, 21, Black},
        {"above the conduction-band edge", 50, 18, White},
        {"valence-band edge at the last sample", 400, 70, Black},
        {"junction line", 199, 0, Black},
        {"junction line at 2 x CurveCentre.Y", 200, 96, Black},
        {"below the junction line", 200, 98, White},
        {"no dash from sample 0", 1, 40, White},
        {"first dash, samples 1 to 2", 6, 40, Black},
        {"gap, samples 2 to 3", 10, 40, White},
        {"second dash, samples 3 to 4", 14, 40, Black},
        {"last dash, samples 99 to 100", 398, 40, Black},
    });
}

TEST(BandDiagramPainter, NoStripAtAConductingPositionWhateverTheBandLevel)
{
    SimulationState state = HandBuiltJunction();
    // BandLevel stays 4, so only the scroll position can account for the missing strip.
    state.ScrollPosition = 7;
    const QImage image = PaintOnImage(PaintBandDiagram, state, Width, Height);
    ExpectProbes(image, {
        {"where the strip would be", 195, 10, White},
        {"junction line", 200, 10, Black},
        {"conduction-band edge", 195, 20, Black},
    });
}

TEST(BandDiagramPainter, BeforeStartDrawsThePiecesApartAndIgnoresTheTables)
{
    SimulationState state = HandBuiltJunction();
    // The tables stay filled on purpose: a painter that still read them would leave black at (195,
    // 20) and green at (195, 10), where white is expected here.
    state.Started = 0;
    const QImage image = PaintOnImage(PaintBandDiagram, state, 833, 321);
    ExpectProbes(image, {
        {"P piece's end line", 410, 300, Black},
        {"N piece's end line", 423, 300, Black},
        {"no junction line between the pieces", 416, 300, White},
        {"conduction-band edge of the P piece", 200, 110, Black},
        {"valence-band edge of the N piece", 600, 210, Black},
        {"first P-side Fermi dash", 4, 180, Black},
        {"gap after it", 13, 180, White},
        {"first N-side Fermi dash", 428, 140, Black},
        {"nothing of the tables' conduction band", 195, 20, White},
        {"nothing of the tables' strip", 195, 10, White},
    });
}
