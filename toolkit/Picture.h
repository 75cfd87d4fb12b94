#pragma once

#include "toolkit/Control.h"

#include <QImage>
#include <QPointer>

#include <functional>
#include <vector>

class PaintBox;

// Shows one bitmap unscaled at its top-left corner, cut to its rectangle.
// A transparent picture leaves out every pixel of the colour of the bitmap's
// bottom-left pixel.
class Picture : public Control {
public:
    explicit Picture(QWidget* parent);

    void setPicture(const QImage& image, bool transparent);
    // The bitmap is loaded when the picture is first drawn: a picture that is
    // hidden, or lies outside its parent, costs nothing until it shows.
    void setPicture(std::function<QImage()> load, bool transparent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // What paints: the bitmap, or for a transparent picture the part of it
    // inside the rectangle with the key colour left out.
    const QImage& shown();
    // Tells the paint boxes beside this picture that it uncovered an area of
    // the parent, which the parent repaints.
    void uncover(const QRect& area);

    std::function<QImage()> load_;
    bool transparent_ = false;
    QImage shown_;
    std::vector<QPointer<PaintBox>> paintBoxes_;
    qsizetype siblingCount_ = -1;
};
