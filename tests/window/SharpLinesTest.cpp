// A line one pixel thick in the window's design keeps one thickness along its
// whole length when the window is drawn at a fractional device pixel ratio, and
// its edges stay sharp: a bitmap drawn at ratio 1 and stretched would alternate
// between one and two device pixels, with blended colours at its edges. Lines
// of one kind have that one thickness, wherever they lie: the four sides of a
// frame alike, the two edges of the scroll bar's thumb alike, and the four
// sides of the button's dotted focus mark alike.

#include "tests/support/StateTable.h"
#include "tests/support/WindowFixture.h"
#include "toolkit/PushButton.h"

#include <QApplication>
#include <QImage>
#include <QPoint>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

namespace {

constexpr QRgb Black = 0xFF000000;
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb AsDrawn = 0; // the colour the image shows at the line, read where the line is

enum class Kind { Picture, BarOutline, ThumbEdge, FocusMark };

// A stretch of a design line in window coordinates: the row of a horizontal
// line over columns from..to, or the column of a vertical one over rows from..to.
struct DesignLine {
    const char* name;
    Kind kind;
    bool horizontal;
    int at;
    int from;
    int to;
    QRgb colour;
};

// At -3,0 V: the operating-point mark drawn by the plot's paint box, and the
// frame of the concentration chart, a picture; stretches clear of ticks,
// dotted lines, curves and labels. The scroll bar (at 24, 384, its thumb at
// the start, 26 pixels long) as the program's style draws it: its outline
// along the top, over the trough and over the thumb, and the thumb's edges
// (the left one shared with the arrow button's line). The style's lines are
// translucent, so their colour is the one the image shows at each place.
constexpr DesignLine lines[] = {
    {"operating point, horizontal", Kind::Picture, true, 376 + 115, 264 + 55, 264 + 137, Red},
    {"operating point, vertical", Kind::Picture, false, 264 + 50, 376 + 105, 376 + 113, Red},
    {"concentration chart, top of the frame", Kind::Picture, true, 396, 628 + 140, 628 + 230, Black},
    {"concentration chart, bottom of the frame", Kind::Picture, true, 396 + 167, 628 + 62, 628 + 88, Black},
    {"concentration chart, left of the frame", Kind::Picture, false, 628, 396 + 10, 396 + 40, Black},
    {"concentration chart, right of the frame", Kind::Picture, false, 628 + 240, 396 + 40, 396 + 100, Black},
    {"scroll bar, outline over the trough", Kind::BarOutline, true, 384, 24 + 42, 24 + 104, AsDrawn},
    {"scroll bar, outline over the thumb", Kind::BarOutline, true, 384, 24 + 16, 24 + 37, AsDrawn},
    {"scroll bar, left edge of the thumb", Kind::ThumbEdge, false, 24 + 13, 384 + 2, 384 + 15, AsDrawn},
    {"scroll bar, right edge of the thumb", Kind::ThumbEdge, false, 24 + 40, 384 + 2, 384 + 15, AsDrawn},
};

// The sides of the dotted focus mark of the button START/STOP (at 48, 312,
// 75 x 25): the rectangle 4 pixels inside its left and top edges and 5
// inside its right and bottom ones, each side clear of the corners.
constexpr DesignLine focusSides[] = {
    {"focus mark, top", Kind::FocusMark, true, 312 + 4, 48 + 6, 48 + 67, AsDrawn},
    {"focus mark, bottom", Kind::FocusMark, true, 312 + 19, 48 + 6, 48 + 67, AsDrawn},
    {"focus mark, left", Kind::FocusMark, false, 48 + 4, 312 + 6, 312 + 17, AsDrawn},
    {"focus mark, right", Kind::FocusMark, false, 48 + 69, 312 + 6, 312 + 17, AsDrawn},
};

class SharpLinesTest : public WindowTest, public testing::WithParamInterface<qreal> {
protected:
    // The window at -3,0 V with the keyboard's focus on the button.
    void SetUp() override
    {
        WindowTest::SetUp();
        FormJunction(*form);
        StepScrollBarTo(*form, -30);
        form->Button1->setFocus();
        QApplication::processEvents();
    }

    QImage drawnAt(qreal ratio) const
    {
        QWidget* client = form->client();
        QImage image(client->size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        client->render(&image);
        image.setDevicePixelRatio(1);
        return image;
    }
};

int channel(QRgb colour, int shift)
{
    return static_cast<int>((colour >> shift) & 0xFF);
}

// Whether two colours are one line's: a translucent line of the style is a
// shade lighter where a face lies under part of it than where the trough does.
bool sameLine(QRgb a, QRgb b, int tolerance)
{
    for (int shift : {16, 8, 0}) {
        if (std::abs(channel(a, shift) - channel(b, shift)) > tolerance)
            return false;
    }
    return true;
}

// Whether a pixel beside a line is a blend of the line's colour and the colour
// beyond the pixel, as an antialiased or stretched edge leaves it: every
// channel between the two, and visibly apart from the colour beyond (a
// gradient beside the line changes by a level or two from one pixel to the next).
bool isBlend(QRgb pixel, QRgb line, QRgb beyond)
{
    constexpr int visible = 8;
    bool apart = false;
    for (int shift : {16, 8, 0}) {
        const int value = channel(pixel, shift);
        if (value < std::min(channel(line, shift), channel(beyond, shift))
            || value > std::max(channel(line, shift), channel(beyond, shift)))
            return false;
        apart = apart || std::abs(value - channel(beyond, shift)) > visible;
    }
    return apart;
}

// The device pixels across a design line at one device position along it,
// counted from the one at the middle of the line's design pixel.
struct Across {
    QPoint step;   // one device pixel across the line
    QPoint middle; // the device pixel at the middle of the design pixel

    QPoint at(int offset) const { return middle + offset * step; }
};

Across across(const DesignLine& line, qreal ratio, int along)
{
    const int middle = static_cast<int>(std::floor((line.at + 0.5) * ratio));
    return line.horizontal ? Across{QPoint(0, 1), QPoint(along, middle)}
                           : Across{QPoint(1, 0), QPoint(middle, along)};
}

// How far across a line its device pixels are looked for: a picture may
// stand at a fractional device position, which the toolkit rounds, and a
// line of the style is centred on its design pixel's corner or its middle.
int reach(qreal ratio)
{
    return static_cast<int>(std::ceil(ratio));
}

// The darkest pixel across the line near its design pixel: the style's
// outlines and the focus mark are darker than what lies on either side.
QPoint darkestNear(const QImage& image, const Across& place, qreal ratio)
{
    QPoint darkest = place.middle;
    for (int offset = -reach(ratio); offset <= reach(ratio); ++offset) {
        if (qGray(image.pixel(place.at(offset))) < qGray(image.pixel(darkest)))
            darkest = place.at(offset);
    }
    return darkest;
}

// The device positions along a stretch of a design line.
std::pair<int, int> alongRange(const DesignLine& line, qreal ratio)
{
    return {static_cast<int>(std::ceil(line.from * ratio)), static_cast<int>(std::floor((line.to + 1) * ratio)) - 1};
}

// The line's cross-section at one device position along it: the run of the
// line's colour across it, and whether a pixel beside the run is a blend.
struct CrossSection {
    int length = 0;
    bool blendBefore = false;
    bool blendAfter = false;
};

CrossSection crossSection(const QImage& image, const DesignLine& line, qreal ratio, int along)
{
    const Across place = across(line, ratio, along);
    // The line's colour: the darkest near the design pixel, or its design
    // colour, looked for near it.
    QPoint pixel = place.middle;
    QRgb colour = line.colour;
    if (colour == AsDrawn) {
        pixel = darkestNear(image, place, ratio);
        colour = image.pixel(pixel);
    } else {
        pixel = place.at(-2);
        for (int i = 0; i < 4 && image.pixel(pixel) != colour; ++i)
            pixel += place.step;
        if (image.pixel(pixel) != colour)
            return {};
    }
    const int tolerance = line.colour == AsDrawn ? 16 : 0;
    QPoint first = pixel;
    while (image.valid(first - place.step) && sameLine(image.pixel(first - place.step), colour, tolerance))
        first -= place.step;
    QPoint last = pixel;
    while (image.valid(last + place.step) && sameLine(image.pixel(last + place.step), colour, tolerance))
        last += place.step;
    const QPoint span = last - first;
    const QPoint before = first - place.step;
    const QPoint after = last + place.step;
    return {span.x() + span.y() + 1, isBlend(image.pixel(before), colour, image.pixel(before - place.step)),
            isBlend(image.pixel(after), colour, image.pixel(after + place.step))};
}

TEST_P(SharpLinesTest, DesignLineKeepsOneThicknessAlongItsLength)
{
    const qreal ratio = GetParam();
    const QImage image = drawnAt(ratio);

    std::map<Kind, std::set<int>> widthsOfKind;
    for (const DesignLine& line : lines) {
        SCOPED_TRACE(line.name);
        std::set<int> thicknesses;
        std::vector<int> blendedBefore;
        std::vector<int> blendedAfter;
        const auto [first, last] = alongRange(line, ratio);
        for (int along = first; along <= last; ++along) {
            const CrossSection run = crossSection(image, line, ratio, along);
            thicknesses.insert(run.length);
            if (run.blendBefore)
                blendedBefore.push_back(along);
            if (run.blendAfter)
                blendedAfter.push_back(along);
        }
        EXPECT_TRUE(blendedBefore.empty()) << "blended before the line at " << testing::PrintToString(blendedBefore);
        EXPECT_TRUE(blendedAfter.empty()) << "blended after the line at " << testing::PrintToString(blendedAfter);
        ASSERT_EQ(thicknesses.size(), 1u) << "thicknesses from " << *thicknesses.begin() << " to "
                                          << *thicknesses.rbegin();
        // The bar's outline is centred on the bar's top edge: its lower half shows.
        const auto shown = [&](int thickness) {
            return line.kind == Kind::BarOutline ? (thickness + 1) / 2 : thickness;
        };
        EXPECT_GE(*thicknesses.begin(), shown(static_cast<int>(std::floor(ratio))));
        EXPECT_LE(*thicknesses.begin(), shown(static_cast<int>(std::ceil(ratio))));
        widthsOfKind[line.kind].insert(*thicknesses.begin());
    }
    for (const auto& [kind, widths] : widthsOfKind) {
        EXPECT_EQ(widths.size(), 1u) << "lines of one kind (" << static_cast<int>(kind) << ") are from "
                                     << *widths.begin() << " to " << *widths.rbegin() << " device pixels wide";
    }
}

// The focus mark is a dotted line along each side: across it a band of whole
// device pixels, as thick on every side, and in the band every other device
// pixel a dot of the mark's colour, the others the button's face, with no
// blend between them and nothing of the mark outside the band.
TEST_P(SharpLinesTest, FocusMarkIsDotsOfWholeDevicePixelsInABandAsThickOnEverySide)
{
    const qreal ratio = GetParam();
    ASSERT_TRUE(form->Button1->hasFocus());
    const QImage image = drawnAt(ratio);

    std::set<int> bandWidths;
    for (const DesignLine& side : focusSides) {
        SCOPED_TRACE(side.name);
        const auto [first, last] = alongRange(side, ratio);
        // The mark's colour: the darkest pixel along the side.
        QRgb dot = White;
        for (int along = first; along <= last; ++along) {
            const QRgb darkest = image.pixel(darkestNear(image, across(side, ratio, along), ratio));
            if (qGray(darkest) < qGray(dot))
                dot = darkest;
        }
        // Where the dots lie across the side, and each dot's parity along
        // plus across.
        std::set<int> band;
        std::set<int> parities;
        for (int along = first; along <= last; ++along) {
            const Across place = across(side, ratio, along);
            for (int offset = -reach(ratio); offset <= reach(ratio); ++offset) {
                if (image.pixel(place.at(offset)) == dot) {
                    band.insert(offset);
                    parities.insert((along + offset) % 2);
                }
            }
        }
        ASSERT_FALSE(band.empty()) << "no dot of the focus mark";
        const int width = *band.rbegin() - *band.begin() + 1;
        EXPECT_EQ(static_cast<int>(band.size()), width) << "the band of dots has a gap";
        EXPECT_GE(width, static_cast<int>(std::floor(ratio)));
        EXPECT_LE(width, static_cast<int>(std::ceil(ratio)));
        EXPECT_EQ(parities.size(), 1u) << "the dots are not every other device pixel";
        bandWidths.insert(width);

        // In the band, a pixel is a dot exactly where the parity says, and
        // between the dots the face, no blend with the dot's colour.
        const int parity = *parities.begin();
        std::vector<int> missing;
        std::vector<int> blended;
        for (int along = first; along <= last; ++along) {
            const Across place = across(side, ratio, along);
            const QRgb outside = image.pixel(place.at(*band.begin() - 1));
            for (int offset = *band.begin(); offset <= *band.rbegin(); ++offset) {
                const QRgb pixel = image.pixel(place.at(offset));
                if ((along + offset) % 2 == parity && pixel != dot)
                    missing.push_back(along);
                if ((along + offset) % 2 != parity && (pixel == dot || isBlend(pixel, dot, outside)))
                    blended.push_back(along);
            }
        }
        EXPECT_TRUE(missing.empty()) << "no dot where one belongs at " << testing::PrintToString(missing);
        EXPECT_TRUE(blended.empty()) << "between the dots a blend or a dot at " << testing::PrintToString(blended);
    }
    EXPECT_EQ(bandWidths.size(), 1u) << "the sides of the focus mark are from " << *bandWidths.begin() << " to "
                                     << *bandWidths.rbegin() << " device pixels wide";
}

INSTANTIATE_TEST_SUITE_P(Ratio, SharpLinesTest, testing::Values(1.25, 1.5, 1.75, 3.0),
                         [](const testing::TestParamInfo<qreal>& info) {
                             std::string name = "x";
                             name += std::to_string(static_cast<int>(info.param * 100));
                             return name;
                         });

} // namespace
