// libFuzzer target for createCursorFromXpm. The input is cursor source
// strings one to a line; the array handed over ends with a null entry, as
// the reader allows, so every read past the last line would be the reader's
// own fault. SDL runs on its dummy driver, which makes software cursors.

#include "XpmCursor.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        std::abort();
    std::atexit(SDL_Quit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> strings(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n')
            strings.emplace_back();
        else
            strings.back() += static_cast<char>(data[i]);
    }
    std::vector<const char*> lines;
    for (const std::string& s : strings)
        lines.push_back(s.c_str());
    lines.push_back(nullptr);

    if (SDL_Cursor* cursor = createCursorFromXpm(lines.data()))
        SDL_FreeCursor(cursor);
    return 0;
}
