// The cursor reader against the real SDL_CreateCursor on an X display, run on
// both SDL 1.2 runtimes. Both keep copies of the bitmaps in the cursor
// record, which is how the packing is read back.

#include "CursorSource.h"
#include "CursorText.h"
#include "ScratchDirectory.h"
#include "TestImages.h"
#include "XpmCursor.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Builds XPM-style string arrays, hands them to createCursorFromXpm as plain pointers, and checks
// the returned SDL_Cursor or its refusal. The fixture brackets each test with SDL_Init and
// SDL_Quit, so every cursor must be made and freed inside the test body. Most inputs come from
// cursorStrings and gain their null end from nullEnded; the round trip instead takes its strings
// from a header written by writeCursorSource. Accepted cursors are compared by size, hot spot or
// bitmap bits, and refused input must give a null pointer.
class XpmCursorReader : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    void TearDown() override { SDL_Quit(); }
};

// Cursor source strings for a `width` by `height` cursor, every row `row`.
std::vector<std::string> cursorStrings(int width, int height, const std::string& row,
                                       const std::string& hotSpot = "0,0")
{
    // The header and three colour lines take indices 0 to 3, so rows start at index 4 and the hot
    // spot sits at 4 + height. Tests that overwrite or cut the array rely on this layout.
    std::vector<std::string> strings = {" " + std::to_string(width) + " " +
                                            std::to_string(height) + " 3 1 ",
                                        "X c #000000", ". c #ffffff", "  c None"};
    strings.insert(strings.end(), height, row);
    strings.push_back(hotSpot);
    return strings;
}

// Pointers to the strings, ended by a null entry.
std::vector<const char*> nullEnded(const std::vector<std::string>& strings)
{
    // The pointers refer to the caller's strings, which must outlive every use of the result.
    std::vector<const char*> lines = pointersTo(strings);
    lines.push_back(nullptr);
    return lines;
}

std::vector<Uint8> bytes(const Uint8* from, size_t count)
{
    return std::vector<Uint8>(from, from + count);
}

TEST_F(XpmCursorReader, PacksEightPixelsToAByteLeftmostInTheTopBit)
{
    // A data bit marks black and a mask bit marks a drawn pixel. "X." followed by six spaces gives
    // data 1000 0000 (0x80) and mask 1100 0000 (0xC0): the white pixel is in the mask alone.
    const struct {
        std::vector<std::string> rows;
        std::vector<Uint8> data;
        std::vector<Uint8> mask;
    } cases[] = {
        {{"X.      "}, {0x80}, {0xC0}},
        // Every row starts a new byte.
        {{"X.      .......X", "       X.      X"},
         {0x80, 0x01, 0x01, 0x01},
         {0xC0, 0xFF, 0x01, 0x81}},
        // Only "X" and "." draw; any other character is transparent.
        {{"XoX#.,. "}, {0xA0}, {0xAA}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows.front());
        const int width = static_cast<int>(c.rows.front().size());
        const int height = static_cast<int>(c.rows.size());
        std::vector<std::string> strings = cursorStrings(width, height, "");
        // Replaces the empty placeholder rows; the hot spot after them stays in place because the
        // height equals the number of rows.
        std::copy(c.rows.begin(), c.rows.end(), strings.begin() + 4);

        SDL_Cursor* cursor = createCursorFromXpm(nullEnded(strings).data());

        ASSERT_NE(cursor, nullptr) << SDL_GetError();
        EXPECT_EQ(cursor->area.w, width);
        EXPECT_EQ(cursor->area.h, height);
        EXPECT_EQ(bytes(cursor->data, c.data.size()), c.data);
        EXPECT_EQ(bytes(cursor->mask, c.mask.size()), c.mask);
        SDL_FreeCursor(cursor);
    }
}

TEST_F(XpmCursorReader, ReadsTheHotSpotXFirst)
{
    // 13 lies outside the height of 4, so swapped coordinates could not pass for a valid hot spot.
    const auto strings = cursorStrings(16, 4, std::string(16, 'X'), "13,2");

    SDL_Cursor* cursor = createCursorFromXpm(nullEnded(strings).data());

    ASSERT_NE(cursor, nullptr) << SDL_GetError();
    EXPECT_EQ(cursor->hot_x, 13);
    EXPECT_EQ(cursor->hot_y, 2);
    SDL_FreeCursor(cursor);
}

TEST_F(XpmCursorReader, ReadsBackWhatTheWriterWrote)
{
    ScratchDirectory scratch;
    ASSERT_FALSE(scratch.path().empty());
    // Each pixel's kind from its coordinates: black, white or transparent.
    TestImage image(10, 3, {0, 0, 0, 0});
    const Rgba kinds[] = {{0, 0, 0, 255}, {255, 255, 255, 255}, {0, 0, 0, 0}};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.at(x, y) = kinds[(x + 2 * y) % 3];
    ASSERT_TRUE(writePng("arrow.png", image));
    ASSERT_EQ(writeCursorSource("arrow.png", "arrow.h"), 0);
    const auto strings = declaredStrings(readFile("arrow.h"));
    // Three rows, plus the header, three colours and the hot spot.
    ASSERT_EQ(strings.size(), 3u + 5u);

    // Exactly the declared strings: no null entry after them.
    SDL_Cursor* cursor = createCursorFromXpm(pointersTo(strings).data());

    ASSERT_NE(cursor, nullptr) << SDL_GetError();
    // The image's 10 columns are padded to 16, the next multiple of 8.
    EXPECT_EQ(cursor->area.w, 16);
    EXPECT_EQ(cursor->area.h, 3);
    EXPECT_EQ(cursor->hot_x, 0);
    EXPECT_EQ(cursor->hot_y, 0);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 16; ++x) {
            SCOPED_TRACE("pixel " + std::to_string(x) + "," + std::to_string(y));
            // Sixteen columns take two bytes a row. Pixel 9 of row 1 is bit 0x80 >> 1 = 0x40 of
            // byte 1 * 2 + 1 = 3.
            const Uint8 bit = static_cast<Uint8>(0x80 >> (x % 8));
            const bool dataBit = cursor->data[y * 2 + x / 8] & bit;
            const bool maskBit = cursor->mask[y * 2 + x / 8] & bit;
            const int kind = x < 10 ? (x + 2 * y) % 3 : 2;  // padding is transparent
            EXPECT_EQ(dataBit, kind == 0);
            EXPECT_EQ(maskBit, kind != 2);
        }
    }
    SDL_FreeCursor(cursor);
}

TEST_F(XpmCursorReader, TakesTheLargestCursorWithinTheLimit)
{
    // 1023,1023 is the last pixel inside, so size and hot spot are both tested at their upper
    // bounds.
    const auto strings = cursorStrings(1024, 1024, std::string(1024, '.'), "1023,1023");

    SDL_Cursor* cursor = createCursorFromXpm(nullEnded(strings).data());

    ASSERT_NE(cursor, nullptr) << SDL_GetError();
    EXPECT_EQ(cursor->area.w, 1024);
    EXPECT_EQ(cursor->area.h, 1024);
    SDL_FreeCursor(cursor);
}

TEST_F(XpmCursorReader, RefusesStringsOutsideTheLimits)
{
    struct Case {
        std::string name;
        std::vector<std::string> strings;
        // Where a null entry ends the array, when not after the last string.
        std::optional<size_t> endsAt;
    };
    const std::string row = "X.      ";
    std::vector<Case> cases;
    auto add = [&cases](std::string name, std::vector<std::string> strings,
                        std::optional<size_t> endsAt = std::nullopt) {
        cases.push_back(Case{std::move(name), std::move(strings), endsAt});
    };
    // Rows long enough for any of these headers, so only the header is at fault.
    for (const char* header : {"", "abc", " 8 ", " 12 1 3 1 ", " 0 1 3 1 ", " -8 1 3 1 ",
                               " 8 0 3 1 ", " 8 -1 3 1 ", " 4294967304 1 3 1 ",
                               " 8 4294967297 3 1 "}) {
        auto strings = cursorStrings(8, 1, row + row);
        // The two huge numbers are 2^32 + 8 and 2^32 + 1: cut to 32 bits they would become a valid
        // 8 and 1. The width 12 is positive but not a multiple of 8.
        strings[0] = header;
        add(std::string("header \"") + header + "\"", strings);
    }
    // 1032 is the next multiple of 8 above 1024, so the width breaks the upper limit alone.
    add("width beyond 1024", cursorStrings(1032, 1, std::string(1032, 'X')));
    add("height beyond 1024", cursorStrings(8, 1025, row));
    add("row shorter than the width", cursorStrings(8, 1, "X.     "));
    // For an 8 by 1 cursor, "8,0" and "0,1" are the first positions past the right and bottom
    // edges.
    for (const char* hotSpot : {"", "0", "0 0", "0;0", "x,0", "8,0", "0,1", "-1,0", "0,-1"})
        add(std::string("hot spot \"") + hotSpot + "\"", cursorStrings(8, 1, row, hotSpot));
    // The last argument is the index that becomes null: 2 leaves the header and one colour. With
    // two rows, index 5 is the second row; with one row it is the hot spot.
    add("no header", cursorStrings(8, 1, row), 0);
    add("ends among the colours", cursorStrings(8, 1, row), 2);
    add("ends before the last row", cursorStrings(8, 2, row), 5);
    add("ends before the hot spot", cursorStrings(8, 1, row), 5);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<const char*> lines = nullEnded(c.strings);
        // The strings after the early null stay in the array, so reading past it would find
        // plausible input and yield a cursor.
        if (c.endsAt)
            lines[*c.endsAt] = nullptr;
        SDL_Cursor* cursor = createCursorFromXpm(lines.data());
        // A non-fatal check, so a wrongly accepted case still frees its cursor and the remaining
        // cases run.
        EXPECT_EQ(cursor, nullptr);
        if (cursor)
            SDL_FreeCursor(cursor);
    }
    EXPECT_EQ(createCursorFromXpm(nullptr), nullptr);
}


}  // namespace
