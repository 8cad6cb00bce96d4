/*
 * Binds each texture name to a side length and a drawing function, and turns one such entry into
 * an image file. The table stores plain function pointers, so nothing is drawn until an entry
 * reaches the writer. That draws the picture, flattens it to bytes and lets the name's suffix
 * choose the encoder.
 */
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
    // The length test must come first: a name shorter than the suffix would start the comparison
    // before its own first character.
    return length >= suffixLength && std::strcmp(name + length - suffixLength, suffix) == 0;
}

}  // namespace

// One entry too many fails to compile, but one too few leaves a last entry whose null `draw` would
// still be called.
const std::array<PackFile, sceneTextureCount> texturePackFiles = {{
    {textureFile::texMetal091, 256, metalPicture},
    {textureFile::texRocketMotor, 256, rocketMotorPicture},
    {textureFile::texRocketBottom, 256, rocketBottomPicture},
    {textureFile::texRocketMiddle, 256, rocketMiddlePicture},
    {textureFile::texRocketTop, 256, rocketTopPicture},
    {textureFile::texConcrete001, 256, concretePicture},
    {textureFile::texFloor032, 256, houseFloorPicture},
    {textureFile::texBrick009, 256, partitionBrickPicture},
    {textureFile::texWood002, 256, legWoodPicture},
    {textureFile::texWood006, 256, tableTopWoodPicture},
    {textureFile::texDoor009, 512, doorPicture},
    {textureFile::texCrate03, 512, cratePicture},
    {textureFile::texRoof05, 256, roofPicture},
    {textureFile::texWindow031Alpha, 512, windowPicture},
    {textureFile::texVeg008, 256, lawnPicture},
    {textureFile::texEau, 256, waterPicture},
    {textureFile::texFloor006b, 256, pathPavingPicture},
    {textureFile::texVeg010, 256, wellFloorPicture},
    {textureFile::texBrick077, 512, wellBrickPicture},
}};

bool writePackFile(const PackFile& file, const std::string& directory)
{
    const Picture picture = file.draw(file.size);
    const std::vector<unsigned char> bytes = pictureBytes(picture);
    const std::string path = directory + "/" + file.name;
    const int width = picture.colour.width(), height = picture.colour.height();
    // The match is case-sensitive, so ".PNG" would take the JPEG path.
    if (endsWith(file.name, ".png"))
        return writePng(path, width, height, picture.alpha ? 4 : 3, bytes.data());
    // JPEG has no alpha: a picture with alpha cannot go into a ".jpg".
    return !picture.alpha && writeJpeg(path, width, height, bytes.data(), jpegQuality);
}
