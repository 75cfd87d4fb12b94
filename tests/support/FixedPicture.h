#pragma once

#include <QImage>

#include <functional>

// A picture's loader that gives the same bitmap at every device pixel ratio.
inline std::function<QImage(qreal)> always(const QImage& image)
{
    return [image](qreal) { return image; };
}
