// make-texture-pack OUTDIR: draws the default texture pack and writes its
// nineteen files into OUTDIR, creating the directory if need be. The
// pictures come from fixed seeds, so every run writes the same bytes.
// Exits 0 when every file was written, 1 otherwise (saying which), 2 on a
// wrong command line.

#include "TexturePack.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-texture-pack OUTDIR\n");
        return 2;
    }
    const std::string directory = argv[1];
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        std::fprintf(stderr, "make-texture-pack: cannot create %s: %s\n", directory.c_str(),
                     error.message().c_str());
        return 1;
    }
    int failures = 0;
    for (const PackFile& file : texturePackFiles) {
        if (!writePackFile(file, directory)) {
            std::fprintf(stderr, "make-texture-pack: cannot write %s/%s\n", directory.c_str(),
                         file.name);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
