#include "assets/Pictures.h"

#include "assets/PictureDrawing.h"

#include <array>
#include <algorithm>
#include <deque>

QImage whiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

PictureCanvas::PictureCanvas(int width, int height, qreal ratio)
    : ratio_(ratio)
{
    image_ = whiteImage(edge(width), edge(height));
}

void PictureCanvas::fillCells(int left, int top, int right, int bottom, QRgb colour)
{
    const QPoint from(edge(left + origin_.x()), edge(top + origin_.y()));
    const QPoint to(edge(right + 1 + origin_.x()), edge(bottom + 1 + origin_.y()));
    const QRect device = QRect(from, to - QPoint(1, 1)).intersected(image_.rect());
    for (int y = device.top(); y <= device.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill(line + device.left(), line + device.right() + 1, colour);
    }
}

QImage PictureCanvas::finish()
{
    image_.setDevicePixelRatio(ratio_);
    return std::move(image_);
}

namespace {

QImage drawPicture(PictureKey key, qreal ratio)
{
    switch (key) {
    case PictureKey::ElectronPicture:
    case PictureKey::HolePicture:
    case PictureKey::AcceptorIonPicture:
    case PictureKey::DonorIonPicture:
    case PictureKey::PlusSignPicture:
    case PictureKey::MinusSignPicture:
    case PictureKey::NegativeSpaceChargePicture:
    case PictureKey::PositiveSpaceChargePicture:
        return drawSprite(key, ratio);
    case PictureKey::ConcentrationPictureSeparated:
    case PictureKey::ConcentrationPictureSmallBias:
    case PictureKey::ConcentrationPictureReverse1:
    case PictureKey::ConcentrationPictureReverse2:
    case PictureKey::ConcentrationPictureReverse3:
    case PictureKey::ConcentrationPictureForward1:
    case PictureKey::ConcentrationPictureForward2:
        return drawConcentrationChart(key, ratio);
    case PictureKey::CurrentVoltagePicture:
        return drawCurrentVoltagePicture(ratio);
    case PictureKey::CircuitPicture:
    case PictureKey::ReversedBatteryPicture:
    case PictureKey::HorizontalStripPicture:
    case PictureKey::VerticalStripPicture:
        return drawCircuitPart(key, ratio);
    }
    return {};
}

} // namespace

const QImage& picture(PictureKey key, qreal ratio)
{
    // Each key is drawn once per ratio; a window seldom meets more than two.
    // A deque keeps the images handed out where they are.
    static std::array<std::deque<QImage>, PictureKeyCount> cache;
    std::deque<QImage>& drawn = cache[static_cast<std::size_t>(key)];
    for (const QImage& image : drawn) {
        if (image.devicePixelRatio() == ratio)
            return image;
    }
    return drawn.emplace_back(drawPicture(key, ratio));
}
