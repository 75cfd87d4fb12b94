// Tells whether a screenshot shows a golden picture:
//   same_picture SHOT.png DIFFERENCE.png GOLDEN.png [GOLDEN.png ...]
// Every pixel on which the golden pictures agree must be the same in the
// shot; where they differ (a state that moves on by itself, such as the
// running current, given by its pictures at several moments), any colour
// passes. Ends with 0 when the shot matches; otherwise prints how it differs,
// writes the shot with the differing pixels in red to DIFFERENCE.png, and
// ends with 1.
#include <QImage>
#include <QList>

#include <cstdio>

namespace {

QImage load(const char* path)
{
    return QImage(QString::fromLocal8Bit(path)).convertToFormat(QImage::Format_RGB32);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: same_picture SHOT.png DIFFERENCE.png GOLDEN.png [GOLDEN.png ...]\n");
        return 2;
    }
    const QImage shot = load(argv[1]);
    QList<QImage> goldens;
    for (int i = 3; i < argc; ++i) {
        goldens << load(argv[i]);
        if (goldens.back().isNull() || shot.isNull()) {
            std::fprintf(stderr, "same_picture: cannot read %s\n", shot.isNull() ? argv[1] : argv[i]);
            return 2;
        }
        if (goldens.back().size() != shot.size()) {
            std::printf("%s is %dx%d, %s %dx%d\n", argv[1], shot.width(), shot.height(), argv[i],
                        goldens.back().width(), goldens.back().height());
            return 1;
        }
    }
    QImage difference = shot;
    int differing = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb expected = goldens.front().pixel(x, y);
            bool agreed = true;
            for (const QImage& golden : goldens)
                agreed = agreed && golden.pixel(x, y) == expected;
            if (agreed && shot.pixel(x, y) != expected) {
                difference.setPixel(x, y, qRgb(255, 0, 0));
                ++differing;
            }
        }
    }
    if (differing == 0)
        return 0;
    difference.save(QString::fromLocal8Bit(argv[2]));
    std::printf("%s differs from %s in %d pixels\n", argv[1], argv[3], differing);
    return 1;
}
