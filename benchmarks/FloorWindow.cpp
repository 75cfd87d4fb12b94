// The floor of the start benchmark: what a plain Qt window costs. The same
// client size and place as the simulation's window, with one label in a
// serif face, one push button and one scroll bar.
#include "benchmarks/Floor.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Floor");
    window.move(57, 20);
    window.resize(903, 615);
    addFloorControls(window);
    window.show();
    return QApplication::exec();
}
