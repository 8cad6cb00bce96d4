// The cursor-source program, run as a separate process the way a user runs it.

#include "CursorSource.h"
#include "ScratchDirectory.h"
#include "TestImages.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

namespace {

struct ToolRun {
    int status = -1;  // exit status, or -1 when the program did not exit normally
    std::string errors;
};

// Runs the program with the arguments (already quoted for the shell).
ToolRun runTool(const std::string& arguments)
{
    // The shell empties errors.txt at each run, so messages from earlier cases in a loop do not
    // pile up.
    const std::string command =
        std::string(CURSOR_SOURCE_PROGRAM) + " " + arguments + " 2>errors.txt";
    const int waitStatus = std::system(command.c_str());
    ToolRun run;
    // std::system returns a wait status, not the exit code: on Linux an exit with 2 arrives as
    // 512, which WEXITSTATUS turns back into 2. A result of -1 means no child was made, so it is
    // ruled out first.
    if (waitStatus != -1 && WIFEXITED(waitStatus))
        run.status = WEXITSTATUS(waitStatus);
    run.errors = readFile("errors.txt");
    return run;
}

class CursorSourceTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(scratch.path().empty());
        TestImage image(12, 3, {0, 0, 0, 255});
        image.at(5, 1) = {255, 255, 255, 255};
        image.at(7, 2) = {0, 0, 0, 0};
        ASSERT_TRUE(writePng("arrow.png", image));
    }

    ScratchDirectory scratch;
};

TEST_F(CursorSourceTool, WritesTheTextTheWriterWrites)
{
    // The expected text comes from calling the writer directly on the same image, so this checks
    // that the program delivers that text, not that the text is right.
    ASSERT_EQ(writeCursorSource("arrow.png", "expected.h"), 0);

    const ToolRun run = runTool("arrow.png arrow.h");

    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(readFile("arrow.h"), readFile("expected.h"));
}

TEST_F(CursorSourceTool, SaysInOneLineWhenTheImageOrTheOutputFails)
{
    const struct {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"missing.png out.h", "cursor-source: cannot read image missing.png or write out.h\n"},
        {"arrow.png no-such-directory/out.h",
         "cursor-source: cannot read image arrow.png or write no-such-directory/out.h\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ToolRun run = runTool(c.arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.errors, c.message);
    }
    // Only the first case names this file: an unreadable image must not leave an output behind.
    EXPECT_FALSE(fileExists("out.h"));
}

TEST_F(CursorSourceTool, PrintsItsUsageUnlessGivenTwoArguments)
{
    for (const char* arguments : {"", "arrow.png", "arrow.png arrow.h extra"}) {
        SCOPED_TRACE(arguments);
        const ToolRun run = runTool(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.errors, "usage: cursor-source IMAGE OUTPUT\n");
    }
    // Only the run with one argument too many names arrow.h, and it must stop before writing it.
    EXPECT_FALSE(fileExists("arrow.h"));
}

}  // namespace
