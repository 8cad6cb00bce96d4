#include "TexturePack.h"

#include "ImageFiles.h"
#include "Pictures.h"

#include <cstring>

namespace {

// High enough that the fine grain of brick and grass survives; the whole
// pack stays well under a megabyte.
constexpr int jpegQuality = 90;

bool endsWith(const char* name, const char* suffix)
{
    const std::size_t length = std::strlen(name), suffixLength = std::strlen(suffix);
    return length >= suffixLength && std::strcmp(name + length - suffixLength, suffix) == 0;
}

}  // namespace

const std::array<PackFile, 19> texturePackFiles = {{
    {"metal091.jpg", 256, metalPicture},
    {"rocket_motor.jpg", 256, rocketMotorPicture},
    {"rocket_bottom.jpg", 256, rocketBottomPicture},
    {"rocket_middle.jpg", 256, rocketMiddlePicture},
    {"rocket_top.jpg", 256, rocketTopPicture},
    {"concrete001.jpg", 256, concretePicture},
    {"floor032.jpg", 256, houseFloorPicture},
    {"brick009.jpg", 256, partitionBrickPicture},
    {"wood002.jpg", 256, legWoodPicture},
    {"wood006.jpg", 256, tableTopWoodPicture},
    {"door009.jpg", 512, doorPicture},
    {"crate03.jpg", 512, cratePicture},
    {"roof05.jpg", 256, roofPicture},
    {"window031_alpha.png", 512, windowPicture},
    {"veg008.jpg", 256, lawnPicture},
    {"eau.jpg", 256, waterPicture},
    {"floor006b.jpg", 256, pathPavingPicture},
    {"veg010.jpg", 256, wellFloorPicture},
    {"brick077.jpg", 512, wellBrickPicture},
}};

bool writePackFile(const PackFile& file, const std::string& directory)
{
    const Picture picture = file.draw(file.size);
    const std::vector<unsigned char> bytes = pictureBytes(picture);
    const std::string path = directory + "/" + file.name;
    const int width = picture.colour.width(), height = picture.colour.height();
    if (endsWith(file.name, ".png"))
        return writePng(path, width, height, picture.alpha ? 4 : 3, bytes.data());
    // JPEG has no alpha: a picture with alpha cannot go into a ".jpg".
    return !picture.alpha && writeJpeg(path, width, height, bytes.data(), jpegQuality);
}
