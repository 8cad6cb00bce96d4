// cursor-source IMAGE OUTPUT: writes the picture in IMAGE as monochrome
// cursor source text to OUTPUT (see writeCursorSource).

#include "CursorSource.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: cursor-source IMAGE OUTPUT\n");
        return 2;
    }
    if (writeCursorSource(argv[1], argv[2]) != 0) {
        std::fprintf(stderr, "cursor-source: cannot read image %s or write %s\n", argv[1], argv[2]);
        return 1;
    }
    return 0;
}
