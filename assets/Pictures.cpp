/*
 * A picture is drawn the first time its key, language and ratio are asked for, and later requests
 * get the stored image. On a miss the key selects the drawing function of its group. A drawing
 * function can build on a canvas: construct it, fill cells in device pixels, then finish it as the
 * last step, since that moves the image out.
 */
#include "assets/Pictures.h"

#include "assets/PictureDrawing.h"
#include "translations/Language.h"

#include <array>
#include <algorithm>
#include <cmath>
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
    // Assigned in the body because edge() reads ratio_, which is declared after image_ and so is
    // not yet set when image_ is initialised.
    image_ = whiteImage(edge(width), edge(height));
}

int PictureCanvas::extent(int cells) const
{
    // At least one device pixel, so a thin line survives a small ratio: one cell at 0.4 rounds to
    // 0 and still gets 1.
    return std::max(1, static_cast<int>(std::lround(cells * ratio_)));
}

void PictureCanvas::fillCells(int left, int top, int right, int bottom, QRgb colour)
{
    const QPoint from(edge(left + origin_.x()), edge(top + origin_.y()));
    const QSize size(extent(right - left + 1), extent(bottom - top + 1));
    // Clipping keeps the raw scan line writes inside the image; a block wholly outside gives an
    // empty rectangle and the loop does not run.
    const QRect device = QRect(from, size).intersected(image_.rect());
    for (int y = device.top(); y <= device.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill(line + device.left(), line + device.right() + 1, colour);
    }
}

QImage PictureCanvas::finish()
{
    // Set only now, because a QPainter opened on an image with a ratio would scale its coordinates
    // by it.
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

QImage picture(PictureKey key, qreal ratio)
{
    // Each key is drawn once per language in use (the charts' titles) and
    // ratio, and kept for the last two ratios asked for: a window meets its
    // screen's ratio and at times one more (a grab, the full-screen view, a
    // move to another screen). The ratio asked for longest ago goes first.
    struct RatioPictures {
        qreal ratio;
        std::array<std::array<QImage, PictureKeyCount>, LanguageCount> images;
    };
    constexpr std::size_t KeptRatios = 2;
    static std::deque<RatioPictures> kept;
    // Ratios are compared exactly, so even a tiny difference makes a separate set.
    auto found = std::find_if(kept.begin(), kept.end(), [ratio](const RatioPictures& set) { return set.ratio == ratio; });
    if (found == kept.end()) {
        if (kept.size() == KeptRatios)
            kept.pop_back();
        kept.push_front({ratio, {}});
    } else if (found != kept.begin()) {
        std::rotate(kept.begin(), found, found + 1);
    }
    QImage& image = kept.front().images[static_cast<std::size_t>(languageInUse())][static_cast<std::size_t>(key)];
    if (image.isNull())
        image = drawPicture(key, ratio);
    // QImage shares its data implicitly, so a returned copy stays valid after its set is dropped.
    return image;
}
