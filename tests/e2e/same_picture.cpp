// Tells whether a screenshot shows exactly a golden picture:
//   same_picture SHOT.png DIFFERENCE.png GOLDEN.png
// Ends with 0 when both have the same size and every pixel is the same;
// otherwise prints how they differ, writes the shot with the differing
// pixels in red to DIFFERENCE.png, and ends with 1.
#include <QImage>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: same_picture SHOT.png DIFFERENCE.png GOLDEN.png\n");
        return 2;
    }
    const QImage shot = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const QImage golden = QImage(QString::fromLocal8Bit(argv[3])).convertToFormat(QImage::Format_RGB32);
    if (shot.isNull() || golden.isNull()) {
        std::fprintf(stderr, "same_picture: cannot read %s\n", shot.isNull() ? argv[1] : argv[3]);
        return 2;
    }
    if (shot.size() != golden.size()) {
        std::printf("%s is %dx%d, %s %dx%d\n", argv[1], shot.width(), shot.height(), argv[3], golden.width(),
                    golden.height());
        return 1;
    }
    QImage difference = shot;
    int differing = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixel(x, y) != golden.pixel(x, y)) {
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
