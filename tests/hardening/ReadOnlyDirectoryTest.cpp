// The real program started in a working directory it cannot write to (a
// copy of the texture folder, mode 555, and the program run as a user whom
// that stops; see run-unprivileged): the key p writes nothing and the
// program goes on drawing, then Escape ends it with status 0. The same
// keys in the same folder made writable write the picture there, so that
// the folder's entries tell a write from none.

#include "ProgramFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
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
        // The unprivileged user must reach the program, the textures and,
        // in a sanitizer run, the preloaded libraries and the leak
        // suppressions, wherever the checkout lies (under /root, say, which
        // it cannot pass through): they get copies in a directory of their
        // own under the temporary directory.
        std::string pattern = (fs::temp_directory_path() / "flythrough-read-only.XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        reachable = pattern;
        fs::permissions(reachable, fs::perms(0711));
        fs::copy_file(builtProgram, program());
        preloads = reachableCopies(std::getenv("LD_PRELOAD"));
        leakOptions = withReachableSuppressions(std::getenv("LSAN_OPTIONS"));

        fs::create_directory(textures());
        for (const auto& entry : fs::directory_iterator(FLYTHROUGH_TEXTURE_DIR))
            if (entry.path().extension() == ".jpg" || entry.path().extension() == ".png")
                fs::copy_file(entry.path(), textures() / entry.path().filename());
        copied = entriesOf(textures());
        ASSERT_EQ(copied.size(), 19u);
        fs::permissions(textures(), fs::perms(0555));
        fs::create_directory(home());
    }
    void TearDown() override
    {
        if (reachable.empty())
            return;
        // Files in a directory of mode 555 cannot be removed, by anyone but root.
        std::error_code ignored;
        fs::permissions(textures(), fs::perms(0755), ignored);
        fs::remove_all(reachable, ignored);
    }

    fs::path program() const { return reachable / "flythrough"; }
    fs::path textures() const { return reachable / "textures"; }
    fs::path home() const { return reachable / "home"; }

    // Copies each library of a preload list (separated by spaces or colons,
    // as the dynamic loader takes it) next to the program; the new list.
    std::string reachableCopies(const char* list)
    {
        std::string entries = list ? list : "";
        std::replace(entries.begin(), entries.end(), ':', ' ');
        std::istringstream libraries(entries);
        std::string copies;
        for (std::string library; libraries >> library;) {
            const fs::path copy = reachable / fs::path(library).filename();
            fs::copy_file(library, copy, fs::copy_options::overwrite_existing);
            copies += (copies.empty() ? "" : ":") + copy.string();
        }
        return copies;
    }

    // LeakSanitizer's options with the suppressions file, if they name one,
    // replaced by a copy next to the program.
    std::string withReachableSuppressions(const char* options)
    {
        std::string result = options ? options : "";
        const std::string key = "suppressions=";
        const size_t start = result.find(key);
        if (start == std::string::npos)
            return result;
        const size_t path = start + key.size();
        const size_t end = std::min(result.find(':', path), result.size());
        return result.replace(path, end - path, reachableCopies(result.substr(path, end - path).c_str()));
    }

    EnvironmentChanges programEnvironment() const
    {
        EnvironmentChanges changes{{},
                                   {"UNPRIVILEGED_PROGRAM=" + program().string(),
                                    "UNPRIVILEGED_DIRECTORY=" + textures().string(),
                                    "UNPRIVILEGED_HOME=" + home().string()}};
        if (!preloads.empty())
            changes.set.push_back("LD_PRELOAD=" + preloads);
        if (!leakOptions.empty())
            changes.set.push_back("LSAN_OPTIONS=" + leakOptions);
        return changes;
    }

    // What the window shows once it has come to rest on a drawn view: the
    // same twice in a row and more than one colour. Width 0 if it never did,
    // within a minute: the unprivileged program's home is a new one, with no
    // shader cache, so Mesa compiles every shader of its first frames anew.
    // That takes a few seconds, and under sanitizers (whose allocator
    // records each allocation's whole stack) on a busy machine, more than
    // twenty.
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
            1min);
        return rested ? latest : Picture{};
    }

    // Waits for the program's drawn view, presses p twice, sees the loop go
    // on past them, and ends the program with Escape, status 0.
    void pressPTwiceThenEscape(RunningProgram& program)
    {
        const XSession::WindowId window = waitUntilUp(program);
        ASSERT_NE(window, 0u);
        const Picture before = restingContents(window);
        ASSERT_GT(before.width, 0) << "the window never showed the scene";

        screen.tapKey("p");
        screen.tapKey("p");
        // Queued behind the two p: a view that changes shows they were
        // handled and the loop went on.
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
        screen.tapKey("Escape");
        expectEndsWithStatusZero(program, 1min);
    }

    fs::path reachable;
    std::string preloads;
    std::string leakOptions;
    std::set<std::string> copied;
};

TEST_F(ReadOnlyDirectory, KeyPWritesNothingAndTheProgramGoesOnDrawing)
{
    RunningProgram program(scratch.path(), programEnvironment(), FLYTHROUGH_RUN_UNPRIVILEGED);
    pressPTwiceThenEscape(program);
    EXPECT_EQ(entriesOf(textures()), copied);
    EXPECT_EQ(program.standardError(), "");
}

TEST_F(ReadOnlyDirectory, TheSameKeysInTheFolderMadeWritableWriteThePicture)
{
    fs::permissions(textures(), fs::perms(0755));
    RunningProgram program(textures().string());
    pressPTwiceThenEscape(program);
    std::set<std::string> written = copied;
    written.insert({"test.bmp", "stdout.txt", "stderr.txt"});
    EXPECT_EQ(entriesOf(textures()), written);
    EXPECT_EQ(program.standardError(), "");
}

}  // namespace
