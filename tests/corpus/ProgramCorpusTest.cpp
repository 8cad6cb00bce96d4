// The real program under the test's own Xvfb, on both SDL runtimes, with one
// of its texture files replaced by a bad one from the corpus: it comes up,
// goes on presenting frames that follow the view, and Escape ends it with
// status 0. A few kinds in a few slots, the PNG slot among them.

#include "CorpusCases.h"
#include "ProgramFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

struct BadTexture {
    const char* kind;  // the corpus folder
    const char* file;  // the file in it, or null for the "missing" kind
    const char* slot;  // the texture file it stands in for
};

void PrintTo(const BadTexture& bad, std::ostream* out)
{
    *out << bad.kind << " as " << bad.slot;
}

bool showsMoreThanOneColour(const Picture& picture)
{
    for (size_t i = 4; i < picture.rgba.size(); i += 4)
        if (!std::equal(&picture.rgba[i], &picture.rgba[i + 3], &picture.rgba[0]))
            return true;
    return false;
}

class ProgramWithABadTexture : public ProgramFixture,
                               public ::testing::WithParamInterface<BadTexture> {
protected:
    // The program's folder as the fixture lays it out, with the slot's link
    // to the default pack replaced by the bad file (only removed for
    // "missing").
    void SetUp() override
    {
        ProgramFixture::SetUp();
        if (HasFatalFailure())
            return;
        const BadTexture& bad = GetParam();
        const fs::path slot = fs::path(scratch.path()) / bad.slot;
        ASSERT_TRUE(fs::is_symlink(slot)) << slot << " is not in the pack";
        fs::remove(slot);
        if (bad.file)
            fs::copy_file(fs::path(corpusDirectory()) / bad.kind / bad.file, slot);
    }
};

TEST_P(ProgramWithABadTexture, StartsDrawsOnAndEndsOnEscape)
{
    RunningProgram program(scratch.path());
    ASSERT_NE(waitUntilUp(program), 0u);

    const Picture start = changedView(Picture{});
    ASSERT_GT(start.width, 0) << "no frame came to rest";
    EXPECT_TRUE(showsMoreThanOneColour(start)) << "nothing drawn";
    screen.movePointerBy(30, 0);
    EXPECT_GT(changedView(start).width, 0) << "no new frame once the view turned";

    screen.tapKey("Escape");
    expectEndsWithStatusZero(program, 10s);
}

INSTANTIATE_TEST_SUITE_P(
    Slots, ProgramWithABadTexture,
    ::testing::Values(
        BadTexture{"missing", nullptr, "brick009.jpg"},
        BadTexture{"empty", corpusJpeg, "veg008.jpg"},
        BadTexture{"truncated", corpusPng, corpusPng},
        BadTexture{"truncated", corpusJpeg, "floor032.jpg"},
        // The PNG's signature and noise in a JPEG slot.
        BadTexture{"garbage", corpusPng, "metal091.jpg"},
        BadTexture{"broken-crc", corpusPng, corpusPng},
        BadTexture{"huge", corpusPng, "crate03.jpg"},
        BadTexture{"zero-height", corpusJpeg, "roof05.jpg"},
        BadTexture{"cmyk", corpusJpeg, "door009.jpg"},
        BadTexture{"grey-transparent", corpusPng, corpusPng}),
    [](const auto& info) {
        return asTestName(std::string(info.param.kind) + "_as_" + info.param.slot);
    });

}  // namespace
