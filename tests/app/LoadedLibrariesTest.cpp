// The program's start-up, then its way out: every library that was mapped
// once the program was up is still mapped after its exit handler has shut
// SDL down, so that no thread a library started can be left running in code
// that is gone. On a Wayland display over SDL 3, SDL_Quit closes the EGL
// library and Mesa's driver with it, while llvmpipe's threads live on.

#include "StartUp.h"

#include <gtest/gtest.h>
#include <link.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <set>
#include <string>

namespace {

std::set<std::string> mappedLibraries()
{
    std::set<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            if (info->dlpi_name != nullptr && info->dlpi_name[0] == '/')
                static_cast<std::set<std::string>*>(found)->insert(info->dlpi_name);
            return 0;
        },
        &names);
    return names;
}

std::set<std::string> mappedOnceUp;

// Registered before start-up registers releaseAtExit, so it runs after it.
void reportLibrariesGone()
{
    std::set<std::string> gone;
    const std::set<std::string> now = mappedLibraries();
    std::set_difference(mappedOnceUp.begin(), mappedOnceUp.end(), now.begin(), now.end(),
                        std::inserter(gone, gone.end()));
    for (const std::string& name : gone)
        std::fprintf(stderr, "unmapped at exit: %s\n", name.c_str());
    std::fprintf(stderr, "%zu of %zu libraries unmapped at exit\n", gone.size(), mappedOnceUp.size());
}

TEST(LoadedLibraries, StayMappedThroughTheExitHandler)
{
    EXPECT_EXIT(
        {
            std::atexit(reportLibrariesGone);
            if (startUp() != 0)
                std::_Exit(3);
            mappedOnceUp = mappedLibraries();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "^0 of [1-9][0-9]* libraries unmapped at exit\n$");
}

}  // namespace
