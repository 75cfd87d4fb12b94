#include "toolkit/ProgramStyle.h"

#include "toolkit/FocusMark.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>

#include <algorithm>

namespace {

// The colours of every widget: light grey faces, black text, greyed text
// where a control is disabled.
struct PaletteEntry {
    QPalette::ColorRole role;
    QRgb normal;
    QRgb disabled;
};

constexpr PaletteEntry paletteEntries[] = {
    {QPalette::WindowText, 0x000000, 0xbebebe},   {QPalette::Button, 0xefefef, 0xefefef},
    {QPalette::Light, 0xffffff, 0xffffff},        {QPalette::Midlight, 0xcacaca, 0xcacaca},
    {QPalette::Dark, 0x9f9f9f, 0xbebebe},         {QPalette::Mid, 0xb8b8b8, 0xb8b8b8},
    {QPalette::Text, 0x000000, 0xbebebe},         {QPalette::BrightText, 0xffffff, 0xffffff},
    {QPalette::ButtonText, 0x000000, 0xbebebe},   {QPalette::Base, 0xffffff, 0xefefef},
    {QPalette::Window, 0xefefef, 0xefefef},       {QPalette::Shadow, 0x767676, 0xb1b1b1},
    {QPalette::Highlight, 0x308cc6, 0x919191},    {QPalette::HighlightedText, 0xffffff, 0xffffff},
    {QPalette::Link, 0x0000ff, 0x0000ff},         {QPalette::LinkVisited, 0xff00ff, 0xff00ff},
    {QPalette::AlternateBase, 0xf7f7f7, 0xf7f7f7}, {QPalette::ToolTipBase, 0xffffdc, 0xffffdc},
    {QPalette::ToolTipText, 0x000000, 0x000000},
};

// Levels of grey, to 16 bits, as the faces' gradients are computed.
constexpr QRgba64 grey(quint16 level)
{
    return QRgba64::fromRgba64(level, level, level, 0xffff);
}

// The shades of the controls' faces, lit from above: each face is a
// vertical gradient from its top shade to its bottom one, or one flat shade.
struct Shade {
    QRgba64 top;
    QRgba64 bottom;
};
constexpr Shade flat(QRgb shade)
{
    return {QRgba64::fromArgb32(0xff000000 | shade), QRgba64::fromArgb32(0xff000000 | shade)};
}
constexpr Shade buttonFace = {grey(65535), grey(60745)};
constexpr Shade buttonFaceHovered = {grey(65535), grey(63175)};
constexpr Shade buttonFacePressed = flat(0xdbdbdb);
constexpr Shade barPartFace = {grey(65535), grey(61937)};
constexpr Shade barPartFaceHovered = {grey(64250), grey(63175)};
// Under the mouse, the arrow button at the bar's end lights up flat, the one
// at its start with a gradient.
constexpr Shade endArrowFaceHovered = flat(0xf6f6f6);
constexpr Shade arrowFacePressed = flat(0xf1f1f1);
constexpr Shade thumbFacePressed = flat(0xf6f6f6);
// The trough is darker along its top and bottom edges than between them.
constexpr QRgba64 troughEdge = grey(57885);
constexpr QRgba64 troughMiddle = grey(58987);

// Lines: the outline is the colour behind the control, darkened; a faint
// white line inside each raised face; a faint shadow inside the trough.
constexpr int outlineDarkening = 140;
constexpr int disabledOutlineLightening = 115;
constexpr int keyboardFocusDarkening = 125;
constexpr int barOutlineAlpha = 180;
constexpr int troughShadowAlpha = 40;
constexpr QColor innerLight(255, 255, 255, 30);
// The arrows are the caption's colour, a little transparent.
constexpr int arrowAlpha = 160;
constexpr QSizeF arrowSize(4, 8);
constexpr qreal buttonCornerRadius = 2;

// The length of a scroll bar's arrow buttons across the bar, and the
// shortest thumb.
constexpr int barExtent = 14;
constexpr int thumbMinimum = 26;

// A face's brush from its top edge down to its bottom edge.
QBrush faceBrush(qreal top, qreal bottom, const Shade& shade)
{
    if (shade.top == shade.bottom)
        return QColor(shade.top);
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, QColor(shade.top));
    gradient.setColorAt(1, QColor(shade.bottom));
    return gradient;
}

QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

QColor outlineOf(const QStyleOption& option)
{
    return option.palette.window().color().darker(outlineDarkening);
}

// Paints through a transparent layer of whole device pixels covering the
// area, which then goes onto the painter's device in one piece: the shapes'
// antialiased edges meet each other first and what lies below once.
template <typename Paint>
void paintInLayer(QPainter* painter, const QRectF& area, Paint paint)
{
    const QTransform toDevice = painter->deviceTransform();
    const QRect pixels = toDevice.mapRect(area).toAlignedRect();
    const qreal ratio = toDevice.m11();
    QImage layer(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter layerPainter(&layer);
    layerPainter.setTransform(toDevice * QTransform::fromTranslate(-pixels.x(), -pixels.y()));
    paint(layerPainter);
    layerPainter.end();
    layer.setDevicePixelRatio(ratio);
    painter->drawImage(toDevice.inverted().map(QPointF(pixels.topLeft())), layer);
}

// --- The push button -------------------------------------------------------

void drawPushButton(const QStyleOptionButton& option, QPainter* painter)
{
    const bool enabled = option.state & QStyle::State_Enabled;
    const bool pressed = option.state & (QStyle::State_Sunken | QStyle::State_On);
    const bool hovered = enabled && (option.state & QStyle::State_MouseOver);
    const bool focused = option.state & QStyle::State_HasFocus;

    // 1. The face, with rounded corners, on the centres of the edge pixels;
    // its outline blue once the keyboard has brought the focus here, lighter
    // while disabled, with a light line inside it.
    const QRectF face = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
    const Shade shade = pressed ? buttonFacePressed : hovered ? buttonFaceHovered : buttonFace;
    QColor edge = outlineOf(option);
    if (!enabled)
        edge = edge.lighter(disabledOutlineLightening);
    else if (focused && (option.state & QStyle::State_KeyboardFocusChange))
        edge = option.palette.highlight().color().darker(keyboardFocusDarkening);
    paintInLayer(painter, option.rect, [&](QPainter& layer) {
        QPainterPath outline;
        outline.addRoundedRect(face, buttonCornerRadius, buttonCornerRadius);
        QPainterPath innerEdge;
        innerEdge.addRoundedRect(face.adjusted(1, 1, -1, -1), buttonCornerRadius, buttonCornerRadius);
        layer.setRenderHint(QPainter::Antialiasing);
        layer.setPen(Qt::NoPen);
        layer.setBrush(faceBrush(face.top() - 1, face.bottom() - 1, shade));
        layer.drawPath(outline);
        layer.setBrush(Qt::NoBrush);
        layer.setPen(edge);
        layer.drawPath(outline);
        layer.setPen(innerLight);
        layer.drawPath(innerEdge);
    });

    // 2. The caption, centred, and the focus mark around it.
    painter->save();
    painter->setPen(option.palette.buttonText().color());
    painter->drawText(option.rect, Qt::AlignCenter | Qt::TextShowMnemonic, option.text);
    painter->restore();
    if (focused)
        drawFocusMark(*painter, option.rect.adjusted(4, 4, -5, -5), option.palette.buttonText().color());
}

// --- The scroll bar ---------------------------------------------------------

// The places of a scroll bar's parts, in a bar laid out from left to right:
// an arrow button at each end, the trough between them, and in the trough
// the thumb with the page areas on either side.
struct BarParts {
    QRect subLine;
    QRect addLine;
    QRect groove;
    QRect slider;
    QRect subPage;
    QRect addPage;
};

BarParts barParts(QSize size, const QStyleOptionSlider& option)
{
    const int button = std::min(barExtent, size.width() / 2);
    BarParts parts;
    parts.subLine = QRect(0, 0, button, size.height());
    parts.addLine = QRect(size.width() - button, 0, button, size.height());
    parts.groove = QRect(button, 0, size.width() - 2 * button, size.height());
    const int grooveLength = parts.groove.width();
    const int range = option.maximum - option.minimum;
    int thumb = grooveLength;
    if (range > 0) {
        const qint64 share = qint64(option.pageStep) * grooveLength / (qint64(range) + option.pageStep);
        thumb = std::clamp(int(share), std::min(thumbMinimum, grooveLength), grooveLength);
    }
    const int start = parts.groove.left()
                      + QStyle::sliderPositionFromValue(option.minimum, option.maximum, option.sliderPosition,
                                                        grooveLength - thumb, option.upsideDown);
    parts.slider = QRect(start, 0, thumb, size.height());
    parts.subPage = QRect(parts.groove.left(), 0, start - parts.groove.left(), size.height());
    parts.addPage = QRect(start + thumb, 0, parts.groove.right() - (start + thumb) + 1, size.height());
    return parts;
}

// A vertical bar is drawn and measured as a horizontal one with its axes
// swapped.
QRect transposed(const QRect& rect)
{
    return QRect(rect.y(), rect.x(), rect.height(), rect.width());
}

QRect partRect(const BarParts& parts, QStyle::SubControl part)
{
    switch (part) {
    case QStyle::SC_ScrollBarSubLine: return parts.subLine;
    case QStyle::SC_ScrollBarAddLine: return parts.addLine;
    case QStyle::SC_ScrollBarGroove: return parts.groove;
    case QStyle::SC_ScrollBarSlider: return parts.slider;
    case QStyle::SC_ScrollBarSubPage: return parts.subPage;
    case QStyle::SC_ScrollBarAddPage: return parts.addPage;
    default: return {};
    }
}

enum class PartState { Normal, Hovered, Pressed };

PartState stateOf(const QStyleOptionSlider& option, QStyle::SubControl part)
{
    if (!(option.activeSubControls & part))
        return PartState::Normal;
    if (option.state & QStyle::State_Sunken)
        return PartState::Pressed;
    if (option.state & QStyle::State_MouseOver)
        return PartState::Hovered;
    return PartState::Normal;
}

// The shades of a part of the bar in each state.
struct PartShades {
    Shade normal;
    Shade hovered;
    Shade pressed;
};
constexpr PartShades thumbShades = {barPartFace, barPartFaceHovered, thumbFacePressed};
constexpr PartShades startArrowShades = {barPartFace, barPartFaceHovered, arrowFacePressed};
constexpr PartShades endArrowShades = {barPartFace, endArrowFaceHovered, arrowFacePressed};

QBrush barPartBrush(const QRect& bar, PartState state, const PartShades& shades)
{
    const Shade& shade = state == PartState::Pressed   ? shades.pressed
                         : state == PartState::Hovered ? shades.hovered
                                                       : shades.normal;
    return faceBrush(bar.top(), bar.bottom(), shade);
}

// The triangle of an arrow button, pointing to the smaller values or the
// larger ones, centred in the face inside the button's lines.
void drawArrow(QPainter* painter, const QRect& face, bool towardsEnd, const QColor& color)
{
    const QPointF centre = QRectF(face).center();
    const qreal half = arrowSize.width() / 2;
    const qreal base = towardsEnd ? centre.x() - half : centre.x() + half;
    const qreal tip = towardsEnd ? centre.x() + half : centre.x() - half;
    const QPointF triangle[] = {
        {base, centre.y() - arrowSize.height() / 2},
        {base, centre.y() + arrowSize.height() / 2},
        {tip, centre.y()},
    };
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(withAlpha(color, arrowAlpha));
    painter->drawPolygon(triangle, 3);
    painter->restore();
}

void drawScrollBar(const QStyleOptionSlider& option, QPainter* painter)
{
    const bool vertical = option.orientation == Qt::Vertical;
    const QRect rect = vertical ? transposed(option.rect) : option.rect;
    const BarParts parts = barParts(rect.size(), option);
    const QColor outline = withAlpha(outlineOf(option), barOutlineAlpha);
    const QColor arrow = option.palette.buttonText().color();
    const QRect bar(0, 0, rect.width(), rect.height());

    painter->save();
    painter->translate(option.rect.topLeft());
    if (vertical)
        painter->setTransform(QTransform(0, 1, 1, 0, 0, 0), true);
    painter->setRenderHint(QPainter::Antialiasing, false);
    const DevicePixels pixels(*painter);

    // 1. The trough along the whole bar, with its outline along the top.
    QLinearGradient trough(0, bar.top(), 0, bar.bottom());
    trough.setColorAt(0, QColor(troughEdge));
    trough.setColorAt(0.1, QColor(troughMiddle));
    trough.setColorAt(0.9, QColor(troughMiddle));
    trough.setColorAt(1, QColor(troughEdge));
    painter->setPen(Qt::NoPen);
    painter->setBrush(trough);
    painter->drawRect(bar);
    DevicePixels::fill(*painter, pixels.frame(QRectF(bar.left(), bar.top(), bar.width() - 1, 0)), outline);

    // 2. The trough's shadow inside its left and top edges.
    const QRect shadow = parts.groove.adjusted(1, 0, -1, -1);
    painter->setClipRect(shadow.adjusted(0, 0, 0, -2));
    DevicePixels::fill(*painter, pixels.frame(QRectF(shadow)), withAlpha(outline, troughShadowAlpha));
    painter->setClipping(false);

    // 3. The thumb, outlined, with a light line inside (the faint light lines
    // are QPainter's own pen's).
    const QRect thumb = parts.slider.adjusted(-1, 0, 0, 1);
    DevicePixels::fill(*painter, pixels.area(thumb),
                       barPartBrush(bar, stateOf(option, QStyle::SC_ScrollBarSlider), thumbShades));
    DevicePixels::fill(*painter, pixels.frame(QRectF(thumb)), outline);
    painter->setPen(innerLight);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(parts.slider.adjusted(0, 1, -1, -1));

    // 4. The arrow buttons, each with a line towards the trough, a light
    // line inside and its arrow.
    struct ArrowButton {
        QStyle::SubControl part;
        QRect rect;
        int lineX;
        QRect face;  // inside the button's lines
        bool towardsEnd;
        const PartShades& shades;
    };
    const ArrowButton buttons[] = {
        {QStyle::SC_ScrollBarSubLine, parts.subLine, parts.subLine.right(), parts.subLine.adjusted(0, 1, -2, -1),
         false, startArrowShades},
        {QStyle::SC_ScrollBarAddLine, parts.addLine, parts.addLine.left(), parts.addLine.adjusted(1, 1, -1, -1),
         true, endArrowShades},
    };
    for (const ArrowButton& button : buttons) {
        DevicePixels::fill(*painter, pixels.area(button.rect.adjusted(0, 1, 0, 0)),
                           barPartBrush(bar, stateOf(option, button.part), button.shades));
        DevicePixels::fill(*painter, pixels.frame(QRectF(button.lineX, bar.top(), 0, bar.height() - 1)), outline);
        painter->setPen(innerLight);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(button.face);
        drawArrow(painter, button.face, button.towardsEnd, arrow);
    }

    // 5. The focus mark inside the trough.
    if (option.state & QStyle::State_HasFocus)
        drawFocusMark(*painter, parts.groove.adjusted(1, 2, -1, -2), option.palette.windowText().color());
    painter->restore();
}

} // namespace

ProgramStyle::ProgramStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

QPalette ProgramStyle::standardPalette() const
{
    QPalette palette;
    for (const PaletteEntry& entry : paletteEntries) {
        palette.setColor(QPalette::Active, entry.role, QColor(entry.normal));
        palette.setColor(QPalette::Inactive, entry.role, QColor(entry.normal));
        palette.setColor(QPalette::Disabled, entry.role, QColor(entry.disabled));
    }
    palette.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    return palette;
}

void ProgramStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // The parts under the mouse light up.
    if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QScrollBar*>(widget))
        widget->setAttribute(Qt::WA_Hover);
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    if (element == CE_PushButton) {
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            drawPushButton(*button, painter);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                      const QWidget* widget) const
{
    if (control == CC_ScrollBar) {
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
            drawScrollBar(*bar, painter);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QRect ProgramStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                   const QWidget* widget) const
{
    if (control == CC_ScrollBar) {
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
            const bool vertical = bar->orientation == Qt::Vertical;
            const QRect rect = vertical ? transposed(bar->rect) : bar->rect;
            QRect place = partRect(barParts(rect.size(), *bar), part);
            if (place.isNull())
                return {};
            place.translate(rect.topLeft());
            return visualRect(bar->direction, bar->rect, vertical ? transposed(place) : place);
        }
    }
    return QProxyStyle::subControlRect(control, option, part, widget);
}

int ProgramStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_ScrollBarExtent: return barExtent;
    case PM_ScrollBarSliderMin: return thumbMinimum;
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical: return 0;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const
{
    // How a scroll bar answers the mouse: a middle click puts the thumb where
    // it is clicked, a left click in the trough moves a page, and the bar
    // never hides itself.
    struct HintValue {
        StyleHint hint;
        int value;
    };
    static constexpr HintValue hints[] = {
        {SH_ScrollBar_MiddleClickAbsolutePosition, 1}, {SH_ScrollBar_LeftClickAbsolutePosition, 0},
        {SH_ScrollBar_ScrollWhenPointerLeavesControl, 0}, {SH_ScrollBar_RollBetweenButtons, 0},
        {SH_ScrollBar_Transient, 0},
    };
    for (const HintValue& entry : hints) {
        if (entry.hint == hint)
            return entry.value;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
