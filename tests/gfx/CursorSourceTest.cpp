// The cursor writer on real SDL_image decoding and real SDL blits, run on
// both SDL 1.2 runtimes.

#include "CursorSource.h"
#include "CursorText.h"
#include "ScratchDirectory.h"
#include "TestImages.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr Rgba black{0, 0, 0, 255};
constexpr Rgba white{255, 255, 255, 255};
constexpr Rgba clear{0, 0, 0, 0};

class CursorSourceWriter : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(scratch.path().empty()); }

    // The strings of the text written for `image`, saved as a PNG.
    std::vector<std::string> stringsWrittenFor(const TestImage& image)
    {
        EXPECT_TRUE(writePng("picture.png", image));
        EXPECT_EQ(writeCursorSource("picture.png", "picture.h"), 0);
        return declaredStrings(readFile("picture.h"));
    }

    ScratchDirectory scratch;
};

TEST_F(CursorSourceWriter, WritesTheExactTextOfASmallImage)
{
    // BMP: no alpha channel, so every pixel is opaque.
    TestImage image(10, 2, black);
    for (int x : {2, 3, 4, 5, 8})
        image.at(x, 0) = white;
    for (int x : {0, 1, 6, 7, 9})
        image.at(x, 1) = white;
    ASSERT_TRUE(writeBmp("arrow.bmp", image));

    ASSERT_EQ(writeCursorSource("arrow.bmp", "arrow.h"), 0);

    EXPECT_EQ(readFile("arrow.h"),
              "const char *arrow[] =\n"
              "\t{\n"
              "\t\t/* width height num_colors chars_per_pixel */\n"
              "\t\t\" 16 2 3 1 \",\n"
              "\t\t/* colors */\n"
              "\t\t\"X c #000000\",\n"
              "\t\t\". c #ffffff\",\n"
              "\t\t\"  c None\",\n"
              "\t\t/* pixels */\n"
              "\t\t\"XX....XX.X      \",\n"
              "\t\t\"..XXXX..X.      \",\n"
              "\t\t\"0,0\"\n"
              "\t};\n");
}

TEST_F(CursorSourceWriter, PadsEveryRowToTheWidthRoundedUpToEight)
{
    const struct {
        int width;
        int paddedWidth;
    } cases[] = {{1, 8}, {8, 8}, {10, 16}, {16, 16}, {17, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE("width " + std::to_string(c.width));
        const auto strings = stringsWrittenFor(TestImage(c.width, 3, black));
        ASSERT_EQ(strings.size(), 3u + 5u);
        EXPECT_EQ(strings[0], " " + std::to_string(c.paddedWidth) + " 3 3 1 ");
        const std::string row =
            std::string(c.width, 'X') + std::string(c.paddedWidth - c.width, ' ');
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(strings[4 + r], row);
        EXPECT_EQ(strings[7], "0,0");
    }
}

// A PNG with an alpha channel: also the check that the copy keeps each
// pixel's own colour and alpha. A blended copy would make every pixel
// transparent, and (128, 0, 0, 200) dark.
TEST_F(CursorSourceWriter, ClassifiesEachPixelByItsAlphaAndTheTopBitsOfItsColour)
{
    const struct {
        Rgba pixel;
        char expected;
    } cases[] = {
        {{0, 0, 0, 0}, ' '},          {{255, 255, 255, 127}, ' '},
        {{128, 0, 0, 127}, ' '},      {{128, 0, 0, 255}, '.'},
        {{0, 128, 0, 255}, '.'},      {{0, 0, 128, 255}, '.'},
        {{127, 127, 127, 255}, 'X'},  {{0, 0, 0, 128}, 'X'},
        {{255, 255, 255, 128}, '.'},  {{128, 0, 0, 200}, '.'},
        {{127, 127, 127, 200}, 'X'},
    };
    const int count = static_cast<int>(std::size(cases));
    TestImage image(count, 1, clear);
    std::string expected;
    for (int x = 0; x < count; ++x) {
        image.at(x, 0) = cases[x].pixel;
        expected += cases[x].expected;
    }
    expected.resize(16, ' ');

    const auto strings = stringsWrittenFor(image);

    ASSERT_EQ(strings.size(), 1u + 5u);
    EXPECT_EQ(strings[4], expected) << "one character per case, in table order";
}

TEST_F(CursorSourceWriter, NamesTheArrayAfterThePathUpToItsFirstDot)
{
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"arrow.png", "arrow"},
        {"cursors/arrow.png", "cursors/arrow"},
        {"arrow.big.png", "arrow"},
        {"cursors/arrow", "cursors/arrow"},
    };
    std::filesystem::create_directory("cursors");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_TRUE(writePng(c.path, TestImage(8, 1, black)));
        ASSERT_EQ(writeCursorSource(c.path, "named.h"), 0);
        const std::string text = readFile("named.h");
        EXPECT_EQ(text.substr(0, text.find('\n')), std::string("const char *") + c.name + "[] =");
    }
}

TEST_F(CursorSourceWriter, UnreadableImageGivesMinusOneAndTouchesNoOutput)
{
    ASSERT_TRUE(writeFile("not-an-image.png", "plain text, no picture\n"));
    ASSERT_TRUE(writeFile("kept.h", "earlier contents\n"));
    for (const char* image : {"missing.png", "not-an-image.png"}) {
        SCOPED_TRACE(image);
        EXPECT_EQ(writeCursorSource(image, "created.h"), -1);
        EXPECT_FALSE(fileExists("created.h"));
        EXPECT_EQ(writeCursorSource(image, "kept.h"), -1);
        EXPECT_EQ(readFile("kept.h"), "earlier contents\n");
    }
}

TEST_F(CursorSourceWriter, UnopenableOutputGivesMinusOne)
{
    ASSERT_TRUE(writePng("arrow.png", TestImage(8, 1, black)));
    std::filesystem::create_directory("a-directory");
    for (const char* output : {"no-such-directory/arrow.h", "a-directory"}) {
        SCOPED_TRACE(output);
        EXPECT_EQ(writeCursorSource("arrow.png", output), -1);
    }
    EXPECT_FALSE(fileExists("no-such-directory"));
}

// The names in the scratch folder, so that a new file left beside the
// output shows.
std::vector<std::string> folderNames()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A write that fails part way (here past a file size limit, as on a full
// disk) must not pass for success, nor leave a cut-off file behind, nor
// touch a file that was there: the user's earlier output stays byte for byte.
TEST_F(CursorSourceWriter, FailedWriteGivesMinusOneAndLeavesTheOutputAsItWas)
{
    ASSERT_TRUE(writePng("arrow.png", TestImage(64, 64, black)));
    const std::string earlier = "const char *arrow[] = { /* an earlier cursor */ };\n";
    for (const bool outputThere : {false, true}) {
        SCOPED_TRACE(outputThere ? "an earlier arrow.h" : "no arrow.h");
        if (outputThere) {
            ASSERT_TRUE(writeFile("arrow.h", earlier));
        }
        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        small.rlim_cur = 100;
        // Past the limit a write fails with EFBIG instead of raising SIGXFSZ.
        const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

        const int result = writeCursorSource("arrow.png", "arrow.h");

        setrlimit(RLIMIT_FSIZE, &saved);
        signal(SIGXFSZ, previousHandler);
        EXPECT_EQ(result, -1);
        if (outputThere) {
            EXPECT_EQ(readFile("arrow.h"), earlier);
        }
        const std::vector<std::string> left =
            outputThere ? std::vector<std::string>{"arrow.h", "arrow.png"}
                        : std::vector<std::string>{"arrow.png"};
        EXPECT_EQ(folderNames(), left);
    }
}

// A written text replaces an earlier one whole; a device is written into,
// never replaced.
TEST_F(CursorSourceWriter, ReplacesAnEarlierFileAndWritesIntoADevice)
{
    ASSERT_TRUE(writePng("arrow.png", TestImage(8, 1, black)));
    ASSERT_TRUE(writeFile("arrow.h", std::string(5000, '#')));

    ASSERT_EQ(writeCursorSource("arrow.png", "arrow.h"), 0);
    const std::vector<std::string> strings = declaredStrings(readFile("arrow.h"));
    ASSERT_EQ(strings.size(), 6u);
    EXPECT_EQ(strings[4], "XXXXXXXX");
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"arrow.h", "arrow.png"}));

    EXPECT_EQ(writeCursorSource("arrow.png", "/dev/null"), 0);
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

}  // namespace
