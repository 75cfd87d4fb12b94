// The floor of the start benchmark: what a plain Qt window costs. The same
// client size and place as the simulation's window, with one label in a
// serif face, one push button and one scroll bar.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Floor");
    window.move(57, 20);
    window.resize(903, 615);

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

    window.show();
    return QApplication::exec();
}
