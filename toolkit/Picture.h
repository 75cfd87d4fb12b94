#pragma once

#include "toolkit/Control.h"

#include <QImage>

// Shows one bitmap unscaled at its top-left corner, cut to its rectangle.
// A transparent picture leaves out every pixel of the colour of the bitmap's
// bottom-left pixel.
class Picture : public Control {
public:
    explicit Picture(QWidget* parent);

    void setPicture(const QImage& image, bool transparent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage shown_;
};
