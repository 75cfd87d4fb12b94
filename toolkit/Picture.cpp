#include "toolkit/Picture.h"

#include "toolkit/OneEvent.h"
#include "toolkit/PaintBox.h"

#include <QMoveEvent>
#include <QPainter>
#include <QtMath>

namespace {

// The part of the bitmap inside a rectangle of the given size, premultiplied,
// with every pixel of the bitmap's bottom-left colour made transparent.
QImage withoutKeyColour(const QImage& bitmap, QSize size)
{
    if (bitmap.isNull())
        return bitmap;
    const QRgb key = bitmap.pixel(0, bitmap.height() - 1);
    const QSize deviceSize(qCeil(size.width() * bitmap.devicePixelRatio()),
                           qCeil(size.height() * bitmap.devicePixelRatio()));
    QImage cut = bitmap.copy(QRect(QPoint(0, 0), deviceSize).intersected(bitmap.rect())).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < cut.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(cut.scanLine(y));
        for (int x = 0; x < cut.width(); ++x) {
            if (line[x] == key)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return cut.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

Picture::Picture(QWidget* parent)
    : Control(parent)
{
}

void Picture::setPicture(std::function<QImage(qreal)> load, bool transparent)
{
    load_ = std::move(load);
    transparent_ = transparent;
    shown_ = QImage();
    update();
}

const QImage& Picture::shown(qreal ratio)
{
    if ((shown_.isNull() || shownRatio_ != ratio) && load_) {
        shown_ = transparent_ ? withoutKeyColour(load_(ratio), size()) : load_(ratio);
        shownRatio_ = ratio;
    }
    return shown_;
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The scale from the picture's pixels to the device's: the screen's ratio,
    // and that of a scaled view or a grab at another ratio.
    painter.drawImage(0, 0, shown(painter.deviceTransform().m11()));
}

void Picture::resizeEvent(QResizeEvent*)
{
    if (transparent_)
        shown_ = QImage();
}

void Picture::moveEvent(QMoveEvent* event)
{
    if (!isVisible())
        return;
    uncover(QRect(event->oldPos(), size()));
    uncover(geometry());
}

void Picture::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        uncover(geometry());
}

void Picture::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
        uncover(geometry());
}

void Picture::aboutToMoveSideways(std::span<Picture* const> pictures, int step)
{
    QRect band;
    for (const Picture* picture : pictures) {
        if (picture->isVisible())
            band |= picture->geometry().adjusted(-step, 0, step, 0);
    }
    if (band.isEmpty())
        return;
    Picture* first = pictures.front();
    first->uncover(band, Uncovered::Band);
    first->parentWidget()->update(band);
}

void Picture::uncover(const QRect& area, Uncovered what)
{
    // Before the window is on the screen it is painted whole when it shows.
    if (!parentWidget()->isVisible() || !window()->testAttribute(Qt::WA_Mapped))
        return;
    OneEvent::quiet(window());
    // Components are not added while the window runs, so the paint boxes are
    // looked up again only when the number of siblings changed.
    const QObjectList& siblings = parentWidget()->children();
    if (siblings.size() != siblingCount_) {
        siblingCount_ = siblings.size();
        paintBoxes_.clear();
        for (QObject* sibling : siblings) {
            if (auto* box = dynamic_cast<PaintBox*>(sibling))
                paintBoxes_.emplace_back(box);
        }
    }
    for (const QPointer<PaintBox>& box : paintBoxes_) {
        if (box && what == Uncovered::Band)
            box->uncoveredBand(area);
        else if (box)
            box->uncovered(area);
    }
}
