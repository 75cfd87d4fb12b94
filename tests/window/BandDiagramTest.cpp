/*
 * Compares single pixels of the band diagram with the colours they must have, before the start and
 * at several band levels. A test brings the window into a state, mostly through showJunction,
 * takes a cropped grab with diagram() and hands it to expectProbes or runsInRow. What is painted
 * depends on the shared form->State and on the curves computed from it, so the state must be set,
 * the curves computed and the box repainted before the grab. Coordinates in the tables count from
 * the top left corner of PaintBox1, not from that of the window.
 */
#include "tests/support/WindowFixture.h"

#include "toolkit/PaintBox.h"

#include <utility>
#include <vector>

namespace {

// The colours carry no alpha: their top byte is zero. A probe can therefore match only if pixel()
// returns its value in the same form, while an opaque QRgb read straight from a QImage would have
// 0xFF there.
constexpr QRgb White = 0xFFFFFF;
constexpr QRgb Black = 0x000000;
constexpr QRgb MoneyGreen = 0xC0DCC0;

// Where PaintBox1 lies in the window's client area, and its size.
constexpr int DiagramLeft = 35;
constexpr int DiagramTop = 24;
// Width and height make 832 the last column and 320 the last row, the largest coordinates a probe
// may use.
constexpr int DiagramWidth = 833;
constexpr int DiagramHeight = 321;

// One pixel of the diagram, in PaintBox1 coordinates, and the colour it must show.
struct Probe {
    const char* what;
    int x;
    int y;
    QRgb colour;
};

// A run of columns first..last of one colour in one row.
using ColumnRun = std::pair<int, int>;

class BandDiagramTest : public WindowTest {
protected:
    // The state in which a handler leaves the window after it has set this band level at this
    // scroll position: curves computed, carriers placed, PaintBox1 repainted.
    void showJunction(int bandLevel, int position)
    {
        // Sets all three state fields on every call, because the cases of one test share a window
        // and would otherwise inherit the previous case's values. The position goes straight into
        // the state; the scroll bar itself is not moved.
        form->State.ScrollPosition = position;
        form->State.Started = 1;
        form->State.BandLevel = bandLevel;
        // The curves follow from BandLevel, so they are computed after it is set and before the
        // repaint that draws them.
        form->ComputeBandCurves();
        form->PlaceCarriers();
        form->PaintBox1->repaintNow();
    }

    // PaintBox1 as the window shows it, carriers and ions included.
    QImage diagram() const { return grabClient().copy(DiagramLeft, DiagramTop, DiagramWidth, DiagramHeight); }

    static void expectProbes(const QImage& image, std::initializer_list<Probe> probes)
    {
        // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every wrong probe of
        // the list, each with its label and coordinates.
        for (const Probe& probe : probes)
            EXPECT_EQ(pixel(image, probe.x, probe.y), probe.colour)
                << probe.what << " at (" << probe.x << ", " << probe.y << ")";
    }

    // The runs of one colour across a row of the diagram.
    static std::vector<ColumnRun> runsInRow(const QImage& image, int y, QRgb colour)
    {
        std::vector<ColumnRun> runs;
        for (int x = 0; x < image.width(); ++x) {
            if (pixel(image, x, y) != colour)
                continue;
            // A matching column extends the last run only when it directly follows that run's end;
            // otherwise it opens a new one. Green in columns 400 to 414 and 417 to 431 thus gives
            // {400, 414} and {417, 431}, split by the black junction line. A row without the
            // colour gives an empty vector.
            if (!runs.empty() && runs.back().second == x - 1)
                runs.back().second = x;
            else
                runs.emplace_back(x, x);
        }
        return runs;
    }
};

} // namespace

// The fixture's window is probed as it comes, without showJunction. Black probes are paired with
// white ones just outside them, which pins the thickness as well as the place: the conduction-band
// edge covers rows 109 to 111, with white at 108 and 112, and a Fermi dash covers the two rows 179
// and 180.
TEST_F(BandDiagramTest, BeforeStartShowsThePiecesApart)
{
    expectProbes(diagram(), {
        {"left edge of the P piece", 408, 50, White},
        {"P piece's vertical line", 409, 50, Black},
        {"P piece's vertical line", 410, 50, Black},
        {"P piece's vertical line, top", 409, 0, Black},
        {"P piece's vertical line, bottom", 410, 320, Black},
        {"gap between the pieces", 411, 50, White},
        {"no junction line", 416, 50, White},
        {"gap between the pieces", 421, 50, White},
        {"N piece's vertical line", 422, 50, Black},
        {"N piece's vertical line", 423, 50, Black},
        {"N piece's vertical line, bottom", 423, 320, Black},
        {"right of the N piece's line", 424, 50, White},
        {"above the conduction-band edge", 200, 108, White},
        {"conduction-band edge, top row", 200, 109, Black},
        {"conduction-band edge, bottom row", 200, 111, Black},
        {"below the conduction-band edge", 200, 112, White},
        {"conduction-band edge on the N side", 600, 110, Black},
        {"no band edge between the pieces", 416, 110, White},
        {"conduction-band edge at the right end", 832, 110, Black},
        {"valence-band edge, top row", 200, 209, Black},
        {"valence-band edge, bottom row", 600, 211, Black},
        {"below the valence-band edge", 600, 212, White},
        {"first P-side Fermi dash", 0, 180, Black},
        {"first P-side Fermi dash", 4, 179, Black},
        {"above the P-side Fermi dash", 4, 178, White},
        {"below the P-side Fermi dash", 4, 181, White},
        {"gap after the first P-side dash", 13, 180, White},
        {"last P-side Fermi dash", 405, 180, Black},
        {"right of the last P-side dash", 407, 180, White},
        {"first N-side Fermi dash", 428, 140, Black},
        {"gap after the first N-side dash", 436, 140, White},
        {"last N-side Fermi dash", 828, 139, Black},
        {"right of the last N-side dash", 831, 140, White},
    });
}

TEST_F(BandDiagramTest, BeforeStartIgnoresTheCurveTables)
{
    // The reference grab is taken first, while the state still has its initial values.
    const QImage unstarted = diagram();
    form->State.BandLevel = -30;
    form->ComputeBandCurves();
    // The level goes back to 7, its value before the start, without computing the curves again.
    // The curves of level -30 are then the only difference from the reference, and a painter that
    // used them before the start would change the picture.
    form->State.BandLevel = 7;
    form->PaintBox1->repaintNow();
    EXPECT_EQ(diagram(), unstarted);
}

TEST_F(BandDiagramTest, DepletionStripFollowsTheBandLevelBelowSevenTenthsOfAVolt)
{
    // Rows chosen where no band edge or Fermi dash crosses the strip; the junction line
    // covers columns 415 and 416.
    struct StripCase {
        const char* name;
        int bandLevel;
        int position;
        int row;
        std::vector<ColumnRun> greenRuns;
    };
    // The strip's outer columns move by two for each band level: the left one is 400 + 2 * level,
    // the right one 431 - 2 * level. Level -30 gives 340 and 491, level 7 gives 414 and 417. The
    // first and fourth cases share level 7 and differ only in position: at position 0 a narrow
    // rest of the strip is expected, at position 7 none.
    const StripCase cases[] = {
        {"just after START", 7, 0, 60, {{414, 414}, {417, 417}}},
        {"equilibrium", 0, 0, 60, {{400, 414}, {417, 431}}},
        {"-3.0 V", -30, -30, 10, {{340, 414}, {417, 491}}},
        {"+0.7 V", 7, 7, 60, {}},
        {"+0.8 V", 8, 8, 60, {}},
    };
    for (const StripCase& c : cases) {
        SCOPED_TRACE(c.name);
        showJunction(c.bandLevel, c.position);
        const QImage image = diagram();
        EXPECT_EQ(runsInRow(image, c.row, MoneyGreen), c.greenRuns);
        // With no runs there are no outer columns to probe, and front() and back() must not be
        // called on an empty vector. A second row near the bottom is searched instead.
        if (c.greenRuns.empty()) {
            EXPECT_EQ(runsInRow(image, 300, MoneyGreen), std::vector<ColumnRun>{});
            continue;
        }
        // The outermost columns show the strip's height, rows 2 to 317, at both ends of its width.
        for (const int x : {c.greenRuns.front().first, c.greenRuns.back().second}) {
            expectProbes(image, {
                {"above the strip", x, 1, White},
                {"top row of the strip", x, 2, MoneyGreen},
                {"bottom row of the strip", x, 317, MoneyGreen},
                {"below the strip", x, 318, White},
            });
        }
    }
}

TEST_F(BandDiagramTest, BandEdgesAreThickLinesThroughTheTables)
{
    // Columns where the band edges run flat and no carrier, ion or title covers them.
    struct EdgeCase {
        const char* name;
        int bandLevel;
        int position;
        int x;
        int conductionY;
        int valenceY;
    };
    // The valence edge lies 100 rows below the conduction edge in every case, and for one level
    // the conduction rows of the two sides add up to 220: 90 and 130 at level 0, 2 and 218 at
    // level -30. The extreme rows still leave space for the white probes, since 2 - 2 is row 0 and
    // 318 + 2 is row 320, the last one.
    constexpr EdgeCase cases[] = {
        {"flat just after START, P side", 7, 0, 200, 110, 210},
        {"flat just after START, N side", 7, 0, 600, 110, 210},
        {"next to the junction just after START", 7, 0, 419, 110, 210},
        {"equilibrium, P side", 0, 0, 50, 90, 190},
        {"equilibrium, N side", 0, 0, 715, 130, 230},
        {"equilibrium, last segment", 0, 0, 830, 130, 230},
        {"-3.0 V, P side", -30, -30, 20, 2, 102},
        {"-3.0 V, N side", -30, -30, 815, 218, 318},
        {"+0.8 V, P side", 8, 8, 50, 113, 213},
        {"+0.8 V, N side", 8, 8, 715, 107, 207},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        showJunction(c.bandLevel, c.position);
        const QImage image = diagram();
        for (const int y : {c.conductionY, c.valenceY}) {
            expectProbes(image, {
                {"above the edge", c.x, y - 2, White},
                {"edge, top row", c.x, y - 1, Black},
                {"edge, middle row", c.x, y, Black},
                {"edge, bottom row", c.x, y + 1, Black},
                {"below the edge", c.x, y + 2, White},
            });
        }
    }
}

// Both ends of the dashed line are checked, because a dash pattern shifted by one sample would
// swap dashes and gaps. The first dash runs from sample 1 to 2 and the last from 99 to 100;
// columns 21 and 819 lie in the gaps next to them.
TEST_F(BandDiagramTest, FermiLevelIsDashedFromSampleOneToSampleHundred)
{
    showJunction(7, 0);
    expectProbes(diagram(), {
        {"sample 0 is not drawn", 4, 180, White},
        {"first dash from sample 1", 9, 180, Black},
        {"first dash to sample 2", 17, 179, Black},
        {"above the first dash", 13, 178, White},
        {"below the first dash", 13, 181, White},
        {"gap after the first dash", 21, 180, White},
        {"gap before the last dash", 819, 140, White},
        {"last dash from sample 99", 823, 140, Black},
        {"last dash to sample 100", 831, 139, Black},
    });

    // The same window now goes to level 0, where the line is flat at row 160, halfway between 180
    // and 140. The white probes at the two old heights fail if the earlier dashes survive the
    // repaint.
    showJunction(0, 0);
    expectProbes(diagram(), {
        {"first dash on the flat Fermi level", 13, 159, Black},
        {"first dash on the flat Fermi level", 13, 160, Black},
        {"nothing left at the P-side height", 13, 180, White},
        {"last dash on the flat Fermi level", 827, 160, Black},
        {"nothing left at the N-side height", 827, 140, White},
    });
}

// Rows 0 and 320 lie outside the strip, which covers rows 2 to 317, so the columns beside the line
// must be white there.
TEST_F(BandDiagramTest, JunctionLineSpansTheWholeHeight)
{
    showJunction(7, 0);
    expectProbes(diagram(), {
        {"junction line, top", 415, 0, Black},
        {"junction line, top", 416, 0, Black},
        {"junction line, bottom", 415, 320, Black},
        {"junction line, bottom", 416, 320, Black},
        {"left of the line above the strip", 414, 0, White},
        {"right of the line below the strip", 417, 320, White},
    });
}
