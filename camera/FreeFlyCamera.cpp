#include "FreeFlyCamera.h"

#include <GL/glu.h>

#include <cmath>

namespace {

const double pi = 3.141592653589793;

// Multiplied by pi first, then divided by 180: the rounding of every angle
// depends on that order.
double radians(double degrees)
{
    return (degrees * pi) / 180.0;
}

struct Binding {
    const char* action;
    SDLKey key;
};

// The only bindings the camera ever has, in the order they are entered.
const Binding defaultBindings[] = {
    {"forward", SDLK_z},       // 122
    {"backward", SDLK_s},      // 115
    {"strafe_left", SDLK_q},   // 113
    {"strafe_right", SDLK_d},  // 100
    {"boost", SDLK_LSHIFT},    // 304
};

}  // namespace

FreeFlyCamera::FreeFlyCamera(const Vector3& startPosition)
    : moveSpeed(0.0),
      mouseSensitivity(0.0),
      climbTimeLeft(0),
      climbActive(false),
      climbDirection(0),
      yaw(0.0),
      pitch(0.0)
{
    // The construction steps, in order; the list above only gives every
    // member a value before them.
    position = startPosition;
    pitch = 0.0;
    yaw = 0.0;
    updateDirection();
    moveSpeed = 0.01;
    mouseSensitivity = 0.2;
    climbActive = false;

    for (const Binding& binding : defaultBindings)
        keyBindings[binding.action] = binding.key;
    for (const Binding& binding : defaultBindings)
        keyStates[keyBindings[binding.action]] = false;

    // Last, once every binding is in place.
    SDL_WM_GrabInput(SDL_GRAB_ON);
    SDL_ShowCursor(SDL_DISABLE);
}

FreeFlyCamera::~FreeFlyCamera()
{
    SDL_WM_GrabInput(SDL_GRAB_OFF);
    SDL_ShowCursor(SDL_ENABLE);
}

void FreeFlyCamera::updateDirection()
{
    // The scene's up axis; a constant, made on the first call.
    static const Vector3 upAxis(0.0, 0.0, 1.0);

    if (pitch > 89.0)
        pitch = 89.0;
    else if (pitch < -89.0)
        pitch = -89.0;

    const double c = std::cos(radians(pitch));
    viewDir.z = std::sin(radians(pitch));
    viewDir.x = std::cos(radians(yaw)) * c;
    viewDir.y = std::sin(radians(yaw)) * c;

    leftDir = upAxis.cross(viewDir);
    leftDir.normalize();

    target = position + viewDir;
}

void FreeFlyCamera::handleMouseMotion(const SDL_MouseMotionEvent& event)
{
    yaw = yaw - event.xrel * mouseSensitivity;
    pitch = pitch - event.yrel * mouseSensitivity;
    updateDirection();
}

void FreeFlyCamera::handleMouseButton(const SDL_MouseButtonEvent& event)
{
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button == SDL_BUTTON_WHEELUP) {
        climbActive = true;
        climbTimeLeft = 250;
        climbDirection = 1;
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button == SDL_BUTTON_WHEELDOWN) {
        climbActive = true;
        climbTimeLeft = 250;
        climbDirection = -1;
    }
}

void FreeFlyCamera::handleKey(const SDL_KeyboardEvent& event)
{
    const auto entry = keyStates.find(event.keysym.sym);
    if (entry != keyStates.end())
        entry->second = event.type == SDL_KEYDOWN;
}

void FreeFlyCamera::advance(Uint32 elapsedMs)
{
    const double speed = keyStates[keyBindings["boost"]] ? moveSpeed * 10.0 : moveSpeed;
    const double elapsed = static_cast<double>(elapsedMs);
    const double step = elapsed * speed;

    if (keyStates[keyBindings["forward"]])
        position += viewDir * step;
    if (keyStates[keyBindings["backward"]])
        position -= viewDir * step;
    if (keyStates[keyBindings["strafe_left"]])
        position += leftDir * step;
    if (keyStates[keyBindings["strafe_right"]])
        position -= leftDir * step;

    if (climbActive) {
        if (climbTimeLeft < elapsedMs)
            climbActive = false;
        else
            climbTimeLeft = climbTimeLeft - elapsedMs;
        // The pass that ends the climb still moves by its whole elapsed time.
        position += Vector3(0.0, 0.0, (climbDirection * speed) * elapsed);
    }

    target = position + viewDir;
}

void FreeFlyCamera::setMoveSpeed(double speed)
{
    moveSpeed = speed;
}

void FreeFlyCamera::setMouseSensitivity(double sensitivity)
{
    mouseSensitivity = sensitivity;
}

void FreeFlyCamera::moveTo(const Vector3& point)
{
    position = point;
    target = position + viewDir;
}

void FreeFlyCamera::applyView()
{
    gluLookAt(position.x, position.y, position.z, target.x, target.y, target.z, 0.0, 0.0,
              1.0);
}
