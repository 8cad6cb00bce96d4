// make-texture-pack run as the build runs it.

#include "PackFiles.h"
#include "ScratchDirectory.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace {

// Runs the generator with `arguments` (already quoted where need be) and
// returns its exit status, or -1 when it did not exit normally.
int runGenerator(const std::string& arguments)
{
    const std::string command = std::string("'") + MAKE_TEXTURE_PACK + "' " + arguments + " 2>/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::set<std::string> namesIn(const std::string& directory)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.insert(entry.path().filename().string());
    return names;
}

TEST(MakeTexturePack, WritesTheNineteenFilesAndNothingElse)
{
    ScratchDirectory scratch;
    ASSERT_FALSE(scratch.path().empty());
    // A directory that does not exist yet, two levels down: the generator makes it.
    ASSERT_EQ(runGenerator("pack/textures"), 0);
    std::set<std::string> expected;
    for (const PackFile& file : packFiles())
        expected.insert(file.name);
    EXPECT_EQ(namesIn("pack/textures"), expected);
}

TEST(MakeTexturePack, TwoRunsWriteTheSameBytes)
{
    ScratchDirectory scratch;
    ASSERT_FALSE(scratch.path().empty());
    ASSERT_EQ(runGenerator("first"), 0);
    ASSERT_EQ(runGenerator("second"), 0);
    for (const PackFile& file : packFiles()) {
        const std::string first = readFile(std::string("first/") + file.name);
        EXPECT_FALSE(first.empty()) << file.name;
        EXPECT_TRUE(first == readFile(std::string("second/") + file.name)) << file.name << " differs";
    }
}

// The build's pack is drawn by the build machine's own tool, which in a
// cross build is another architecture's than this one: the same bytes here
// show this architecture's arithmetic drawing the pack the package ships.
TEST(MakeTexturePack, DrawsThePackTheBuildWrote)
{
    ScratchDirectory scratch;
    ASSERT_FALSE(scratch.path().empty());
    ASSERT_EQ(runGenerator("textures"), 0);
    for (const PackFile& file : packFiles()) {
        const std::string drawn = readFile(std::string("textures/") + file.name);
        EXPECT_FALSE(drawn.empty()) << file.name;
        EXPECT_TRUE(drawn == readFile(packPath(file.name))) << file.name << " differs from the build's";
    }
}

TEST(MakeTexturePack, FailsWhenItCannotWrite)
{
    ScratchDirectory scratch;
    ASSERT_FALSE(scratch.path().empty());
    // A file where the directory, or its parent, should be. (Tests may run
    // as root, for whom a read-only directory is still writable.)
    ASSERT_TRUE(writeFile("plain-file", "not a directory"));
    EXPECT_EQ(runGenerator("plain-file"), 1);
    EXPECT_EQ(runGenerator("plain-file/textures"), 1);
}

TEST(MakeTexturePack, WantsExactlyOneDirectory)
{
    EXPECT_EQ(runGenerator(""), 2);
    EXPECT_EQ(runGenerator("one two"), 2);
}

}  // namespace
