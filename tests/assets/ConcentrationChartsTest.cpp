/*
 * Fetches chart bitmaps through picture() and compares their pixels with positions written down as
 * tables. charts() ties a name to a picture key, a rectangle in the window and the columns of the
 * dotted lines; Chart::at() turns plot coordinates into bitmap coordinates, so one set of numbers
 * serves bitmaps with different margins. The window tests first paste a bitmap into a window-sized
 * image with inWindow(). The drawing language is shared state: tests that switch it set Czech
 * again before they end, because the others read charts without choosing a language.
 */
#include "assets/Pictures.h"
#include "translations/Language.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Pixel checks of the seven concentration charts. Chart positions (u, v) are
// counted from the top-left corner of the plot frame; the tests find that
// corner from where the window places each component.

namespace {

// qRgb() sets alpha to 255, so a comparison with one of these holds only for an opaque pixel of
// exactly that colour. A blended edge pixel matches none of them.
constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb Blue = qRgb(0, 0, 255);
constexpr QRgb Red = qRgb(255, 0, 0);

// Every chart's frame corner falls on this window point (Image66's on the
// point 2 px further left).
constexpr QPoint FrameCornerInWindow(628, 396);
// Something that stays on the same window pixel therefore has a u larger by 2 in this chart:
// window x 822 is u 194 from the common corner and u 196 from this one.
constexpr QPoint SeparatedFrameCornerInWindow(626, 396);

// One row of the chart table. The separated flag selects the frame corner here, and in the tests
// also the right edge of the frame, which is u 246 instead of 240.
struct Chart {
    const char* name;
    PictureKey key;
    QRect component; // in window coordinates
    // Kept in ascending order, because a test compares this list with columns gathered from left
    // to right.
    std::vector<int> dottedColumns;
    bool separated;

    QPoint cornerInWindow() const { return separated ? SeparatedFrameCornerInWindow : FrameCornerInWindow; }
    // For Image59 this is (628, 396) - (578, 375) = (50, 21), so at(0, 0) reads bitmap pixel (50,
    // 21) and at(-44, -17) reads (6, 4). Negative chart positions are valid as long as they stay
    // within the bitmap's margin.
    QPoint cornerInBitmap() const { return cornerInWindow() - component.topLeft(); }
    // Asks picture() anew on each call, and at() goes through here too, so the pixels follow the
    // language in force at that moment. A test that compares two languages has to keep the
    // returned images.
    QImage image() const { return picture(key); }
    QRgb at(int u, int v) const { return image().pixel(cornerInBitmap() + QPoint(u, v)); }
};

const std::vector<Chart>& charts()
{
    // Filled on the first call and constant afterwards, so the references and spans that chart()
    // and afterContactCharts() hand out stay valid through all the tests.
    static const std::vector<Chart> all = {
        {"Image59", PictureKey::ConcentrationPictureSmallBias, QRect(578, 375, 301, 209), {113, 127}, false},
        {"Image60", PictureKey::ConcentrationPictureReverse1, QRect(581, 377, 301, 209), {111, 129}, false},
        {"Image61", PictureKey::ConcentrationPictureReverse2, QRect(580, 376, 301, 209), {109, 131}, false},
        {"Image62", PictureKey::ConcentrationPictureReverse3, QRect(580, 373, 301, 215), {107, 133}, false},
        {"Image63", PictureKey::ConcentrationPictureForward1, QRect(578, 375, 301, 209), {117, 124}, false},
        {"Image64", PictureKey::ConcentrationPictureForward2, QRect(580, 374, 301, 215), {120}, false},
        {"Image66", PictureKey::ConcentrationPictureSeparated, QRect(580, 372, 301, 215), {119, 126}, true},
    };
    return all;
}

// By a view: a std::string made for the call would be a temporary that
// GCC's -Wdangling-reference takes the returned chart for referring to.
const Chart& chart(std::string_view name)
{
    const auto& all = charts();
    // The name has to be one from the table, since the search result is dereferenced as it is.
    return *std::find_if(all.begin(), all.end(), [&](const Chart& c) { return name == c.name; });
}

std::span<const Chart> afterContactCharts()
{
    // Relies on the order of the table: the six unseparated charts come first and Image66 is last.
    // A new row has to keep that order, or this count has to change with it.
    return std::span<const Chart>(charts()).first(6);
}

bool isDotRow(int v)
{
    // Gives rows 1, 4, 7 and so on up to 166, which is 56 dots because (166 - 1) / 3 = 55. Rows 0
    // and 167 are the frame lines and do not count as dots.
    return v >= 1 && v <= 166 && (v - 1) % 3 == 0;
}

bool isDotted(const Chart& c, int u)
{
    return std::find(c.dottedColumns.begin(), c.dottedColumns.end(), u) != c.dottedColumns.end();
}

// What the window shows where the chart's component lies: the bitmap cut to
// the component, over a background colour that no chart uses.
QImage inWindow(const Chart& c, QSize windowSize = QSize(911, 649))
{
    QImage window(windowSize, QImage::Format_RGB32);
    window.fill(qRgb(12, 34, 56));
    QPainter painter(&window);
    // The clip is in window coordinates and the bitmap is drawn unscaled from the component's
    // corner, so whatever exceeds the component's width or height is lost and the background
    // colour stays around it.
    painter.setClipRect(c.component);
    painter.drawImage(c.component.topLeft(), c.image());
    return window;
}

// ---------------------------------------------------------------- curves

enum class Carrier { Holes, Electrons };

// Rows top to bottom, both included, that one curve covers in column u. The chart is held by name
// and looked up only when the test runs.
struct CurveRows {
    std::string chart;
    Carrier carrier;
    int u;
    int top;
    int bottom;
};

std::string caseName(const CurveRows& row)
{
    // Yields names such as Image59Holes_u104. GoogleTest needs them unique within one
    // instantiation, so a list may name the same chart, carrier and column only once; the two
    // lists are instantiated separately and may overlap.
    return row.chart + (row.carrier == Carrier::Holes ? "Holes" : "Electrons") + "_u" + std::to_string(row.u);
}

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of CurveRows. A failing case then shows its rows instead of a dump of bytes.
void PrintTo(const CurveRows& row, std::ostream* os)
{
    *os << caseName(row) << " rows " << row.top << "-" << row.bottom;
}

// A table of rows per column, one cell per chart and carrier; a cell of
// {0, 0} has no stated rows.
struct Span {
    int top;
    int bottom;
};

struct TableColumn {
    const char* chart;
    Carrier carrier;
};

// The cells follow the order of the column headings: cells[i] belongs to columns[i]. Both arrays
// share N, so a table with more or fewer headings than cells per row does not compile.
template <std::size_t N>
struct TableRow {
    int u;
    Span cells[N];
};

template <std::size_t N>
void addTable(std::vector<CurveRows>& rows, const TableColumn (&columns)[N], std::span<const TableRow<N>> table)
{
    // Turns the table into single cases, row by row. The bottom row alone decides whether a cell
    // is used, which is enough because a real span starts at row 32 or below. The heading pair
    // supplies chart and carrier, so {34, 35} under the first heading at u 104 becomes the holes
    // of Image59 in rows 34 to 35.
    for (const TableRow<N>& row : table)
        for (std::size_t i = 0; i < N; ++i)
            if (row.cells[i].bottom > 0)
                rows.push_back({columns[i].chart, columns[i].carrier, row.u, row.cells[i].top, row.cells[i].bottom});
}

std::vector<CurveRows> anchorRows()
{
    std::vector<CurveRows> rows;

    constexpr TableColumn nearColumnsA[] = {{"Image59", Carrier::Holes}, {"Image59", Carrier::Electrons},
                                            {"Image60", Carrier::Holes}, {"Image60", Carrier::Electrons},
                                            {"Image61", Carrier::Holes}, {"Image61", Carrier::Electrons}};
    // Columns around the middle of the plot, where the curves change level. The holes of Image59,
    // for example, go from rows 34-35 at u 110 through 59-83 at u 120 to 109-110 at u 130.
    constexpr TableRow<6> nearA[] = {
        {104, {{34, 35}, {109, 110}, {34, 35}, {109, 110}, {35, 36}, {110, 111}}},
        {110, {{34, 35}, {109, 110}, {34, 35}, {110, 111}, {35, 37}, {113, 115}}},
        {115, {{36, 39}, {99, 107}, {36, 39}, {112, 116}, {43, 52}, {120, 124}}},
        {120, {{59, 83}, {63, 77}, {59, 77}, {78, 90}, {85, 98}, {71, 84}}},
        {125, {{102, 107}, {37, 43}, {112, 116}, {37, 43}, {120, 124}, {43, 51}}},
        {130, {{109, 110}, {34, 35}, {110, 111}, {34, 35}, {113, 115}, {36, 37}}},
        {140, {{109, 110}, {34, 35}, {109, 110}, {34, 35}, {109, 110}, {35, 36}}},
    };
    // The size is spelled out because a plain array does not match a std::span parameter while N
    // is still being deduced; with N given, the array converts.
    addTable<6>(rows, nearColumnsA, nearA);

    constexpr TableColumn nearColumnsB[] = {{"Image62", Carrier::Holes}, {"Image62", Carrier::Electrons},
                                            {"Image63", Carrier::Holes}, {"Image63", Carrier::Electrons},
                                            {"Image64", Carrier::Holes}, {"Image64", Carrier::Electrons}};
    // The one empty cell is the holes of Image64 at u 120. That column lies within u 118 to 122,
    // where CurvesAreUnbrokenAcrossThePlot lets this curve vanish behind the electrons.
    constexpr TableRow<6> nearB[] = {
        {104, {{39, 40}, {115, 116}, {34, 35}, {109, 110}, {34, 35}, {40, 41}}},
        {110, {{45, 49}, {121, 126}, {34, 35}, {108, 110}, {34, 35}, {39, 40}}},
        {115, {{62, 72}, {125, 138}, {34, 36}, {97, 104}, {35, 37}, {38, 39}}},
        {120, {{85, 89}, {90, 101}, {40, 47}, {48, 63}, {0, 0}, {37, 38}}},
        {125, {{125, 138}, {62, 72}, {91, 101}, {34, 36}, {38, 40}, {35, 37}}},
        {130, {{121, 126}, {45, 49}, {108, 109}, {34, 35}, {39, 40}, {34, 35}}},
        {140, {{115, 116}, {37, 39}, {109, 110}, {34, 35}, {40, 42}, {34, 35}}},
    };
    addTable<6>(rows, nearColumnsB, nearB);

    constexpr TableColumn farColumns[] = {{"Image62", Carrier::Holes}, {"Image62", Carrier::Electrons},
                                          {"Image64", Carrier::Holes}, {"Image64", Carrier::Electrons}};
    // Columns towards the edges, for the two charts whose curves still change there. A steep
    // stretch shows as a tall span: the electrons of Image64 fill rows 80 to 127 at u 1 but only
    // 49 to 60 at u 4.
    constexpr TableRow<4> far[] = {
        {1, {{34, 35}, {109, 110}, {34, 35}, {80, 127}}},
        {4, {{34, 35}, {109, 110}, {34, 35}, {49, 60}}},
        {30, {{34, 35}, {111, 112}, {34, 35}, {44, 45}}},
        {100, {{37, 39}, {115, 116}, {34, 35}, {40, 42}}},
        {150, {{114, 115}, {36, 37}, {41, 42}, {34, 35}}},
        {210, {{111, 112}, {34, 35}, {44, 45}, {34, 35}}},
        {238, {{109, 110}, {34, 35}, {61, 110}, {34, 35}}},
    };
    addTable<4>(rows, farColumns, far);
    return rows;
}

// Rows that the description of each curve names outside the anchor tables.
std::vector<CurveRows> describedRows()
{
    // Image66 has its curve rows only here. Its columns 119 and 126 are also dotted, and rows 34
    // and 109 are dot rows, so those cases depend on the allowance for dots in
    // CoversExactlyItsRows.
    return {
        {"Image59", Carrier::Holes, 1, 34, 35},
        {"Image59", Carrier::Electrons, 239, 34, 35},
        {"Image60", Carrier::Electrons, 108, 109, 110},
        {"Image60", Carrier::Holes, 132, 109, 110},
        {"Image61", Carrier::Electrons, 102, 109, 110},
        {"Image61", Carrier::Holes, 97, 35, 36},
        {"Image61", Carrier::Holes, 109, 35, 36},
        {"Image61", Carrier::Electrons, 143, 35, 36},
        {"Image61", Carrier::Holes, 138, 109, 110},
        {"Image62", Carrier::Electrons, 15, 109, 110},
        {"Image62", Carrier::Electrons, 91, 115, 116},
        {"Image62", Carrier::Electrons, 105, 115, 116},
        {"Image62", Carrier::Holes, 56, 34, 35},
        {"Image62", Carrier::Holes, 105, 39, 40},
        {"Image63", Carrier::Electrons, 109, 109, 110},
        {"Image63", Carrier::Electrons, 126, 34, 35},
        {"Image63", Carrier::Holes, 114, 34, 35},
        {"Image63", Carrier::Holes, 132, 109, 110},
        {"Image64", Carrier::Electrons, 8, 45, 46},
        {"Image64", Carrier::Electrons, 118, 38, 39},
        {"Image64", Carrier::Electrons, 128, 34, 35},
        {"Image64", Carrier::Holes, 113, 34, 35},
        {"Image64", Carrier::Holes, 213, 45, 46},
        {"Image64", Carrier::Holes, 232, 45, 46},
        {"Image64", Carrier::Holes, 239, 109, 110},
        {"Image66", Carrier::Holes, 1, 34, 35},
        {"Image66", Carrier::Holes, 119, 34, 35},
        {"Image66", Carrier::Holes, 126, 109, 110},
        {"Image66", Carrier::Holes, 245, 109, 110},
        {"Image66", Carrier::Electrons, 1, 109, 110},
        {"Image66", Carrier::Electrons, 119, 109, 110},
        {"Image66", Carrier::Electrons, 126, 34, 35},
        {"Image66", Carrier::Electrons, 245, 34, 35},
    };
}

// The curve labels lie above row 32, so from there down a curve's colour
// belongs to the curve alone.
constexpr int FirstCurveRow = 32;
// The last row above the bottom frame line, which is row 167.
constexpr int LastCurveRow = 166;

class CurveColumn : public testing::TestWithParam<CurveRows> {};

// The curve covers exactly the stated rows of its column; a stated row may
// show the other curve drawn over it, or a dot of a dotted line.
TEST_P(CurveColumn, CoversExactlyItsRows)
{
    const CurveRows& row = GetParam();
    const Chart& c = chart(row.chart);
    const QRgb own = row.carrier == Carrier::Holes ? Blue : Red;
    const QRgb other = row.carrier == Carrier::Holes ? Red : Blue;
    for (int v = FirstCurveRow; v <= LastCurveRow; ++v) {
        const QRgb pixel = c.at(row.u, v);
        // Outside the span only the curve's own colour is forbidden. White, the other curve and
        // dots are all normal there.
        if (v < row.top || v > row.bottom) {
            EXPECT_NE(pixel, own) << "row " << v << " lies outside the curve";
            continue;
        }
        // In column 120 of Image64 the electrons cover rows 37 and 38. Row 37 is a dot row, since
        // (37 - 1) % 3 = 0, so black is accepted there, while black in row 38 would fail.
        const bool coveredByDot = isDotted(c, row.u) && isDotRow(v) && pixel == Black;
        EXPECT_TRUE(pixel == own || pixel == other || coveredByDot) << "row " << v;
    }
}

INSTANTIATE_TEST_SUITE_P(AnchorTables, CurveColumn, testing::ValuesIn(anchorRows()),
                         [](const auto& info) { return caseName(info.param); });
INSTANTIATE_TEST_SUITE_P(DescribedShapes, CurveColumn, testing::ValuesIn(describedRows()),
                         [](const auto& info) { return caseName(info.param); });

// The deepest point of a dip, or of a plunge at the edge of the sample: the
// lowest row the curve reaches in the whole chart, and the columns where it
// reaches it.
TEST(ConcentrationCurves, DeepestPointsOfDipsAndEdges)
{
    struct Row {
        const char* chart;
        Carrier carrier;
        int lowestRow;
        int firstU;
        int lastU;
    };
    // The values agree with the tables above where both name a column: the electrons of Image64
    // reach row 127 at u 1, and its holes reach row 110 at u 238.
    const Row rows[] = {
        {"Image61", Carrier::Electrons, 125, 116, 117},
        {"Image61", Carrier::Holes, 125, 123, 124},
        {"Image62", Carrier::Electrons, 138, 114, 115},
        {"Image64", Carrier::Electrons, 127, 1, 1},
        {"Image64", Carrier::Holes, 110, 238, 239},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.chart);
        const Chart& c = chart(row.chart);
        const QRgb colour = row.carrier == Carrier::Holes ? Blue : Red;
        // Rows count downwards, so the lowest point has the largest v. Starting at -1 makes the
        // first coloured pixel the deepest so far.
        int lowest = -1;
        std::vector<int> columns;
        for (int u = 1; u <= 239; ++u)
            for (int v = FirstCurveRow; v <= LastCurveRow; ++v)
                if (c.at(u, v) == colour) {
                    // A deeper row makes the columns gathered so far obsolete. For the electrons
                    // of Image61, column 115 reaches row 124, column 116 reaches 125 and clears
                    // the list, and column 117 equals 125 and is added, which leaves 116 and 117.
                    if (v > lowest)
                        columns.clear();
                    // Within one column v only grows, so a row equal to the deepest can come up
                    // just once and no column is listed twice.
                    if (v >= lowest) {
                        lowest = v;
                        columns.push_back(u);
                    }
                }
        EXPECT_EQ(lowest, row.lowestRow);
        std::vector<int> expected;
        for (int u = row.firstU; u <= row.lastU; ++u)
            expected.push_back(u);
        EXPECT_EQ(columns, expected);
    }
}

// The curves are unbroken lines that span the plot from u = 1 to u = 239:
// between neighbouring columns a curve leaves no gap, except where the other
// curve is drawn over it. The hole curve of Image64 disappears only where it
// meets the electron curve.
TEST(ConcentrationCurves, CurvesAreUnbrokenAcrossThePlot)
{
    // First and last row in which a column shows the curve's colour. A top of -1 means that the
    // column shows none of it.
    struct Band {
        int top = -1;
        int bottom = -1;
    };
    for (const Chart& c : afterContactCharts()) {
        SCOPED_TRACE(c.name);
        for (const auto& colours : {std::pair{Blue, Red}, std::pair{Red, Blue}}) {
            // Named copies, not structured bindings: Clang 14 cannot capture those.
            const auto own = colours.first;
            const auto other = colours.second;
            SCOPED_TRACE(own == Blue ? "holes" : "electrons");
            const auto bandAt = [&](int u) {
                Band band;
                for (int v = FirstCurveRow; v <= LastCurveRow; ++v)
                    if (c.at(u, v) == own) {
                        band.top = band.top < 0 ? v : band.top;
                        band.bottom = v;
                    }
                return band;
            };
            // Columns 0 and 240 are the frame's side lines, and neither curve may be drawn over
            // them.
            EXPECT_EQ(bandAt(0).top, -1);
            EXPECT_EQ(bandAt(240).top, -1);
            Band previous;
            for (int u = 1; u <= 239; ++u) {
                const Band band = bandAt(u);
                if (band.top < 0) {
                    // Only the hole curve may vanish, because in these five columns the electron
                    // curve lies over it. The electron curve has to be visible in each column.
                    const bool meeting = c.key == PictureKey::ConcentrationPictureForward2 && own == Blue
                        && u >= 118 && u <= 122;
                    EXPECT_TRUE(meeting) << "no curve at u " << u;
                    // The previous band is left as it is, so after such a stretch the next visible
                    // column is compared with the last one before it.
                    continue;
                }
                if (previous.top >= 0) {
                    // Works for rising and falling curves alike. Bands 34-35 and 40-42 give
                    // min(35, 42) + 1 = 36 and max(34, 40) - 1 = 39, so rows 36 to 39 must show
                    // the other curve. Bands that overlap or touch, such as 34-35 and 36-37, give
                    // 36 and 35, and the loop does not run.
                    const int gapTop = std::min(band.bottom, previous.bottom) + 1;
                    const int gapBottom = std::max(band.top, previous.top) - 1;
                    for (int v = gapTop; v <= gapBottom; ++v)
                        EXPECT_TRUE(c.at(u, v) == other || c.at(u - 1, v) == other) << "gap at u " << u << ", v " << v;
                }
                previous = band;
            }
        }
    }
}

// ---------------------------------------------------------------- frame

TEST(ConcentrationFrame, LinesAndTicksOfTheCommonFrame)
{
    // Major ticks are three pixels long, rows 168 to 170, and minor ones a single pixel in row
    // 168. The tests below also require white between the ticks, so an extra tick fails as well as
    // a missing one.
    const int majorTicks[] = {0, 60, 120, 180, 240};
    const int minorTicks[] = {30, 90, 150, 210};
    const int decadeTicks[] = {5, 45, 85, 125};
    for (const Chart& c : afterContactCharts()) {
        SCOPED_TRACE(c.name);
        for (int u = 0; u <= 240; ++u) {
            EXPECT_EQ(c.at(u, 0), Black) << "top at u " << u;
            EXPECT_EQ(c.at(u, 167), Black) << "bottom at u " << u;
            EXPECT_EQ(c.at(u, -1), White) << "no tick above u " << u;
        }
        EXPECT_EQ(c.at(-1, 167), Black);
        EXPECT_EQ(c.at(-2, 167), Black);
        EXPECT_EQ(c.at(-3, 167), White);
        for (int v = 0; v <= 167; ++v) {
            EXPECT_EQ(c.at(0, v), Black) << "left at v " << v;
            EXPECT_EQ(c.at(240, v), Black) << "right at v " << v;
            EXPECT_EQ(c.at(241, v), White) << "no tick right of v " << v;
            const bool tick = std::find(std::begin(decadeTicks), std::end(decadeTicks), v) != std::end(decadeTicks);
            // The bottom frame line runs on for two pixels to the left of the corner, so row 167
            // looks like one more tick.
            const QRgb expected = tick || v == 167 ? Black : White;
            EXPECT_EQ(c.at(-1, v), expected) << "left tick at v " << v;
            EXPECT_EQ(c.at(-2, v), expected) << "left tick at v " << v;
            EXPECT_EQ(c.at(-3, v), White) << "left tick at v " << v;
        }
        // Starts and ends three columns outside the frame, so that a tick beyond either corner is
        // noticed.
        for (int u = -3; u <= 243; ++u) {
            const bool major = std::find(std::begin(majorTicks), std::end(majorTicks), u) != std::end(majorTicks);
            const bool minor = std::find(std::begin(minorTicks), std::end(minorTicks), u) != std::end(minorTicks);
            EXPECT_EQ(c.at(u, 168), major || minor ? Black : White) << "u " << u;
            EXPECT_EQ(c.at(u, 169), major ? Black : White) << "u " << u;
            EXPECT_EQ(c.at(u, 170), major ? Black : White) << "u " << u;
            EXPECT_EQ(c.at(u, 171), White) << "u " << u;
        }
    }
}

TEST(ConcentrationFrame, SeparatedPiecesWithAGapBetween)
{
    const Chart& c = chart("Image66");
    // The common tick at 120 becomes two, one at the end of each piece. Ticks of the right piece
    // are the common ones moved by 6: 180 becomes 186 and 240 becomes 246.
    const int majorTicks[] = {0, 60, 119, 126, 186, 246};
    const int minorTicks[] = {30, 90, 156, 216};
    for (int u = -3; u <= 249; ++u) {
        // The left piece ends at u 119 and the right one starts at 126, which leaves the six
        // columns 120 to 125 empty. The facing edges are dotted lines, not solid sides, so only u
        // 0 and 246 are checked below as full black columns.
        const bool inPiece = (u >= 0 && u <= 119) || (u >= 126 && u <= 246);
        EXPECT_EQ(c.at(u, 0), inPiece ? Black : White) << "top at u " << u;
        EXPECT_EQ(c.at(u, 167), inPiece || u == -1 || u == -2 ? Black : White) << "bottom at u " << u;
        const bool major = std::find(std::begin(majorTicks), std::end(majorTicks), u) != std::end(majorTicks);
        const bool minor = std::find(std::begin(minorTicks), std::end(minorTicks), u) != std::end(minorTicks);
        EXPECT_EQ(c.at(u, 168), major || minor ? Black : White) << "u " << u;
        EXPECT_EQ(c.at(u, 170), major ? Black : White) << "u " << u;
    }
    for (int v = 0; v <= 167; ++v) {
        EXPECT_EQ(c.at(0, v), Black) << "left at v " << v;
        EXPECT_EQ(c.at(246, v), Black) << "right at v " << v;
        EXPECT_EQ(c.at(-1, v), v == 5 || v == 45 || v == 85 || v == 125 || v == 167 ? Black : White) << v;
    }
    for (int u = 120; u <= 125; ++u)
        for (int v = 0; v <= 171; ++v)
            EXPECT_EQ(c.at(u, v), White) << "gap at u " << u << ", v " << v;
}

// The dotted lines are the only black inside the plot: single dots on every
// third row from v = 1 to v = 166 in the stated columns, white or a curve
// between the dots.
TEST(ConcentrationFrame, DottedLinesStandInTheirColumnsOnly)
{
    for (const Chart& c : charts()) {
        SCOPED_TRACE(c.name);
        // The last column inside the right side line, which is itself solid black and would
        // otherwise be listed.
        const int lastColumn = c.separated ? 245 : 239;
        std::vector<int> blackColumns;
        for (int u = 1; u <= lastColumn; ++u) {
            bool black = false;
            for (int v = 1; v <= 166; ++v)
                black = black || c.at(u, v) == Black;
            if (black)
                blackColumns.push_back(u);
        }
        // Comparing the whole lists catches a missing line and also a stray black pixel in another
        // column, including the rows of the curve labels.
        EXPECT_EQ(blackColumns, c.dottedColumns);
        for (int u : c.dottedColumns)
            for (int v = 1; v <= 166; ++v)
                EXPECT_EQ(c.at(u, v) == Black, isDotRow(v)) << "u " << u << ", v " << v;
    }
}

// Inside the plot frame there is no anti-aliasing: only white, black and
// the two curve colours. Outside it the black texts add greys.
TEST(ConcentrationFrame, OnlyThePaletteColours)
{
    for (const Chart& c : charts()) {
        SCOPED_TRACE(c.name);
        // Binding the returned image to a const reference keeps it alive for the whole loop body,
        // so the pixel loops read one image instead of fetching it for each pixel.
        const QImage& image = c.image();
        // The size includes the frame lines: columns 0 to 240 make 241, columns 0 to 246 make 247,
        // and rows 0 to 167 make 168.
        const QRect plot(c.cornerInBitmap(), QSize(c.separated ? 247 : 241, 168));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                const bool plain = pixel == White || pixel == Black || pixel == Blue || pixel == Red;
                const bool grey = qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
                EXPECT_TRUE(plain || (grey && !plot.contains(x, y))) << "pixel " << x << ", " << y;
            }
    }
}

// ---------------------------------------------------------------- texts

struct TextBox {
    const char* name;
    QRect box; // (u, v), both corners included
    // Added to u for the separated chart. Texts that keep their window position need 2, because
    // that chart's corner is 2 px further left; the power-of-ten labels move with the corner and
    // need 0.
    int separatedShift;
};

std::vector<TextBox> blackTextBoxes()
{
    // QRect built from two points includes both, so box(-2, 173, 2, 180) is 5 px wide and 8 px
    // high.
    const auto box = [](int left, int top, int right, int bottom) { return QRect(QPoint(left, top), QPoint(right, bottom)); };
    return {
        {"base of 10^25", box(-24, 3, -14, 10), 0},
        {"exponent 25", box(-12, 0, -4, 6), 0},
        {"base of 10^20", box(-24, 43, -14, 50), 0},
        {"exponent 20", box(-12, 40, -4, 46), 0},
        {"base of 10^15", box(-23, 83, -13, 90), 0},
        {"exponent 15", box(-12, 80, -4, 86), 0},
        {"base of 10^10", box(-23, 123, -13, 130), 0},
        {"exponent 10", box(-12, 120, -4, 126), 0},
        {"label 0", box(-2, 173, 2, 180), 2},
        {"label 5", box(58, 173, 62, 180), 2},
        {"label 10", box(115, 173, 125, 180), 2},
        {"label 15", box(176, 173, 186, 180), 2},
        {"label 20", box(236, 173, 246, 180), 2},
        {"x/um", box(194, 176, 224, 187), 2},
        {"N/m^-3", box(-44, 59, -30, 91), 2},
        {"title", box(37, -17, 192, -6), 2},
    };
}

bool onFrameOrTick(const Chart& c, int u, int v)
{
    const int right = c.separated ? 246 : 240;
    // Starts at u -2 because row 167 continues past the corner as the lowest left tick.
    const bool frame = (v == 0 || v == 167) && u >= -2 && u <= right;
    const bool side = (u == 0 || u == right) && v >= 0 && v <= 167;
    const bool leftTick = (u == -1 || u == -2) && (v == 5 || v == 45 || v == 85 || v == 125);
    // Admits the full width of the three tick rows, wherever the ticks are. Their exact columns
    // are the business of the frame tests.
    const bool bottomTick = v >= 168 && v <= 170 && u >= 0 && u <= right;
    return frame || side || leftTick || bottomTick;
}

// Every black text fills its box: ink on each of the box's four edges, and
// no ink outside the plot but on the frame, the ticks and the text boxes.
TEST(ConcentrationTexts, BlackTextsFillTheirBoxes)
{
    for (const Chart& c : charts()) {
        SCOPED_TRACE(c.name);
        std::vector<QRect> boxes;
        for (const TextBox& text : blackTextBoxes()) {
            SCOPED_TRACE(text.name);
            const QRect box = text.box.translated(c.separated ? text.separatedShift : 0, 0);
            boxes.push_back(box);
            // One inked pixel per edge is enough, and any shade other than white counts, since
            // these texts have grey edges. Together the four flags show that the text is neither
            // smaller than its box nor moved away from an edge.
            bool top = false, bottom = false, left = false, right = false;
            for (int u = box.left(); u <= box.right(); ++u) {
                top = top || c.at(u, box.top()) != White;
                bottom = bottom || c.at(u, box.bottom()) != White;
            }
            for (int v = box.top(); v <= box.bottom(); ++v) {
                left = left || c.at(box.left(), v) != White;
                right = right || c.at(box.right(), v) != White;
            }
            EXPECT_TRUE(top && bottom && left && right)
                << "ink on edges: top " << top << " bottom " << bottom << " left " << left << " right " << right;
        }
        const int plotRight = c.separated ? 246 : 240;
        // The scanned area is the outline of all the boxes: -17 is the top of the title, 187 the
        // foot of "x/um", -44 the left edge of "N/m^-3", and 248 the right edge of label 20 at 246
        // plus the shift of 2.
        for (int v = -17; v <= 187; ++v)
            for (int u = -44; u <= 248; ++u) {
                const bool insidePlot = u > 0 && u < plotRight && v > 0 && v < 167;
                if (insidePlot || onFrameOrTick(c, u, v) || c.at(u, v) == White)
                    continue;
                const bool inBox = std::any_of(boxes.begin(), boxes.end(), [&](const QRect& b) { return b.contains(u, v); });
                EXPECT_TRUE(inBox) << "stray ink at u " << u << ", v " << v;
            }
    }
}

// The two curve labels, without anti-aliasing, each exactly fills its box, in either language.
TEST(ConcentrationTexts, CurveLabelsFillTheirBoxes)
{
    for (const Language language : {Language::Czech, Language::English}) {
        useLanguage(language);
        for (const Chart& c : charts()) {
            SCOPED_TRACE(std::string(language == Language::Czech ? "Czech " : "English ") + c.name);
            // The right piece starts 6 px later than the common middle, so the red label moves
            // from u 194 to u 200. The blue label keeps its distance from the left piece's corner
            // and needs no shift.
            const int electronShift = c.separated ? 6 : 0;
            const struct {
                QRgb colour;
                QRect box;
            } labels[] = {
                {Blue, QRect(QPoint(18, 20), QPoint(32, 31))},
                {Red, QRect(QPoint(194 + electronShift, 18), QPoint(206 + electronShift, 29))},
            };
            for (const auto& label : labels) {
                // Starts as a null rectangle, and uniting that with the first pixel gives just the
                // pixel. Each further one widens it, so the result is the outline of all the ink
                // in that colour. If the label is absent it stays null and the comparison fails.
                QRect ink;
                for (int v = 1; v < FirstCurveRow; ++v)
                    for (int u = 1; u <= 245; ++u)
                        if (c.at(u, v) == label.colour)
                            ink |= QRect(u, v, 1, 1);
                EXPECT_EQ(ink, label.box);
            }
        }
    }
    // The checks above are EXPECT, not ASSERT, so a failed one does not leave the test before the
    // language is restored.
    useLanguage(Language::Czech);
}

// ---------------------------------------------------------------- window

TEST(ConcentrationWindow, FrameCornerFallsOnItsWindowPoint)
{
    for (const Chart& c : charts()) {
        SCOPED_TRACE(c.name);
        const QImage window = inWindow(c);
        const QPoint corner = c.cornerInWindow();
        EXPECT_EQ(window.pixel(corner), Black);
        EXPECT_EQ(window.pixel(corner + QPoint(0, -1)), White);
        EXPECT_EQ(window.pixel(corner + QPoint(-1, 0)), White);
        EXPECT_EQ(window.pixel(corner + QPoint(0, 167)), Black);
        EXPECT_EQ(window.pixel(corner + QPoint(-2, 167)), Black);
        EXPECT_EQ(window.pixel(corner + QPoint(-3, 167)), White);
    }
}

// Swapping one after-contact chart for another changes nothing outside the
// plot: frame, ticks, labels and titles stay on the same window pixels.
TEST(ConcentrationWindow, AfterContactChartsShareEverythingButThePlot)
{
    // Stays within what the components show, so the background colour is not part of the
    // comparison: its last row is 396 + 187 = 583, and Image59 ends there too, at 375 + 209 - 1.
    const QRect drawn(FrameCornerInWindow + QPoint(-44, -17), FrameCornerInWindow + QPoint(246, 187));
    // The interior without the frame lines, so the frame itself is still compared.
    const QRect plot(FrameCornerInWindow + QPoint(1, 1), FrameCornerInWindow + QPoint(239, 166));
    const std::span<const Chart> all = afterContactCharts();
    const QImage reference = inWindow(all.front());
    for (const Chart& c : all.subspan(1)) {
        SCOPED_TRACE(c.name);
        const QImage window = inWindow(c);
        // Differing pixels are counted, which gives one failure per chart instead of one for each
        // pixel.
        int differences = 0;
        for (int y = drawn.top(); y <= drawn.bottom(); ++y)
            for (int x = drawn.left(); x <= drawn.right(); ++x)
                if (!plot.contains(x, y) && window.pixel(x, y) != reference.pixel(x, y))
                    ++differences;
        EXPECT_EQ(differences, 0);
    }
}

// Before contact the left piece with the concentration axis sits 2 px and the
// right piece with the electron label 4 px away from the common place; the
// title, the axis titles and the position labels do not move.
TEST(ConcentrationWindow, SeparatedChartKeepsTitlesInPlace)
{
    const QImage common = inWindow(chart("Image59"));
    const QImage separated = inWindow(chart("Image66"));
    const auto window = [](int left, int top, int right, int bottom) {
        return QRect(FrameCornerInWindow + QPoint(left, top), FrameCornerInWindow + QPoint(right, bottom));
    };
    const struct {
        const char* name;
        QRect region; // in window coordinates of the common chart
        // The shift follows from both corners. The electron label starts at u 194 in the common
        // chart, window x 822, and at u 200 in the separated one, 626 + 200 = 826, hence 4. Texts
        // tied to the left piece get -2.
        int shift;    // where the separated chart has it, relative to that
    } regions[] = {
        {"title", window(-44, -17, 246, -6), 0},
        {"position labels and title", window(-44, 172, 246, 187), 0},
        {"concentration title", window(-44, 59, -30, 91), 0},
        {"concentration labels", window(-26, 0, -4, 130), -2},
        {"hole label", window(18, 20, 32, 31), -2},
        {"electron label", window(194, 18, 206, 29), 4},
    };
    for (const auto& r : regions) {
        SCOPED_TRACE(r.name);
        int differences = 0;
        for (int y = r.region.top(); y <= r.region.bottom(); ++y)
            for (int x = r.region.left(); x <= r.region.right(); ++x)
                if (separated.pixel(x + r.shift, y) != common.pixel(x, y))
                    ++differences;
        EXPECT_EQ(differences, 0);
    }
}

// A bitmap larger than its component loses only blank margin; the foot of
// "x/um" lies on the last row that Image59 and Image63 show.
TEST(ConcentrationWindow, ComponentsCutOnlyBlankMargin)
{
    for (const Chart& c : charts()) {
        SCOPED_TRACE(c.name);
        const QImage& image = c.image();
        // Stays -1 for an entirely white bitmap, which then fails the comparison after the loops.
        int lastInkRow = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) == White)
                    continue;
                lastInkRow = std::max(lastInkRow, y);
                EXPECT_TRUE(x < c.component.width() && y < c.component.height()) << "ink cut off at " << x << ", " << y;
            }
        // Row 187 is the foot of the lowest text, so nothing may be drawn beneath it. For Image59
        // that is bitmap row 21 + 187 = 208, the last of the component's 209 rows.
        EXPECT_EQ(lastInkRow, c.cornerInBitmap().y() + 187);
        if (c.key == PictureKey::ConcentrationPictureSmallBias || c.key == PictureKey::ConcentrationPictureForward1) {
            EXPECT_EQ(lastInkRow, c.component.height() - 1);
        }
    }
}

} // namespace

// The English charts differ from the Czech ones only in the title, which stands over the frame at
// the height of the Czech title and centred where it is, and in the holes' label: N_h, not N_d,
// which an English reader takes for the donors.
TEST(ConcentrationTexts, EnglishTitleTakesTheCzechTitlesPlaceAndTheHolesAreNotDonors)
{
    // Holds its own image and measurements, so the Czech result survives the switch to English.
    struct Drawn {
        QImage image;
        QRect titleInk; // (u, v): the ink above the frame
    };
    const auto drawnIn = [](Language language, const Chart& c) {
        useLanguage(language);
        Drawn drawn{c.image(), QRect()};
        // Covers the full width of the bitmap from its top row down to v -1. Stopping there leaves
        // out the exponent of 10^25, whose box begins at row 0, so that the title is the only text
        // measured.
        for (int v = -c.cornerInBitmap().y(); v < 0; ++v)
            for (int u = -c.cornerInBitmap().x(); u < drawn.image.width() - c.cornerInBitmap().x(); ++u)
                if (c.at(u, v) != White)
                    drawn.titleInk |= QRect(u, v, 1, 1);
        return drawn;
    };
    for (const Chart& c : charts()) {
        SCOPED_TRACE(c.name);
        const Drawn czech = drawnIn(Language::Czech, c);
        const Drawn english = drawnIn(Language::English, c);
        // Both drawings are stored by now and nothing below fetches a chart again, so the language
        // can go back before the checks.
        useLanguage(Language::Czech);

        const int frameRight = c.separated ? 246 : 240;
        EXPECT_GE(english.titleInk.left(), 0) << "the title juts out left of the frame";
        EXPECT_LE(english.titleInk.right(), frameRight) << "the title juts out right of the frame";
        // QRect::center() rounds to whole pixels, hence the tolerance. The Czech title box from 37
        // to 192 has its centre at 114, so 113 to 115 pass for the English title.
        EXPECT_NEAR(english.titleInk.center().x(), czech.titleInk.center().x(), 1);
        EXPECT_GE(english.titleInk.top(), czech.titleInk.top());
        EXPECT_NEAR(english.titleInk.bottom(), czech.titleInk.bottom(), 1);

        // The bitmap row just above the frame. The loop below sorts each differing pixel by place:
        // down to this row it counts for the title, inside the box for the holes' label, and
        // elsewhere it counts as an unwanted change.
        const int titleBottom = c.cornerInBitmap().y() - 1;
        const QRect holeLabel = QRect(QPoint(18, 20), QPoint(32, 31)).translated(c.cornerInBitmap());
        int titleDifferences = 0;
        int labelDifferences = 0;
        int otherDifferences = 0;
        // The bounds come from the Czech image but are used for both, so the two drawings need the
        // same size.
        for (int y = 0; y < czech.image.height(); ++y)
            for (int x = 0; x < czech.image.width(); ++x)
                if (czech.image.pixel(x, y) != english.image.pixel(x, y))
                    ++(y <= titleBottom                  ? titleDifferences
                       : holeLabel.contains(x, y)        ? labelDifferences
                                                         : otherDifferences);
        EXPECT_GT(titleDifferences, 0) << "the title is not translated";
        EXPECT_GT(labelDifferences, 0) << "the holes' label is N_d, as the donors' concentration";
        EXPECT_EQ(otherDifferences, 0);
    }
}
