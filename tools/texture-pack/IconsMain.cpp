// make-icons OUTDIR SIZE...: draws the menu icon at each SIZE and writes
// OUTDIR/SIZExSIZE/apps/flythrough.png for each, as the hicolor icon theme
// lays them out, creating the folders if need be. Exits 0 when every file
// was written, 1 otherwise (saying which), 2 on a wrong command line.

#include "IconPicture.h"
#include "ImageFiles.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: make-icons OUTDIR SIZE...\n");
        return 2;
    }
    int failures = 0;
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0 || size > 1024) {
            std::fprintf(stderr, "make-icons: not a size: %s\n", argv[i]);
            return 2;
        }
        const std::string side = std::to_string(size);
        const std::string directory = std::string(argv[1]) + "/" + side + "x" + side + "/apps";
        const std::string path = directory + "/flythrough.png";
        std::error_code error;
        std::filesystem::create_directories(directory, error);
        if (error || !writePng(path, size, size, 4, pictureBytes(iconPicture(size)).data())) {
            std::fprintf(stderr, "make-icons: cannot write %s\n", path.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
