#include "assets/Pictures.h"

#include <QPixmap>

QIcon programIcon()
{
    return QIcon();
}
