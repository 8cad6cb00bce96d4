#include "StartUp.h"
#include "FrameLoop.h"

// Takes no command line: every value is a constant.
int main(int, char**)
{
    if (startUp() != 0)
        return 1;
    runFrameLoop();
}
