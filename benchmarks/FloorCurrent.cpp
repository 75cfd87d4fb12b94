// The floor of the CPU benchmark: a plain Qt window whose small pictures move
// at each tick as the simulation's carriers and strips do at +0,8 V
// (benchmarks/Floor.h).
#include "benchmarks/Floor.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    FloorCurrent window;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &window, &FloorCurrent::tick);
    timer.start(FloorCurrent::interval);
    window.show();
    return QApplication::exec();
}
