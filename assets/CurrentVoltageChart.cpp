#include "assets/PictureDrawing.h"

QImage drawCurrentVoltagePicture()
{
    return whiteImage(283, 207);
}
