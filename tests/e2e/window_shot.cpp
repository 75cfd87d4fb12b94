// Takes a screenshot of one X window as the X server shows it, saves it as a
// PNG file and prints the colours of the given points, or prints the colours
// of points of a saved picture:
//   window_shot WINDOW_ID FILE.png [X,Y ...]
//   window_shot --read FILE.png [X,Y ...]
// Each point is printed on its own line as "X,Y RRGGBB".
// Qt before Xlib, whose macros clash with Qt's names.
#include <QImage>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The colour of a pixel, from the masks of the image's visual.
unsigned channel(unsigned long pixel, unsigned long mask)
{
    if (mask == 0)
        return 0;
    int shift = 0;
    while (((mask >> shift) & 1) == 0)
        ++shift;
    const unsigned long maximum = mask >> shift;
    return static_cast<unsigned>(((pixel & mask) >> shift) * 255 / maximum);
}

QImage grab(const char* windowId)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window_shot: cannot open the display\n");
        return {};
    }
    const Window window = std::strtoul(windowId, nullptr, 0);
    XWindowAttributes attributes{};
    QImage shot;
    if (XGetWindowAttributes(display, window, &attributes)) {
        XImage* image =
            XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                      static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
        if (image) {
            shot = QImage(attributes.width, attributes.height, QImage::Format_RGB32);
            for (int y = 0; y < attributes.height; ++y) {
                for (int x = 0; x < attributes.width; ++x) {
                    const unsigned long pixel = XGetPixel(image, x, y);
                    shot.setPixel(x, y,
                                  qRgb(static_cast<int>(channel(pixel, image->red_mask)),
                                       static_cast<int>(channel(pixel, image->green_mask)),
                                       static_cast<int>(channel(pixel, image->blue_mask))));
                }
            }
            XDestroyImage(image);
        }
    }
    XCloseDisplay(display);
    if (shot.isNull())
        std::fprintf(stderr, "window_shot: cannot read window %s\n", windowId);
    return shot;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_shot WINDOW_ID FILE.png [X,Y ...]\n"
                             "       window_shot --read FILE.png [X,Y ...]\n");
        return 2;
    }
    const bool reading = std::strcmp(argv[1], "--read") == 0;
    const QImage shot = reading ? QImage(QString::fromLocal8Bit(argv[2])) : grab(argv[1]);
    if (shot.isNull())
        return 1;
    if (!reading && !shot.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "window_shot: cannot write %s\n", argv[2]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        int x = 0;
        int y = 0;
        if (std::sscanf(argv[i], "%d,%d", &x, &y) != 2 || !shot.valid(x, y)) {
            std::fprintf(stderr, "window_shot: no point %s in the picture\n", argv[i]);
            return 2;
        }
        std::printf("%d,%d %06X\n", x, y, shot.pixel(x, y) & 0xFFFFFFu);
    }
    return 0;
}
