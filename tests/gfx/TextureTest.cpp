// Image files made into textures, read back from OpenGL or drawn, on a real
// Mesa context under Xvfb.

#include "BoundTexture.h"
#include "ImageFiles.h"
#include "ScratchDirectory.h"
#include "TestWindow.h"
#include "Texture.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <sys/resource.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using ColourAt = std::function<Rgba(int x, int y)>;  // x from the left, y from the top

const Rgba red{255, 0, 0, 255};
const Rgba blue{0, 0, 255, 255};

std::vector<unsigned char> pixelBytes(int width, int height, int channels, const ColourAt& colourAt)
{
    std::vector<unsigned char> bytes;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgba c = colourAt(x, y);
            const unsigned char all[] = {c.r, c.g, c.b, c.a};
            bytes.insert(bytes.end(), all, all + channels);
        }
    return bytes;
}

void writeJpegPicture(const std::string& path, int width, int height, const ColourAt& colourAt)
{
    ASSERT_TRUE(writeJpeg(path, width, height, pixelBytes(width, height, 3, colourAt).data(), 100));
}

void writePngPicture(const std::string& path, int width, int height, const ColourAt& colourAt)
{
    ASSERT_TRUE(writePng(path, width, height, 4, pixelBytes(width, height, 4, colourAt).data()));
}

ColourAt topAndBottom(Rgba top, Rgba bottom, int height)
{
    return [=](int, int y) { return y < height / 2 ? top : bottom; };
}

GLint boundTexture()
{
    GLint name = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
    return name;
}

GLint levelParameter(int level, GLenum parameter)
{
    GLint value = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, parameter, &value);
    return value;
}

GLint textureParameter(GLenum parameter)
{
    GLint value = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, parameter, &value);
    return value;
}

bool near(Rgba actual, Rgba expected, int tolerance)
{
    return std::abs(actual.r - expected.r) <= tolerance &&
           std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance && actual.a == expected.a;
}

// Draws the bound texture over the rectangle from (x0, y0) to (x1, y1) in
// window pixels from the bottom left, with t = 0 on its bottom edge.
void drawTexturedRectangle(int x0, int y0, int x1, int y1)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 640, 0, 480, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_TEXTURE_2D);
    glBegin(GL_QUADS);
    glTexCoord2d(0, 0);
    glVertex2i(x0, y0);
    glTexCoord2d(1, 0);
    glVertex2i(x1, y0);
    glTexCoord2d(1, 1);
    glVertex2i(x1, y1);
    glTexCoord2d(0, 1);
    glVertex2i(x0, y1);
    glEnd();
}

class TextureLoading : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(window.ok()) << window.error();
        ASSERT_FALSE(scratch.path().empty());
    }
    void TearDown() override { EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)); }

    TestWindow window;
    ScratchDirectory scratch;
};

// Files that SDL_image cannot load: nothing may reach OpenGL.
class UnreadableFile : public TextureLoading,
                       public ::testing::WithParamInterface<const char*> {};

TEST_P(UnreadableFile, GivesZeroAndGeneratesNoName)
{
    ASSERT_TRUE(writeFile("empty.jpg", ""));
    ASSERT_TRUE(writeFile("text.png", "not a picture at all"));
    GLuint before = 0;
    glGenTextures(1, &before);
    glBindTexture(GL_TEXTURE_2D, before);

    EXPECT_EQ(loadTextureFile(GetParam(), true), 0u);

    EXPECT_EQ(boundTexture(), GLint(before));
    // Mesa hands out the lowest free name: one taken in between would show.
    GLuint after = 0;
    glGenTextures(1, &after);
    EXPECT_EQ(after, before + 1);
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableFile,
                         ::testing::Values("missing.jpg", "no-such-dir/missing.png", "empty.jpg",
                                           "text.png"));

TEST_F(TextureLoading, EachLoadMakesItsOwnNameAndLeavesItBound)
{
    writePngPicture("one.png", 4, 4, [](int, int) { return red; });
    const GLuint first = loadTextureFile("one.png", true);
    EXPECT_EQ(boundTexture(), GLint(first));
    const GLuint second = loadTextureFile("one.png", true);
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
    EXPECT_EQ(boundTexture(), GLint(second));
}

// Both file kinds reach OpenGL as bytes red, green, blue, alpha, with the
// picture's bottom row first.
struct FileKind {
    const char* name;
    void (*write)(const std::string&, int, int, const ColourAt&);
    int tolerance;  // JPEG is lossy even at quality 100
};

void PrintTo(const FileKind& kind, std::ostream* out) { *out << kind.name; }

class PixelLayout : public TextureLoading, public ::testing::WithParamInterface<FileKind> {};

TEST_P(PixelLayout, ReachesOpenGlAsRgbaBottomRowFirst)
{
    const FileKind kind = GetParam();
    // Halves of eight rows keep JPEG's 8 by 8 blocks each of one colour.
    const Rgba top{200, 60, 20, 255};
    const Rgba bottom{30, 140, 220, 255};
    kind.write(kind.name, 16, 16, topAndBottom(top, bottom, 16));

    ASSERT_NE(loadTextureFile(kind.name, true), 0u);
    const Picture texels = boundLevelZero();
    ASSERT_EQ(texels.width, 16);
    ASSERT_EQ(texels.height, 16);
    for (int x : {0, 7, 15}) {
        // Picture rows go in reverse: texel row 0 is the picture's bottom row.
        EXPECT_TRUE(near(texels.at(x, 0), bottom, kind.tolerance)) << kind.name << " x " << x;
        EXPECT_TRUE(near(texels.at(x, 15), top, kind.tolerance)) << kind.name << " x " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PixelLayout,
                         ::testing::Values(FileKind{"picture.jpg", writeJpegPicture, 4},
                                           FileKind{"picture.png", writePngPicture, 0}),
                         [](const auto& info) { return info.index == 0 ? "Jpeg" : "Png"; });

TEST_F(TextureLoading, PngAlphaReachesOpenGlUnchanged)
{
    const Rgba pixels[] = {{10, 20, 30, 0}, {40, 50, 60, 64}, {70, 80, 90, 128}, {100, 110, 120, 255}};
    writePngPicture("alpha.png", 4, 1, [&](int x, int) { return pixels[x]; });

    ASSERT_NE(loadTextureFile("alpha.png", false), 0u);
    const Picture texels = boundLevelZero();
    ASSERT_EQ(texels.width, 4);
    for (int x = 0; x < 4; ++x)
        EXPECT_TRUE(near(texels.at(x, 0), pixels[x], 0)) << "pixel " << x;
}

TEST_F(TextureLoading, RedTopBlueBottomDrawsBlueAtTZero)
{
    writePngPicture("halves.png", 64, 64, topAndBottom(red, blue, 64));
    ASSERT_NE(loadTextureFile("halves.png", true), 0u);

    drawTexturedRectangle(0, 0, 640, 480);
    const Picture frame = readFramebuffer();
    EXPECT_TRUE(near(frame.at(320, 20), red, 0));    // the top of the window
    EXPECT_TRUE(near(frame.at(320, 460), blue, 0));  // its bottom, at t = 0
}

// Both upload paths, with a picture whose sides are not powers of two,
// drawn small enough that OpenGL samples the smallest levels: a level
// missing from the chain would leave the texture incomplete and not green.
struct UploadPath {
    bool useMipmaps;
    GLint minFilter;
    GLint levelZeroWidth, levelZeroHeight;
    bool hasLevelOne;
};

void PrintTo(const UploadPath& path, std::ostream* out)
{
    *out << (path.useMipmaps ? "mipmapped" : "single level");
}

class Upload : public TextureLoading, public ::testing::WithParamInterface<UploadPath> {};

TEST_P(Upload, AcceptsAnySizeAndDrawsMinified)
{
    const UploadPath path = GetParam();
    const Rgba green{0, 200, 0, 255};
    writePngPicture("npot.png", 30, 20, [&](int, int) { return green; });

    ASSERT_NE(loadTextureFile("npot.png", path.useMipmaps), 0u);
    EXPECT_EQ(levelParameter(0, GL_TEXTURE_WIDTH), path.levelZeroWidth);
    EXPECT_EQ(levelParameter(0, GL_TEXTURE_HEIGHT), path.levelZeroHeight);
    EXPECT_EQ(levelParameter(1, GL_TEXTURE_WIDTH) > 0, path.hasLevelOne);
    EXPECT_EQ(textureParameter(GL_TEXTURE_MIN_FILTER), path.minFilter);
    EXPECT_EQ(textureParameter(GL_TEXTURE_MAG_FILTER), GL_LINEAR);
    // The scene tiles its pictures: the wrap modes stay at repeat.
    EXPECT_EQ(textureParameter(GL_TEXTURE_WRAP_S), GL_REPEAT);
    EXPECT_EQ(textureParameter(GL_TEXTURE_WRAP_T), GL_REPEAT);

    drawTexturedRectangle(100, 100, 103, 102);
    EXPECT_TRUE(near(readFramebuffer().at(101, 479 - 100), green, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, Upload,
    ::testing::Values(
        // GLU rescales to powers of two before building the chain.
        UploadPath{true, GL_LINEAR_MIPMAP_LINEAR, 32, 16, true},
        UploadPath{false, GL_LINEAR, 30, 20, false}),
    [](const auto& info) { return info.param.useMipmaps ? "Mipmapped" : "SingleLevel"; });

#if defined(__SANITIZE_ADDRESS__)
constexpr bool underAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool underAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool underAddressSanitizer = false;
#endif

// The sizes of this process's mappings, as the address-space limit counts
// them, in bytes; 0 when they cannot be read.
rlim_t addressSpaceInUse()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmSize:", 0) == 0)
            return static_cast<rlim_t>(std::stoull(line.substr(7))) * 1024;
    return 0;
}

// Whether an address-space limit bites in this process, with the limit as
// it is (`saved`) put back. Under an emulator (qemu-user) the program's
// memory is the emulator's, reserved ahead, and such a limit does not:
// there nothing here can run out of memory.
bool addressSpaceLimitBites(const rlimit& saved)
{
    const rlim_t room = rlim_t(64) << 20;
    rlimit tight = saved;
    tight.rlim_cur = addressSpaceInUse() + room;
    if (setrlimit(RLIMIT_AS, &tight) != 0)
        return true;  // for the test's own setting of a limit to report
    void* beyond = mmap(nullptr, 2 * room, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    setrlimit(RLIMIT_AS, &saved);
    if (beyond == MAP_FAILED)
        return true;
    munmap(beyond, 2 * room);
    return false;
}

// An upload that fails gives 0, as a file that fails to load does: no name
// is kept, and the binding is as it was. Without mipmaps OpenGL refuses a
// side past its largest; GLU's builder rescales such a side, and fails
// when memory runs out, here under an address-space limit that leaves room
// for the decoded picture and its two copies but not for the levels.
struct RefusedUpload {
    const char* name;
    bool useMipmaps;
    bool outOfMemory;
};

void PrintTo(const RefusedUpload& r, std::ostream* out) { *out << r.name; }

class UploadFailure : public TextureLoading,
                      public ::testing::WithParamInterface<RefusedUpload> {};

TEST_P(UploadFailure, GivesZeroAndKeepsNoName)
{
    const RefusedUpload refused = GetParam();
    if (refused.outOfMemory && underAddressSanitizer)
        GTEST_SKIP() << "the sanitizer's allocator reserves the address space a limit would count";
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &saved), 0);
    // Asked before the picture is written, which under emulation takes
    // seconds.
    if (refused.outOfMemory && !addressSpaceLimitBites(saved))
        GTEST_SKIP() << "an address-space limit does not hold here (an emulator's memory): nothing can run out";
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    // Tall rather than wide: SDL 1.2 holds a row's bytes in 16 bits.
    const int width = refused.outOfMemory ? 4096 : 1;
    const int height = refused.outOfMemory ? 4096 : largest + 1;
    writePngPicture("big.png", width, height, [](int, int) { return red; });
    GLuint before = 0;
    glGenTextures(1, &before);
    glBindTexture(GL_TEXTURE_2D, before);
    if (refused.outOfMemory) {
        const rlim_t surface = static_cast<rlim_t>(width) * height * 4;
        const rlim_t inUse = addressSpaceInUse();
        ASSERT_GT(inUse, 0u);
        rlimit tight = saved;
        tight.rlim_cur = inUse + 3 * surface + surface / 4;
        ASSERT_EQ(setrlimit(RLIMIT_AS, &tight), 0);
    }

    const GLuint name = loadTextureFile("big.png", refused.useMipmaps);

    setrlimit(RLIMIT_AS, &saved);
    EXPECT_EQ(name, 0u);
    EXPECT_EQ(boundTexture(), GLint(before));
    // Mesa hands out names in order: the load's was the next one.
    EXPECT_FALSE(glIsTexture(before + 1)) << "the failed upload kept its name";
}

INSTANTIATE_TEST_SUITE_P(
    Uploads, UploadFailure,
    ::testing::Values(RefusedUpload{"SingleLevelPastTheLargestSide", false, false},
                      RefusedUpload{"MipmapsOutOfMemory", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// GLU's builder takes a side past OpenGL's largest and rescales it.
TEST_F(TextureLoading, MipmapsTakeASidePastTheLargest)
{
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    writePngPicture("tall.png", 1, largest + 1, [](int, int) { return red; });

    ASSERT_NE(loadTextureFile("tall.png", true), 0u);
    EXPECT_EQ(levelParameter(0, GL_TEXTURE_HEIGHT), largest);
}

}  // namespace
