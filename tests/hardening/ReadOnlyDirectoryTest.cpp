// The real program started in a working directory it cannot write to (a
// copy of the texture folder, mode 555, and the program run as a user whom
// that stops; see run-unprivileged): the key p writes nothing and the
// program goes on drawing, then Escape ends it with status 0.

#include "ProgramFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

std::set<std::string> entriesOf(const fs::path& directory)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory))
        names.insert(entry.path().filename().string());
    return names;
}

bool hasSeveralColours(const Picture& picture)
{
    for (size_t i = 4; i < picture.rgba.size(); i += 4)
        if (!std::equal(picture.rgba.begin(), picture.rgba.begin() + 4, picture.rgba.begin() + i))
            return true;
    return false;
}

class ReadOnlyDirectory : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        if (HasFatalFailure())
            return;
        fs::create_directory(textures);
        for (const auto& entry : fs::directory_iterator(FLYTHROUGH_TEXTURE_DIR))
            if (entry.path().extension() == ".jpg" || entry.path().extension() == ".png")
                fs::copy_file(entry.path(), textures / entry.path().filename());
        copied = entriesOf(textures);
        ASSERT_EQ(copied.size(), 19u);
        fs::permissions(textures, fs::perms(0555));
        // mkdtemp made the scratch directory 700: the unprivileged user must
        // be able to pass through it.
        fs::permissions(scratch.path(), fs::perms(0711));
    }
    void TearDown() override
    {
        // Files in a directory of mode 555 cannot be removed, by anyone but root.
        std::error_code ignored;
        fs::permissions(textures, fs::perms(0755), ignored);
    }

    // What the window shows once it has come to rest on a drawn view: the
    // same twice in a row and more than one colour. Width 0 if it never did.
    Picture restingContents(XSession::WindowId window)
    {
        Picture previous, latest;
        const bool rested = pollUntil(
            [&] {
                previous = latest;
                latest = screen.contents(window);
                return latest.width > 0 && latest.rgba == previous.rgba &&
                       hasSeveralColours(latest);
            },
            20s);
        return rested ? latest : Picture{};
    }

    const fs::path textures = fs::path(scratch.path()) / "textures";
    std::set<std::string> copied;
};

TEST_F(ReadOnlyDirectory, KeyPWritesNothingAndTheProgramGoesOnDrawing)
{
    RunningProgram program(scratch.path(),
                           {{},
                            {"UNPRIVILEGED_PROGRAM=" FLYTHROUGH_BINARY,
                             "UNPRIVILEGED_DIRECTORY=" + textures.string()}});
    const XSession::WindowId window = waitUntilUp(program);
    ASSERT_NE(window, 0u);
    const Picture before = restingContents(window);
    ASSERT_GT(before.width, 0) << "the window never showed the scene";

    screen.tapKey("p");
    screen.tapKey("p");
    // Queued behind the two p: a view that changes shows they were handled
    // and the loop went on.
    screen.movePointerBy(30, 0);

    Picture after;
    EXPECT_TRUE(pollUntil(
        [&] {
            after = screen.contents(window);
            return after.width > 0 && after.rgba != before.rgba;
        },
        20s))
        << "the view did not change after the screenshots";
    EXPECT_TRUE(program.running());
    EXPECT_EQ(entriesOf(textures), copied);
    screen.tapKey("Escape");
    EXPECT_EQ(program.waitForExit(1min), 0);
    EXPECT_EQ(program.standardError(), "");
}

}  // namespace
