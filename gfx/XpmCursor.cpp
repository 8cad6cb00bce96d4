#include "XpmCursor.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Largest width and height taken. Far above any pointer a desktop shows, and
// it keeps the bitmaps (and the copies SDL makes of them) a few megabytes at most.
constexpr long maxCursorSide = 1024;

// The header and the three colour strings come first.
constexpr int firstRowIndex = 4;

// Reads a decimal integer from `text` as sscanf's "%d" does (white space
// skipped, optional sign) and moves `text` past it. False when there is no
// number or it lies outside [lowest, highest]; strtol, unlike sscanf, says
// when the digits overflow.
bool readInteger(const char*& text, long lowest, long highest, int& value)
{
    char* end = nullptr;
    errno = 0;
    const long parsed = std::strtol(text, &end, 10);
    if (end == text || errno == ERANGE || parsed < lowest || parsed > highest)
        return false;
    text = end;
    value = static_cast<int>(parsed);
    return true;
}

// The header "W h ...": W a multiple of 8, both within the size limit.
bool readSize(const char* header, int& width, int& height)
{
    return readInteger(header, 1, maxCursorSide, width) && width % 8 == 0 &&
           readInteger(header, 1, maxCursorSide, height);
}

// The hot spot "x,y", inside the cursor.
bool readHotSpot(const char* text, int width, int height, int& x, int& y)
{
    if (!readInteger(text, 0, width - 1, x) || *text != ',')
        return false;
    ++text;
    return readInteger(text, 0, height - 1, y);
}

// True when the colours, the pixel rows and the hot spot are all there (no
// null entry ends the array before them) and every row holds at least
// `width` characters.
bool holdsRowsAndHotSpot(const char* const lines[], int width, int height)
{
    const int hotSpotIndex = firstRowIndex + height;
    for (int i = 1; i <= hotSpotIndex; ++i) {
        if (!lines[i])
            return false;
        if (i >= firstRowIndex && i < hotSpotIndex &&
            strnlen(lines[i], static_cast<size_t>(width)) < static_cast<size_t>(width))
            return false;
    }
    return true;
}

}  // namespace

SDL_Cursor* createCursorFromXpm(const char* const lines[])
{
    int width = 0, height = 0, hotX = 0, hotY = 0;
    if (!lines || !lines[0] || !readSize(lines[0], width, height) ||
        !holdsRowsAndHotSpot(lines, width, height) ||
        !readHotSpot(lines[firstRowIndex + height], width, height, hotX, hotY))
        return nullptr;

    // Eight pixels to a byte, the leftmost in the top bit; every row starts a
    // new byte. "X" is black (data and mask), "." white (mask only).
    const int bytesPerRow = width / 8;
    std::vector<Uint8> data(static_cast<size_t>(bytesPerRow) * height);
    std::vector<Uint8> mask(data.size());
    for (int row = 0; row < height; ++row) {
        const char* pixels = lines[firstRowIndex + row];
        for (int column = 0; column < width; ++column) {
            const size_t byte = static_cast<size_t>(row) * bytesPerRow + column / 8;
            const Uint8 bit = static_cast<Uint8>(0x80 >> (column % 8));
            if (pixels[column] == 'X')
                data[byte] |= bit;
            if (pixels[column] == 'X' || pixels[column] == '.')
                mask[byte] |= bit;
        }
    }
    // SDL copies the bitmaps; ours go when the vectors do.
    return SDL_CreateCursor(data.data(), mask.data(), width, height, hotX, hotY);
}
