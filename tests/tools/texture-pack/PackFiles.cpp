#include "PackFiles.h"

const std::vector<PackFile>& packFiles()
{
    // wood002 is both: the house's table legs are cylinders and the garden
    // table repeats it twice across its top; repeating implies joining.
    static const std::vector<PackFile> files = {
        {"metal091.jpg", Layout::once},
        {"rocket_motor.jpg", Layout::once},
        {"rocket_bottom.jpg", Layout::aroundCylinder},
        {"rocket_middle.jpg", Layout::aroundCylinder},
        {"rocket_top.jpg", Layout::aroundCylinder},
        {"concrete001.jpg", Layout::repeated},
        {"floor032.jpg", Layout::repeated},
        {"brick009.jpg", Layout::repeated},
        {"wood002.jpg", Layout::repeated},
        {"wood006.jpg", Layout::once},
        {"door009.jpg", Layout::once},
        {"crate03.jpg", Layout::once},
        {"roof05.jpg", Layout::repeated},
        {"window031_alpha.png", Layout::once},
        {"veg008.jpg", Layout::repeated},
        {"eau.jpg", Layout::repeated},
        {"floor006b.jpg", Layout::repeated},
        {"veg010.jpg", Layout::once},
        {"brick077.jpg", Layout::aroundCylinder},
    };
    return files;
}

std::string packPath(const char* name)
{
    return std::string(TEXTURE_PACK_DIR) + "/" + name;
}

std::string testNameOf(const char* name)
{
    std::string result = name;
    for (char& c : result)
        if (c == '.')
            c = '_';
    return result;
}
