#include "MemoryGrowth.h"

#include "DrawFrame.h"
#include "EventDispatch.h"
#include "Poses.h"
#include "Report.h"
#include "Screenshot.h"

#include <GL/gl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int baselineFrames = 1000;
constexpr int totalFrames = 10000;
constexpr int framesPerScreenshot = 200;
constexpr int settleFrames = 30;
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

// The size "after n frames": the least of the sizes after each of the last
// settleFrames frames up to the nth. Mesa hands out 1 MiB upload buffers and
// frees them again as frames go, so one reading can land a whole buffer
// above or below its neighbour; a leak lifts every reading, the least too.
double sizeAfter(const std::vector<double>& sizeAfterFrame, int frames)
{
    return *std::min_element(sizeAfterFrame.begin() + (frames - settleFrames),
                             sizeAfterFrame.begin() + frames);
}

}  // namespace

void benchMemoryGrowth()
{
    std::string folder = std::filesystem::temp_directory_path() / "flythrough-bench-XXXXXX";
    if (!mkdtemp(folder.data())) {
        std::perror("memory benchmark: scratch folder");
        return;
    }
    const std::string screenshotPath = folder + "/" + screenshotFile;

    std::vector<double> sizeAfterFrame;
    int screenshotsWritten = 0;
    for (int frame = 1; frame <= totalFrames; ++frame) {
        placeCamera(benchPoses[frame % benchPoses.size()]);
        drawFrame();
        if (frame % framesPerScreenshot == 0 && saveScreenshot(screenshotPath.c_str()) == 0)
            ++screenshotsWritten;
        // Read with the frame's work done, not while Mesa's threads still
        // hold its memory.
        glFinish();
        sizeAfterFrame.push_back(residentKiB());
    }
    std::filesystem::remove_all(folder);

    const double baselineKiB = sizeAfter(sizeAfterFrame, baselineFrames);
    const double finalKiB = sizeAfter(sizeAfterFrame, totalFrames);
    const double largestKiB =
        *std::max_element(sizeAfterFrame.begin() + baselineFrames, sizeAfterFrame.end());
    printHeading("Memory: resident size, frames cycling the three poses, a screenshot every " +
                 std::to_string(framesPerScreenshot) + " frames");
    printFigure("screenshots written", screenshotsWritten, "");
    printFigure("after " + std::to_string(baselineFrames) + " frames", baselineKiB, "KiB");
    printFigure("after " + std::to_string(totalFrames) + " frames", finalKiB, "KiB");
    printFigure("largest between the two", largestKiB, "KiB");
    printTarget("growth from 1,000 to 10,000 frames", finalKiB - baselineKiB, "KiB", true,
                growthTargetKiB);
}
