// The JPEG and PNG writers, read back with SDL_image as the program reads
// their files.

#include "DecodedPicture.h"
#include "ImageFiles.h"
#include "ScratchDirectory.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <vector>

namespace {

class ImageFilesTest : public ::testing::Test {
protected:
    ScratchDirectory scratch;
    void SetUp() override { ASSERT_FALSE(scratch.path().empty()); }
};

// A picture whose every byte differs from its neighbours', so that a row or
// channel out of place shows.
std::vector<unsigned char> distinctBytes(int width, int height, int channels)
{
    std::vector<unsigned char> bytes(static_cast<size_t>(width) * height * channels);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(i * 37 + 11);
    return bytes;
}

TEST_F(ImageFilesTest, PngKeepsEveryByteOfRgbAndRgba)
{
    for (int channels : {3, 4}) {
        const int width = 5, height = 3;  // odd sizes: no row padding assumed
        const std::vector<unsigned char> bytes = distinctBytes(width, height, channels);
        ASSERT_TRUE(writePng("picture.png", width, height, channels, bytes.data()));
        const DecodedPicture read = decodePicture("picture.png");
        ASSERT_TRUE(read.loaded);
        ASSERT_EQ(read.width, width);
        ASSERT_EQ(read.height, height);
        EXPECT_EQ(read.hasAlpha, channels == 4);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 4; ++c) {
                    const int expected = c < channels ? bytes[(static_cast<size_t>(y) * width + x) * channels + c] : 255;
                    ASSERT_EQ(read.at(x, y)[c], expected)
                        << channels << " channels, pixel (" << x << ", " << y << ") channel " << c;
                }
    }
}

TEST_F(ImageFilesTest, JpegKeepsColoursAndTopRowFirst)
{
    // Top half red, bottom half blue: lossy, but each half stays its colour.
    const int size = 32;
    std::vector<unsigned char> rgb;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            rgb.insert(rgb.end(), {static_cast<unsigned char>(y < size / 2 ? 220 : 20), 30,
                                   static_cast<unsigned char>(y < size / 2 ? 20 : 220)});
    ASSERT_TRUE(writeJpeg("picture.jpg", size, size, rgb.data(), 90));
    const DecodedPicture read = decodePicture("picture.jpg");
    ASSERT_TRUE(read.loaded);
    EXPECT_EQ(read.bytesPerPixel, 3);
    const uint8_t* top = read.at(size / 2, size / 4);
    const uint8_t* bottom = read.at(size / 2, size * 3 / 4);
    EXPECT_NEAR(top[0], 220, 6);
    EXPECT_NEAR(top[2], 20, 6);
    EXPECT_NEAR(bottom[0], 20, 6);
    EXPECT_NEAR(bottom[2], 220, 6);
}

TEST_F(ImageFilesTest, RefusesWhatItCannotWriteAndLeavesNoFile)
{
    const std::vector<unsigned char> bytes = distinctBytes(4, 4, 4);
    struct Case {
        const char* what;
        bool written;
        const char* path;
    };
    const Case cases[] = {
        {"missing directory", writePng("missing/picture.png", 4, 4, 4, bytes.data()), "missing/picture.png"},
        {"two channels", writePng("two.png", 4, 4, 2, bytes.data()), "two.png"},
        {"zero width", writePng("empty.png", 0, 4, 3, bytes.data()), "empty.png"},
        {"no pixels", writePng("null.png", 4, 4, 3, nullptr), "null.png"},
        {"jpeg missing directory", writeJpeg("missing/picture.jpg", 4, 4, bytes.data(), 90), "missing/picture.jpg"},
        {"jpeg quality 0", writeJpeg("quality.jpg", 4, 4, bytes.data(), 0), "quality.jpg"},
        {"jpeg negative height", writeJpeg("height.jpg", 4, -1, bytes.data(), 90), "height.jpg"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.written) << c.what;
        EXPECT_FALSE(fileExists(c.path)) << c.what;
    }
}

// A disk that fills part-way through: the file size limit makes the writes
// fail after the first kilobyte, in a child process so the limit ends with
// it. The writer may neither report success nor leave the truncated file.
template <typename Write>
void expectCleanFailureWhenTheDiskFills(const char* path, Write write)
{
    const auto writeWithLimit = [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit;
        limit.rlim_cur = limit.rlim_max = 1000;
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool written = write(path);
        std::exit(!written && !fileExists(path) ? 0 : 1);
    };
    EXPECT_EXIT(writeWithLimit(), ::testing::ExitedWithCode(0), "") << path;
}

TEST_F(ImageFilesTest, WriteFailingPartWayLeavesNoFile)
{
    const int size = 256;
    const std::vector<unsigned char> bytes = distinctBytes(size, size, 3);
    expectCleanFailureWhenTheDiskFills("full.png", [&](const char* path) {
        return writePng(path, size, size, 3, bytes.data());
    });
    expectCleanFailureWhenTheDiskFills("full.jpg", [&](const char* path) {
        return writeJpeg(path, size, size, bytes.data(), 90);
    });
}

}  // namespace
