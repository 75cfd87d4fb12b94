#pragma once

#include "toolkit/Control.h"

#include <QImage>
#include <QPointer>

#include <functional>
#include <span>
#include <vector>

class PaintBox;

// Shows one bitmap unscaled at its top-left corner, cut to its rectangle.
// A transparent picture leaves out every pixel of the colour of the bitmap's
// bottom-left pixel.
//
// The bitmap is drawn for the device pixel ratio that the picture is painted
// at (a high-density screen, a scaled view), so that every device pixel is
// its own; it is loaded again when that ratio changes.
class Picture : public Control {
public:
    explicit Picture(QWidget* parent);

    // The bitmap is loaded when the picture is first drawn, for the ratio it
    // is drawn at: a picture that is hidden, or lies outside its parent, costs
    // nothing until it shows.
    void setPicture(std::function<QImage(qreal ratio)> load, bool transparent);

    // Before shown pictures of one parent each move up to `step` pixels
    // sideways: marks the band they then cover for one repaint. Qt then
    // paints the parent and what lies in it in that one band instead of in
    // the many pieces that the moves leave and enter (pictures on rows a
    // pixel apart cut every piece in two). What is painted again unchanged
    // looks as it did.
    static void aboutToMoveSideways(std::span<Picture* const> pictures, int step);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // What paints: the bitmap, or for a transparent picture the part of it
    // inside the rectangle with the key colour left out.
    const QImage& shown(qreal ratio);
    // Tells the paint boxes beside this picture that it uncovered an area of
    // the parent, which the parent repaints: an area it left or entered, or
    // a band that it and others are about to move in.
    enum class Uncovered { Area, Band };
    void uncover(const QRect& area, Uncovered what = Uncovered::Area);

    std::function<QImage(qreal)> load_;
    bool transparent_ = false;
    QImage shown_;
    qreal shownRatio_ = 0;
    std::vector<QPointer<PaintBox>> paintBoxes_;
    qsizetype siblingCount_ = -1;
};
