#include "MemoryGrowth.h"

#include "FrameLoop.h"
#include "Poses.h"
#include "Report.h"
#include "Screenshot.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int baselineFrames = 1000;
constexpr int totalFrames = 10000;
constexpr int framesPerScreenshot = 200;
constexpr double growthTargetKiB = 1024;

// The resident set of this process, from the kernel's own count of pages.
double residentKiB()
{
    long sizePages = 0;
    long residentPages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &sizePages, &residentPages) != 2)
            residentPages = 0;
        std::fclose(statm);
    }
    return residentPages * (sysconf(_SC_PAGESIZE) / 1024.0);
}

struct FrameRun {
    std::string screenshotPath;
    int screenshotsWritten = 0;
};

void runFrames(int from, int to, FrameRun& run)
{
    for (int frame = from; frame < to; ++frame) {
        placeCamera(benchPoses[frame % benchPoses.size()]);
        drawFrame();
        if ((frame + 1) % framesPerScreenshot == 0 &&
            saveScreenshot(run.screenshotPath.c_str()) == 0)
            ++run.screenshotsWritten;
    }
}

}  // namespace

void benchMemoryGrowth()
{
    std::string folder = (std::filesystem::temp_directory_path() / "flythrough-bench-XXXXXX");
    if (!mkdtemp(folder.data())) {
        std::perror("memory benchmark: scratch folder");
        return;
    }
    FrameRun run;
    run.screenshotPath = folder + "/test.bmp";

    runFrames(0, baselineFrames, run);
    const double baselineKiB = residentKiB();
    runFrames(baselineFrames, totalFrames, run);
    const double finalKiB = residentKiB();
    std::filesystem::remove_all(folder);

    printHeading("Memory: resident size, frames cycling the three poses, a screenshot every " +
                 std::to_string(framesPerScreenshot) + " frames");
    printFigure("after " + std::to_string(baselineFrames) + " frames", baselineKiB, "KiB");
    printFigure("after " + std::to_string(totalFrames) + " frames", finalKiB, "KiB");
    printFigure("screenshots written", run.screenshotsWritten, "");
    printTarget("growth", finalKiB - baselineKiB, "KiB", true, growthTargetKiB);
}
