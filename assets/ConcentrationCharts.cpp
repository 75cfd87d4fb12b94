#include "assets/ConcentrationChartCurves.h"
#include "assets/PictureDrawing.h"
#include "assets/Text.h"
#include "translations/Language.h"

#include <QByteArray>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <array>
#include <span>

// The seven charts of the carrier concentrations across the junction. All
// positions are (u, v) in pixels from the top-left corner of the plot frame:
// 12 px per micrometre from u = 0 (0 um) to u = 240 (20 um), and 8 px per
// decade of concentration with 10^25 m^-3 at v = 5.

namespace {

constexpr QRgb HoleBlue = 0xFF0000FF;
constexpr QRgb ElectronRed = 0xFFFF0000;

constexpr int FrameBottom = 167;

// ---------------------------------------------------------------- frame

// A piece of the plot frame; the common chart has one piece, the chart of
// the separated regions two. An open side is drawn as a dotted line.
struct FramePiece {
    int left;
    int right;
    bool solidLeft;
    bool solidRight;
};

constexpr FramePiece WholeFrame[] = {{0, 240, true, true}};
constexpr FramePiece SeparatedFrame[] = {{0, 119, true, false}, {126, 246, false, true}};

constexpr int CommonMajorTicks[] = {0, 60, 120, 180, 240};
constexpr int CommonMinorTicks[] = {30, 90, 150, 210};
constexpr int SeparatedMajorTicks[] = {0, 60, 119, 126, 186, 246};
constexpr int SeparatedMinorTicks[] = {30, 90, 156, 216};

// The labelled decades of the concentration axis: tick row, exponent, and
// how far the base "10" moves right of its usual place. Each label lies
// with its tick as the top one lies with the tick at v = 5.
struct Decade {
    int tickRow;
    const char* exponent;
    int baseShift;
};

constexpr Decade Decades[] = {
    {5, "25", 0},
    {45, "20", 0},
    {85, "15", 1},
    {125, "10", 1},
};
constexpr QRect TopDecadeBase(QPoint(-24, 3), QPoint(-14, 10));
constexpr QRect TopDecadeExponent(QPoint(-12, 0), QPoint(-4, 6));

constexpr int MajorTickLength = 3;
constexpr int ConcentrationTickLength = 2;
constexpr int ConcentrationAxisOverhang = 2;
constexpr int DotPeriod = 3;
constexpr int FirstDotRow = 1;
constexpr int LastDotRow = 166;

// ---------------------------------------------------------------- texts

enum class Face { Plain, Bold, BoldItalic };

// A stretch of text in one face; size and baseline rise are fractions of
// the size of the text's first run.
struct TextRun {
    const char* text;
    Face face;
    double size;
    double rise;
};

// Which part of the chart a text belongs to. In the chart of the separated
// regions the parts stand apart: the left piece where the common chart has
// it, the centred texts 2 px and the right piece 6 px further right.
enum class TextPart { LeftPiece, Centred, RightPiece };

enum class Direction { Horizontal, BottomToTop };

// A black text of one or two runs, drawn from its outlines scaled so that
// its ink fills the box exactly, with grey anti-aliased edges.
struct ChartText {
    std::array<TextRun, 2> runs;
    QRect box;
    Direction direction;
    TextPart part;
};

constexpr TextRun NoRun = {nullptr, Face::Plain, 0.0, 0.0};

constexpr ChartText plainLabel(const char* text, QRect box, TextPart part, Face face = Face::Bold)
{
    return {{TextRun{text, face, 1.0, 0.0}, NoRun}, box, Direction::Horizontal, part};
}

// Digit labels under the position axis, each centred on its major tick.
struct PositionLabel {
    const char* text;
    int left;
    int right;
};

constexpr PositionLabel PositionLabels[] = {
    {"0", -2, 2}, {"5", 58, 62}, {"10", 115, 125}, {"15", 176, 186}, {"20", 236, 246},
};
constexpr int PositionLabelTop = 173;
constexpr int PositionLabelBottom = 180;

// The title's Czech text fills its box; a translation is drawn at the same size on the same
// baseline, centred on the same place (titleBox).
constexpr const char* TitleText = QT_TRANSLATE_NOOP("ConcentrationChart", "Koncentrace nositelů náboje");
constexpr ChartText Title = plainLabel(TitleText, QRect(QPoint(37, -17), QPoint(192, -6)), TextPart::Centred);
constexpr ChartText PositionTitle =
    plainLabel("x/µm", QRect(QPoint(194, 176), QPoint(224, 187)), TextPart::Centred);
constexpr ChartText ConcentrationTitle = {
    {TextRun{"N/m", Face::Bold, 1.0, 0.0}, TextRun{"-3", Face::Plain, 0.85, 0.36}},
    QRect(QPoint(-44, 59), QPoint(-30, 91)),
    Direction::BottomToTop,
    TextPart::Centred,
};

// A bold italic "N" with a lowered index, drawn in one colour without
// anti-aliasing from hinted glyphs, whose pixel sizes and offsets are chosen
// so that the ink fills the box.
struct CurveLabel {
    const char* index;
    QRect box;
    QRgb colour;
    int letterSize;
    int indexSize;
    int indexDrop;
    int indexGap;
    TextPart part;
};

// The indexes say which carriers a curve counts, in the language in use:
// N_d for "díry" and N_e for "elektrony" in Czech.
//: the index of N on the holes' curve; a letter a reader cannot take for a dopant (not d, donors)
constexpr const char* HoleIndex = QT_TRANSLATE_NOOP("ConcentrationChart", "d");
//: the index of N on the electrons' curve
constexpr const char* ElectronIndex = QT_TRANSLATE_NOOP("ConcentrationChart", "e");
constexpr CurveLabel HoleLabel = {HoleIndex, QRect(QPoint(18, 20), QPoint(32, 31)), HoleBlue, 13, 11, 2, -1,
                                  TextPart::LeftPiece};
constexpr CurveLabel ElectronLabel = {ElectronIndex, QRect(QPoint(194, 18), QPoint(206, 29)), ElectronRed, 13, 9, 2,
                                      -1, TextPart::RightPiece};

// Outlines are taken at this size and then scaled to their boxes.
constexpr int OutlinePixelSize = 100;

QFont outlineFont(Face face, double size)
{
    QFont font = pictureFont();
    font.setPixelSize(int(OutlinePixelSize * size));
    font.setBold(face != Face::Plain);
    font.setItalic(face == Face::BoldItalic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QPainterPath textOutline(const std::array<TextRun, 2>& runs)
{
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    qreal x = 0;
    for (const TextRun& run : runs) {
        if (run.text == nullptr)
            continue;
        const QFont font = outlineFont(run.face, run.size);
        const QString text = QString::fromUtf8(run.text);
        outline.addText(x, -run.rise * OutlinePixelSize, font, text);
        x += QFontMetricsF(font).horizontalAdvance(text);
    }
    return outline;
}

void drawText(QPainter& painter, const ChartText& text, int shift)
{
    fillOutline(painter, textOutline(text.runs), text.box.translated(shift, 0),
                text.direction == Direction::Horizontal);
}

// The box whose filling gives a title of this outline the letter size and baseline of the
// Czech title, centred where that title stands.
QRect titleBox(const QPainterPath& outline)
{
    const QRectF czechInk = textOutline(Title.runs).boundingRect();
    const QRectF czechBox(Title.box);
    const qreal scaleX = czechBox.width() / czechInk.width();
    const qreal scaleY = czechBox.height() / czechInk.height();
    const QRectF ink = outline.boundingRect();
    const qreal width = ink.width() * scaleX;
    const qreal top = czechBox.top() + (ink.top() - czechInk.top()) * scaleY;
    return QRect(qRound(czechBox.center().x() - width / 2), qRound(top), qRound(width),
                 qRound(ink.height() * scaleY));
}

void drawTitle(QPainter& painter, int shift)
{
    const QByteArray text = translated("ConcentrationChart", TitleText).toUtf8();
    const TextRun& czech = Title.runs[0];
    const QPainterPath outline = textOutline({TextRun{text.constData(), czech.face, czech.size, czech.rise}, NoRun});
    fillOutline(painter, outline, titleBox(outline).translated(shift, 0), true);
}

QFont glyphFont(int pixelSize)
{
    QFont font = pictureFont();
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setItalic(true);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// At another ratio the label's pen stands where it stands at ratio 1, on the
// nearest device pixel, and the glyphs are set at the device's resolution.
void drawCurveLabel(QPainter& painter, const CurveLabel& label, int shift, qreal ratio)
{
    const QFont letterFont = glyphFont(label.letterSize);
    const QString letter = QStringLiteral("N");
    const QPoint index(QFontMetrics(letterFont).horizontalAdvance(letter) + label.indexGap, label.indexDrop);
    const std::initializer_list<GlyphRun> runs = {
        {letter, letterFont, label.colour, QPoint(0, 0)},
        {translated("ConcentrationChart", label.index), glyphFont(label.indexSize), label.colour, index},
    };
    const Ink ink = inkOf(runs);
    const Ink shown = ratio == 1 ? ink : inkOf(runs, ratio);
    const QRect box = label.box.translated(shift, 0);
    const QPoint target(box.left() + (box.width() - ink.image.width()) / 2,
                        box.top() + (box.height() - ink.image.height()) / 2);
    const QPoint pen = painter.transform().map(QPointF(target + ink.pen)).toPoint();

    painter.save();
    painter.resetTransform();
    painter.setCompositionMode(QPainter::CompositionMode_Darken);
    painter.drawImage(pen - shown.pen, shown.image);
    painter.restore();
}

// ---------------------------------------------------------------- curves

using CurvePiece = std::span<const CurveAnchor>;

constexpr CurveAnchor SmallBiasHoles[] = {
    {1, 34, 35}, {104, 34, 35}, {110, 34, 35}, {115, 36, 39}, {120, 59, 83},
    {125, 102, 107}, {130, 109, 110}, {140, 109, 110}, {239, 109, 110},
};
constexpr CurveAnchor SmallBiasElectrons[] = {
    {1, 109, 110}, {104, 109, 110}, {110, 109, 110}, {115, 99, 107}, {120, 63, 77},
    {125, 37, 43}, {130, 34, 35}, {140, 34, 35}, {239, 34, 35},
};

// The minority curves dip before the steep part.
constexpr CurveAnchor Reverse1Holes[] = {
    {1, 34, 35}, {104, 34, 35}, {110, 34, 35}, {115, 36, 39}, {120, 59, 77},
    {125, 112, 116}, {130, 110, 111}, {132, 109, 110}, {140, 109, 110}, {239, 109, 110},
};
constexpr CurveAnchor Reverse1Electrons[] = {
    {1, 109, 110}, {104, 109, 110}, {108, 109, 110}, {110, 110, 111}, {115, 112, 116},
    {120, 78, 90}, {125, 37, 43}, {130, 34, 35}, {140, 34, 35}, {239, 34, 35},
};

// Deeper dips down to 10^10 m^-3, and the majority curves 1 px lower next to
// the depletion region.
constexpr CurveAnchor Reverse2Holes[] = {
    {1, 34, 35}, {95, 34, 35}, {97, 35, 36}, {104, 35, 36}, {109, 35, 36},
    {110, 35, 37}, {115, 43, 52}, {120, 85, 98}, {123, 123, 125}, {124, 123, 125},
    {125, 120, 124}, {130, 113, 115}, {138, 109, 110}, {140, 109, 110}, {239, 109, 110},
};
constexpr CurveAnchor Reverse2Electrons[] = {
    {1, 109, 110}, {102, 109, 110}, {104, 110, 111}, {110, 113, 115}, {115, 120, 124},
    {116, 123, 125}, {117, 123, 125}, {120, 71, 84}, {125, 43, 51}, {130, 36, 37},
    {132, 35, 36}, {140, 35, 36}, {143, 35, 36}, {145, 34, 35}, {239, 34, 35},
};

// Nearly mirror-symmetric about the junction: the curves leave their levels
// far from it and dip to 10^8.4 m^-3 at its sides.
constexpr CurveAnchor Reverse3Holes[] = {
    {1, 34, 35}, {4, 34, 35}, {30, 34, 35}, {56, 34, 35}, {90, 36, 37},
    {100, 37, 39}, {104, 39, 40}, {105, 39, 40}, {110, 45, 49}, {115, 62, 72},
    {120, 85, 89}, {125, 125, 138}, {130, 121, 126}, {135, 115, 116}, {140, 115, 116},
    {148, 115, 116}, {150, 114, 115}, {210, 111, 112}, {225, 109, 110}, {238, 109, 110},
    {239, 109, 110},
};
constexpr CurveAnchor Reverse3Electrons[] = {
    {1, 109, 110}, {4, 109, 110}, {15, 109, 110}, {30, 111, 112}, {91, 115, 116},
    {100, 115, 116}, {104, 115, 116}, {105, 115, 116}, {110, 121, 126}, {115, 125, 138},
    {120, 90, 101}, {125, 62, 72}, {130, 45, 49}, {135, 39, 40}, {136, 39, 40},
    {140, 37, 39}, {150, 36, 37}, {184, 34, 35}, {210, 34, 35}, {238, 34, 35},
    {239, 34, 35},
};

// A narrow transition; the curves cross near 10^20 m^-3.
constexpr CurveAnchor Forward1Holes[] = {
    {1, 34, 35}, {104, 34, 35}, {110, 34, 35}, {115, 34, 36}, {120, 40, 47},
    {125, 91, 101}, {130, 108, 109}, {132, 109, 110}, {140, 109, 110}, {239, 109, 110},
};
constexpr CurveAnchor Forward1Electrons[] = {
    {1, 109, 110}, {104, 109, 110}, {109, 109, 110}, {110, 108, 110}, {115, 97, 104},
    {120, 48, 63}, {125, 34, 36}, {126, 34, 35}, {130, 34, 35}, {140, 34, 35},
    {239, 34, 35},
};

// Each carrier floods the other side; only the edges of the sample hold
// minority levels.
constexpr CurveAnchor Forward2Holes[] = {
    {1, 34, 35}, {4, 34, 35}, {30, 34, 35}, {100, 34, 35}, {104, 34, 35},
    {110, 34, 35}, {113, 34, 35}, {115, 35, 37}, {120, 37, 38}, {125, 38, 40},
    {130, 39, 40}, {140, 40, 42}, {150, 41, 42}, {210, 44, 45}, {213, 45, 46},
    {232, 45, 46}, {238, 61, 110}, {239, 109, 110},
};
constexpr CurveAnchor Forward2Electrons[] = {
    {1, 80, 127}, {4, 49, 60}, {8, 45, 46}, {30, 44, 45}, {100, 40, 42},
    {104, 40, 41}, {110, 39, 40}, {115, 38, 39}, {118, 38, 39}, {120, 37, 38},
    {125, 35, 37}, {128, 34, 35}, {130, 34, 35}, {140, 34, 35}, {150, 34, 35},
    {210, 34, 35}, {238, 34, 35}, {239, 34, 35},
};

// Before contact each region keeps its own flat levels.
constexpr CurveAnchor SeparatedMajorityLeft[] = {{1, 34, 35}, {119, 34, 35}};
constexpr CurveAnchor SeparatedMinorityLeft[] = {{1, 109, 110}, {119, 109, 110}};
constexpr CurveAnchor SeparatedMajorityRight[] = {{126, 34, 35}, {245, 34, 35}};
constexpr CurveAnchor SeparatedMinorityRight[] = {{126, 109, 110}, {245, 109, 110}};

static_assert(anchorsAgree(SmallBiasHoles) && anchorsAgree(SmallBiasElectrons));
static_assert(anchorsAgree(Reverse1Holes) && anchorsAgree(Reverse1Electrons));
static_assert(anchorsAgree(Reverse2Holes) && anchorsAgree(Reverse2Electrons));
static_assert(anchorsAgree(Reverse3Holes) && anchorsAgree(Reverse3Electrons));
static_assert(anchorsAgree(Forward1Holes) && anchorsAgree(Forward1Electrons));
static_assert(anchorsAgree(Forward2Holes) && anchorsAgree(Forward2Electrons));

constexpr CurvePiece SmallBiasHoleCurve[] = {SmallBiasHoles};
constexpr CurvePiece SmallBiasElectronCurve[] = {SmallBiasElectrons};
constexpr CurvePiece Reverse1HoleCurve[] = {Reverse1Holes};
constexpr CurvePiece Reverse1ElectronCurve[] = {Reverse1Electrons};
constexpr CurvePiece Reverse2HoleCurve[] = {Reverse2Holes};
constexpr CurvePiece Reverse2ElectronCurve[] = {Reverse2Electrons};
constexpr CurvePiece Reverse3HoleCurve[] = {Reverse3Holes};
constexpr CurvePiece Reverse3ElectronCurve[] = {Reverse3Electrons};
constexpr CurvePiece Forward1HoleCurve[] = {Forward1Holes};
constexpr CurvePiece Forward1ElectronCurve[] = {Forward1Electrons};
constexpr CurvePiece Forward2HoleCurve[] = {Forward2Holes};
constexpr CurvePiece Forward2ElectronCurve[] = {Forward2Electrons};
constexpr CurvePiece SeparatedHoleCurve[] = {SeparatedMajorityLeft, SeparatedMinorityRight};
constexpr CurvePiece SeparatedElectronCurve[] = {SeparatedMinorityLeft, SeparatedMajorityRight};

// ---------------------------------------------------------------- variants

// Edges of the depletion region (or of the separated pieces).
constexpr int SmallBiasDots[] = {113, 127};
constexpr int Reverse1Dots[] = {111, 129};
constexpr int Reverse2Dots[] = {109, 131};
constexpr int Reverse3Dots[] = {107, 133};
constexpr int Forward1Dots[] = {117, 124};
constexpr int Forward2Dots[] = {120};
constexpr int SeparatedDots[] = {119, 126};

struct TextShifts {
    int leftPiece;
    int centred;
    int rightPiece;
};

constexpr TextShifts CommonTexts = {0, 0, 0};
constexpr TextShifts SeparatedTexts = {0, 2, 6};

struct ChartVariant {
    PictureKey key;
    QSize size;
    QPoint frameCorner;
    std::span<const FramePiece> frame;
    std::span<const int> majorTicks;
    std::span<const int> minorTicks;
    std::span<const int> dottedColumns;
    std::span<const CurvePiece> holes;
    std::span<const CurvePiece> electrons;
    TextShifts textShifts;
};

constexpr ChartVariant Variants[] = {
    {PictureKey::ConcentrationPictureSeparated, QSize(302, 222), QPoint(46, 24), SeparatedFrame,
     SeparatedMajorTicks, SeparatedMinorTicks, SeparatedDots, SeparatedHoleCurve,
     SeparatedElectronCurve, SeparatedTexts},
    {PictureKey::ConcentrationPictureSmallBias, QSize(304, 218), QPoint(50, 21), WholeFrame,
     CommonMajorTicks, CommonMinorTicks, SmallBiasDots, SmallBiasHoleCurve,
     SmallBiasElectronCurve, CommonTexts},
    {PictureKey::ConcentrationPictureReverse1, QSize(298, 213), QPoint(47, 19), WholeFrame,
     CommonMajorTicks, CommonMinorTicks, Reverse1Dots, Reverse1HoleCurve, Reverse1ElectronCurve,
     CommonTexts},
    {PictureKey::ConcentrationPictureReverse2, QSize(302, 211), QPoint(48, 20), WholeFrame,
     CommonMajorTicks, CommonMinorTicks, Reverse2Dots, Reverse2HoleCurve, Reverse2ElectronCurve,
     CommonTexts},
    {PictureKey::ConcentrationPictureReverse3, QSize(303, 220), QPoint(48, 23), WholeFrame,
     CommonMajorTicks, CommonMinorTicks, Reverse3Dots, Reverse3HoleCurve, Reverse3ElectronCurve,
     CommonTexts},
    {PictureKey::ConcentrationPictureForward1, QSize(306, 235), QPoint(50, 21), WholeFrame,
     CommonMajorTicks, CommonMinorTicks, Forward1Dots, Forward1HoleCurve, Forward1ElectronCurve,
     CommonTexts},
    {PictureKey::ConcentrationPictureForward2, QSize(303, 217), QPoint(48, 22), WholeFrame,
     CommonMajorTicks, CommonMinorTicks, Forward2Dots, Forward2HoleCurve, Forward2ElectronCurve,
     CommonTexts},
};

// ---------------------------------------------------------------- drawing

void drawFrame(PictureCanvas& canvas, const ChartVariant& chart)
{
    for (const FramePiece& piece : chart.frame) {
        const int axisStart = piece.solidLeft ? piece.left - ConcentrationAxisOverhang : piece.left;
        canvas.fillCells(piece.left, 0, piece.right, 0, Black);
        canvas.fillCells(axisStart, FrameBottom, piece.right, FrameBottom, Black);
        if (piece.solidLeft)
            canvas.fillCells(piece.left, 0, piece.left, FrameBottom, Black);
        if (piece.solidRight)
            canvas.fillCells(piece.right, 0, piece.right, FrameBottom, Black);
    }
    for (const Decade& decade : Decades)
        canvas.fillCells(-ConcentrationTickLength, decade.tickRow, -1, decade.tickRow, Black);
    for (int u : chart.majorTicks)
        canvas.fillCells(u, FrameBottom + 1, u, FrameBottom + MajorTickLength, Black);
    for (int u : chart.minorTicks)
        canvas.fillCells(u, FrameBottom + 1, u, FrameBottom + 1, Black);
}

void drawTexts(QPainter& painter, const TextShifts& shifts, qreal ratio)
{
    const auto shiftOf = [&](TextPart part) {
        switch (part) {
        case TextPart::LeftPiece:
            return shifts.leftPiece;
        case TextPart::Centred:
            return shifts.centred;
        case TextPart::RightPiece:
            return shifts.rightPiece;
        }
        return 0;
    };
    const auto draw = [&](const ChartText& text) { drawText(painter, text, shiftOf(text.part)); };

    for (const Decade& decade : Decades) {
        const int down = decade.tickRow - Decades[0].tickRow;
        draw(plainLabel("10", TopDecadeBase.translated(decade.baseShift, down), TextPart::LeftPiece));
        draw(plainLabel(decade.exponent, TopDecadeExponent.translated(0, down), TextPart::LeftPiece, Face::Plain));
    }
    for (const PositionLabel& label : PositionLabels)
        draw(plainLabel(label.text,
                        QRect(QPoint(label.left, PositionLabelTop), QPoint(label.right, PositionLabelBottom)),
                        TextPart::Centred));
    drawTitle(painter, shifts.centred);
    for (const ChartText& text : {PositionTitle, ConcentrationTitle})
        draw(text);
    for (const CurveLabel& label : {HoleLabel, ElectronLabel})
        drawCurveLabel(painter, label, shiftOf(label.part), ratio);
}

// The curve's bands come in device pixels.
void drawCurve(PictureCanvas& canvas, std::span<const CurvePiece> pieces, QRgb colour)
{
    QImage& image = canvas.image();
    for (const CurvePiece& piece : pieces)
        for (const ColumnBand& band : curveBands(piece, canvas.ratio(), canvas.origin().x(), canvas.origin().y()))
            for (int v = band.top; v <= band.bottom; ++v)
                image.setPixel(band.u, v, colour);
}

void drawDottedLines(PictureCanvas& canvas, std::span<const int> columns)
{
    for (int u : columns)
        for (int v = FirstDotRow; v <= LastDotRow; v += DotPeriod)
            canvas.fillCells(u, v, u, v, Black);
}

const ChartVariant& variantOf(PictureKey key)
{
    for (const ChartVariant& chart : Variants)
        if (chart.key == key)
            return chart;
    return Variants[0];
}

} // namespace

QImage drawConcentrationChart(PictureKey key, qreal ratio)
{
    const ChartVariant& chart = variantOf(key);
    PictureCanvas canvas(chart.size.width(), chart.size.height(), ratio);
    canvas.translate(chart.frameCorner);
    drawFrame(canvas, chart);
    {
        QPainter painter(&canvas.image());
        painter.scale(ratio, ratio);
        painter.translate(chart.frameCorner);
        drawTexts(painter, chart.textShifts, ratio);
    }
    drawCurve(canvas, chart.holes, HoleBlue);
    drawCurve(canvas, chart.electrons, ElectronRed);
    drawDottedLines(canvas, chart.dottedColumns);
    return canvas.finish();
}
