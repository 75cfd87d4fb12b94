#include "assets/PictureDrawing.h"
#include "assets/Text.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

// The diode's current-voltage characteristic, black on white. The axes cross
// at pixel (139, 104); voltage runs 120 px per volt to the right and 30 px
// per volt to the left, current 32 px per 10 mA upwards and 20 px per 10 pA
// downwards.

namespace {

// A filled rectangle given by its first and last column and row.
struct Block {
    int left, top, right, bottom;
};

// Axes 3 px thick whose outer lines stop one pixel short of the middle
// line's ends, which rounds them off; then the 2-px ticks.
constexpr Block AxisAndTickBlocks[] = {
    {0, 104, 276, 104}, // voltage axis
    {1, 103, 275, 105},
    {139, 4, 139, 205}, // current axis
    {138, 5, 140, 204},
    {163, 106, 163, 107}, // 0.2, 0.4, 0.6 and 0.8 V
    {188, 106, 188, 107},
    {212, 106, 212, 107},
    {235, 106, 235, 107},
    {108, 101, 108, 102}, // -1, -2 and -3 V
    {78, 101, 78, 102},
    {48, 101, 48, 102},
    {136, 88, 137, 88}, // 5 to 25 mA
    {136, 72, 137, 72},
    {136, 56, 137, 56},
    {136, 40, 137, 40},
    {136, 24, 137, 24},
    {136, 124, 137, 124}, // -10 and -20 pA
    {136, 144, 137, 144},
};

void fillBlock(PictureCanvas& canvas, const Block& block)
{
    canvas.fillCells(block.left, block.top, block.right, block.bottom, Black);
}

// The characteristic: every pixel whose centre lies within 1 px of this
// centre line, a line 2 px wide with round ends. Pixel centres have integer
// coordinates; at another ratio, every device pixel whose centre lies
// within 1 design pixel of the line. The reverse branch runs on rows 112-113 (about -4 pA) and bends
// up into the origin; the forward branch runs on row 102 above the voltage
// axis to about 0.63 V, turns at a knee over columns 213-219 and rises
// through (223, 86) at 0.7 V and (235, 44) at 0.8 V to its end at row 10.
struct CurvePoint {
    double x, y;
};

constexpr CurvePoint CurvePoints[] = {
    {11, 112.5},     {126, 112.5},     {127.25, 112.25}, {131.75, 110.75}, {132.75, 110.25},
    {136.5, 107},    {137, 104.25},    {139, 102.5},     {211.25, 102.5},  {217.25, 100.5},
    {219.5, 98},     {221.25, 93},     {223.5, 86},      {235, 45},        {243.5, 10.5},
};
constexpr double CurveHalfWidth = 1.0;

double distanceToSegment(double x, double y, const CurvePoint& a, const CurvePoint& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - a.x - t * dx, y - a.y - t * dy);
}

void drawCurve(PictureCanvas& canvas)
{
    QImage& image = canvas.image();
    for (std::size_t i = 0; i + 1 < std::size(CurvePoints); ++i) {
        const CurvePoint& a = CurvePoints[i];
        const CurvePoint& b = CurvePoints[i + 1];
        const int left = static_cast<int>(std::floor(canvas.deviceOf(std::min(a.x, b.x) - CurveHalfWidth)));
        const int right = static_cast<int>(std::ceil(canvas.deviceOf(std::max(a.x, b.x) + CurveHalfWidth)));
        const int top = static_cast<int>(std::floor(canvas.deviceOf(std::min(a.y, b.y) - CurveHalfWidth)));
        const int bottom = static_cast<int>(std::ceil(canvas.deviceOf(std::max(a.y, b.y) + CurveHalfWidth)));
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                if (distanceToSegment(canvas.designOf(x), canvas.designOf(y), a, b) <= CurveHalfWidth)
                    image.setPixel(x, y, Black);
    }
}

// Texts. Tick labels are bold digits 8 px tall, slightly condensed to fit
// their places; the axis titles are plain with a cap height of 10 px and an
// italic quantity letter. A label is made of pieces, each cut to the columns
// of its ink and set beside the previous one on one baseline, which places
// decimal points and digits exactly. At another ratio the pieces stand where
// they stand at ratio 1, each pen on the nearest device pixel, and their
// glyphs are set at the device's resolution.
enum class Style { TickDigits, Title, TitleQuantity };

constexpr int TickDigitPixelSize = 11;
constexpr int TickDigitStretch = 85;
constexpr int TitlePixelSize = 14;

QFont fontOf(Style style)
{
    QFont font = pictureFont();
    if (style == Style::TickDigits) {
        font.setPixelSize(TickDigitPixelSize);
        font.setStretch(TickDigitStretch);
        font.setBold(true);
    } else {
        font.setPixelSize(TitlePixelSize);
        font.setItalic(style == Style::TitleQuantity);
    }
    return font;
}

// Columns between the ink of two pieces: the slanted quantity letter needs
// one more to stay clear of the slash.
int gapAfter(Style style)
{
    return style == Style::TitleQuantity ? 2 : 1;
}

// Where a label stands: the row just below its digits or capitals, and the
// column at which its ink starts, ends, or the centre of one piece lies.
enum class Anchor { InkStart, InkEnd, PieceCentre };

struct Piece {
    const char* text;
    Style style;
};

struct Label {
    std::vector<Piece> pieces;
    Anchor anchor;
    int column;
    int baseline;
    std::size_t anchorPiece = 0;
};

void drawLabel(QPainter& painter, const Label& label, qreal ratio)
{
    std::vector<Ink> pieces;
    std::vector<Ink> shown;
    for (const Piece& piece : label.pieces) {
        const GlyphRun run = {QString::fromUtf8(piece.text), fontOf(piece.style), Black, QPoint(0, 0)};
        pieces.push_back(inkOf({run}));
        shown.push_back(ratio == 1 ? pieces.back() : inkOf({run}, ratio));
    }

    std::vector<int> offsets;
    int width = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        offsets.push_back(i == 0 ? 0 : width + gapAfter(label.pieces[i - 1].style));
        width = offsets.back() + pieces[i].image.width();
    }

    int left = label.column;
    switch (label.anchor) {
    case Anchor::InkStart:
        break;
    case Anchor::InkEnd:
        left = label.column + 1 - width;
        break;
    case Anchor::PieceCentre:
        left = label.column - offsets[label.anchorPiece] - (pieces[label.anchorPiece].image.width() - 1) / 2;
        break;
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const QPointF pen(left + offsets[i] + pieces[i].pen.x(), label.baseline);
        painter.drawImage((pen * ratio).toPoint() - shown[i].pen, shown[i].image);
    }
}

const std::vector<Label>& labels()
{
    static const std::vector<Label> table = {
        {{{"0", Style::TickDigits}, {".", Style::TickDigits}, {"2", Style::TickDigits}}, Anchor::PieceCentre, 163, 117, 1},
        {{{"0", Style::TickDigits}, {".", Style::TickDigits}, {"4", Style::TickDigits}}, Anchor::PieceCentre, 188, 117, 1},
        {{{"0", Style::TickDigits}, {".", Style::TickDigits}, {"6", Style::TickDigits}}, Anchor::PieceCentre, 212, 117, 1},
        {{{"0", Style::TickDigits}, {".", Style::TickDigits}, {"8", Style::TickDigits}}, Anchor::PieceCentre, 235, 117, 1},
        {{{"0", Style::TickDigits}}, Anchor::InkStart, 143, 117},
        {{{"-", Style::TickDigits}, {"1", Style::TickDigits}}, Anchor::PieceCentre, 108, 100, 1},
        {{{"-", Style::TickDigits}, {"2", Style::TickDigits}}, Anchor::PieceCentre, 78, 100, 1},
        {{{"-", Style::TickDigits}, {"3", Style::TickDigits}}, Anchor::PieceCentre, 48, 100, 1},
        {{{"10", Style::TickDigits}}, Anchor::InkEnd, 134, 76},
        {{{"20", Style::TickDigits}}, Anchor::InkEnd, 134, 44},
        {{{"-10", Style::TickDigits}}, Anchor::InkEnd, 133, 129},
        {{{"-20", Style::TickDigits}}, Anchor::InkEnd, 133, 149},
        {{{"I", Style::TitleQuantity}, {"/mA", Style::Title}}, Anchor::InkStart, 145, 13},
        {{{"I", Style::TitleQuantity}, {"/pA", Style::Title}}, Anchor::InkStart, 146, 199},
        {{{"U", Style::TitleQuantity}, {"/V", Style::Title}}, Anchor::InkStart, 249, 126},
    };
    return table;
}

} // namespace

QImage drawCurrentVoltagePicture(qreal ratio)
{
    PictureCanvas canvas(283, 207, ratio);
    for (const Block& block : AxisAndTickBlocks)
        fillBlock(canvas, block);
    drawCurve(canvas);
    {
        QPainter painter(&canvas.image());
        // Ink darkens what lies beneath; the white around it leaves it alone.
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        for (const Label& label : labels())
            drawLabel(painter, label, ratio);
    }
    return canvas.finish();
}
