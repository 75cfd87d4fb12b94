#include "benchmarks/Floor.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <iterator>

namespace {

// A widget that paints one image at its top-left corner, nothing else: a
// plain Qt widget with Qt's default attributes, transparent where the image is.
class Sprite : public QWidget {
public:
    Sprite(QWidget* parent, QRect geometry, QImage image)
        : QWidget(parent)
        , image_(std::move(image))
    {
        setGeometry(geometry);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, image_);
    }

private:
    QImage image_;
};

QImage transparentImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A 12 x 12 disc in a 17 x 17 picture, the rest transparent.
QImage carrierImage(const QColor& color)
{
    QImage image = transparentImage(QSize(17, 17));
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.setBrush(color);
    painter.drawEllipse(2, 2, 11, 11);
    return image;
}

// Red dashes of 4 pixels with gaps of 4 along the strip, the gaps transparent.
QImage stripImage(QSize size)
{
    QImage image = transparentImage(size);
    QPainter painter(&image);
    const bool vertical = size.height() > size.width();
    const int length = vertical ? size.height() : size.width();
    for (int at = 0; at < length; at += 8)
        painter.fillRect(vertical ? QRect(0, at, size.width(), 4) : QRect(at, 0, 4, size.height()), Qt::red);
    return image;
}

QWidget* whiteArea(QWidget* parent, QRect geometry)
{
    auto* area = new QWidget(parent);
    area->setGeometry(geometry);
    QPalette colors = area->palette();
    colors.setColor(QPalette::Window, Qt::white);
    area->setPalette(colors);
    area->setAutoFillBackground(true);
    return area;
}

// The strips' wires in the circuit: each picture's size, the line it moves
// along (its top for a horizontal strip, its left for a vertical one), where
// it starts and which way it moves.
struct StripWire {
    QSize size;
    int across;
    int origin;
    int direction;
};
constexpr StripWire stripWires[] = {
    {{59, 3}, 13, 12, +1},   {{64, 3}, 13, 105, +1}, {{60, 3}, 131, 119, -1},
    {{63, 3}, 131, 33, -1},  {{3, 112}, 14, 30, -1}, {{3, 108}, 174, 13, +1},
};

// The carriers' runs, as the simulation's: electrons from column 800 left
// to 360, holes from 20 right to 460, 4 pixels a tick, 48 pixels apart. Each
// keeps the top that the simulation's carriers have near its start place at
// +0,8 V, where the bands bend by a pixel or two: the rows are not straight.
constexpr int carrierSpacing = 48;
constexpr int electronTops[] = {97, 97, 97, 97, 97, 97, 98, 98, 99}; // from column 800 leftwards
constexpr int holeTops[] = {228, 228, 228, 228, 228, 228, 227, 227, 225}; // from column 20 rightwards

} // namespace

void addFloorControls(QWidget& window)
{
    auto* label = new QLabel(QString::fromUtf8("Vnější napětí:  0,0 V"), &window);
    QFont serif("Liberation Serif");
    serif.setPixelSize(16);
    serif.setBold(true);
    label->setFont(serif);
    label->move(20, 357);

    auto* button = new QPushButton("START", &window);
    button->setGeometry(48, 312, 75, 25);

    auto* scrollBar = new QScrollBar(Qt::Horizontal, &window);
    scrollBar->setRange(-30, 8);
    scrollBar->setGeometry(24, 384, 121, 17);
}

FloorCurrent::FloorCurrent()
{
    setWindowTitle("Floor");
    move(57, 20);
    resize(903, 615);

    QWidget* diagram = whiteArea(this, QRect(35, 16, 833, 329));
    const QImage electron = carrierImage(Qt::blue);
    const QImage hole = carrierImage(Qt::white);
    for (int i = 0; i < int(std::size(electronTops)); ++i) {
        const QRect place(800 - i * carrierSpacing, electronTops[i], 17, 17);
        carriers_.push_back({new Sprite(diagram, place, electron), -4, 800, 360, false});
    }
    for (int i = 0; i < int(std::size(holeTops)); ++i) {
        const QRect place(20 + i * carrierSpacing, holeTops[i], 17, 17);
        carriers_.push_back({new Sprite(diagram, place, hole), +4, 20, 460, false});
    }

    QWidget* circuit = whiteArea(this, QRect(24, 440, 217, 161));
    for (const StripWire& wire : stripWires) {
        const bool vertical = wire.size.height() > wire.size.width();
        const QPoint at = vertical ? QPoint(wire.across, wire.origin) : QPoint(wire.origin, wire.across);
        auto* strip = new Sprite(circuit, QRect(at, wire.size), stripImage(wire.size));
        strips_.push_back({strip, 2 * wire.direction, wire.origin, 0, vertical});
    }

    // Last, so that they lie above the white areas, as the program's do.
    addFloorControls(*this);
}

void FloorCurrent::tick()
{
    // 1. The carriers step along their runs, back at the start past the end.
    for (const Mover& carrier : carriers_) {
        const int next = carrier.picture->x() + carrier.step;
        const bool past = carrier.step < 0 ? next < carrier.end : next > carrier.end;
        carrier.picture->move(past ? carrier.start : next, carrier.picture->y());
    }

    // 2. The strips step along their wires through eight phases.
    phase_ = (phase_ + 1) % 8;
    for (const Mover& strip : strips_) {
        const int place = strip.start + strip.step * phase_;
        const QWidget* picture = strip.picture;
        strip.picture->move(strip.vertical ? QPoint(picture->x(), place) : QPoint(place, picture->y()));
    }
}
