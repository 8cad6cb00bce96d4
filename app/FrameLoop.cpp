#include "FrameLoop.h"

#include "DisplaySystem.h"
#include "DrawFrame.h"
#include "EventDispatch.h"
#include "StartUp.h"
#include "Watch.h"

Uint32 millisecondsSince(Uint32 stamp, Uint32 now)
{
    return now - stamp;
}

Uint32 sleepAfterPass(Uint32 spentMs)
{
    return spentMs < framePeriodMs ? framePeriodMs - spentMs : 0;
}

void runFramePass(Uint32& advanceStamp)
{
    // SDL would take a compositor that went away for a quit request.
    leaveIfDisplayLost();
    SDL_Event event;
    if (quitWasSignalled()) {
        // Queued behind what came before it, as SDL's own handlers do.
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
    }
    // Several presses of p in one pass make one picture, of its frame.
    bool screenshotAsked = false;
    while (SDL_PollEvent(&event))
        screenshotAsked = dispatchEvent(event) || screenshotAsked;

    const Uint32 now = SDL_GetTicks();
    const Uint32 elapsed = millisecondsSince(advanceStamp, now);
    advanceStamp = now;
    theCamera->advance(elapsed);
    if (screenshotAsked)
        drawFrameAndSave(screenshotFile);
    else
        drawFrame();

    // The budget runs from just before the advance to just after the swap;
    // the event handling at the head of the next pass lies outside it.
    const Uint32 sleep = sleepAfterPass(millisecondsSince(advanceStamp, SDL_GetTicks()));
    if (sleep > 0)
        SDL_Delay(sleep);
}

void runFrameLoop()
{
    // Taken after start-up, so the first pass gives the camera the time since
    // it was made, not the texture loading before it.
    Uint32 advanceStamp = SDL_GetTicks();
    for (;;)
        runFramePass(advanceStamp);
}
