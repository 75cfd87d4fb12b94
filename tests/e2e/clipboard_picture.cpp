// Saves the picture on the X server's clipboard as a PNG file, as a program
// that pastes it would take it.
//   clipboard_picture OUT.png
// Exit code 0 when saved, 1 when the clipboard holds no picture within 10 s.

#include <QClipboard>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QThread>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: clipboard_picture OUT.png\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    const QDeadlineTimer deadline(10000);
    QImage picture;
    while (picture.isNull() && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        picture = QGuiApplication::clipboard()->image();
        if (picture.isNull())
            QThread::msleep(100);
    }
    if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "clipboard_picture: no picture on the clipboard\n");
        return 1;
    }
    return 0;
}
