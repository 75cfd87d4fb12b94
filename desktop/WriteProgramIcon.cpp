// Writes the program icon at one size of the desktop's icon theme as a PNG
// file: write_program_icon SIZE FILE.
#include "assets/Pictures.h"

#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: write_program_icon SIZE FILE\n");
        return 2;
    }
    bool isNumber = false;
    const int size = QString::fromLocal8Bit(argv[1]).toInt(&isNumber);
    if (!isNumber || size <= 0) {
        std::fprintf(stderr, "write_program_icon: the size must be a positive number: %s\n", argv[1]);
        return 2;
    }
    if (!programIconImage(size).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "write_program_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
