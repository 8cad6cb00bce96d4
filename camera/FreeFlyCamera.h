#pragma once

#include "Vector3.h"

#include <SDL.h>

#include <map>
#include <string>

// The viewer of the scene: mouse look (yaw and pitch in degrees, Z up), key
// actions "forward", "backward", "strafe_left", "strafe_right" and "boost",
// and a short vertical motion per mouse-wheel notch.
//
// Needs SDL video initialised: from the end of the constructor to the start
// of the destructor the camera holds the input grab and hides the cursor.
// The state is public so that it can be inspected like a plain record; the
// operations keep its invariants (pitch within [-89, 89], viewDir, leftDir
// and target derived from the angles and the position).
class FreeFlyCamera {
public:
    explicit FreeFlyCamera(const Vector3& startPosition);
    FreeFlyCamera(const FreeFlyCamera&) = delete;
    FreeFlyCamera& operator=(const FreeFlyCamera&) = delete;

    // Turns the view by the event's relative motion.
    virtual void handleMouseMotion(const SDL_MouseMotionEvent& event);
    // A wheel-up or wheel-down press starts (or restarts) a 250 ms climb.
    virtual void handleMouseButton(const SDL_MouseButtonEvent& event);
    // Marks a bound key held (key down) or released (key up).
    virtual void handleKey(const SDL_KeyboardEvent& event);
    // Moves the eye for the held actions and the running climb.
    virtual void advance(Uint32 elapsedMs);
    virtual void setMoveSpeed(double speed);
    virtual void setMouseSensitivity(double sensitivity);
    // Puts the eye at the point, keeping the viewing direction.
    virtual void moveTo(const Vector3& point);
    // Multiplies the current OpenGL matrix by the look-at transform.
    // Needs a current OpenGL context.
    virtual void applyView();
    // Releases the input grab and shows the cursor.
    virtual ~FreeFlyCamera();

    // Clamps pitch and derives viewDir, leftDir and target from the angles.
    void updateDirection();

    double moveSpeed;         // scene units per millisecond
    double mouseSensitivity;  // degrees per unit of relative motion
    Uint32 climbTimeLeft;     // ms of climb left, while climbActive
    bool climbActive;
    Sint32 climbDirection;    // +1 up, -1 down, while climbActive
    std::map<int, bool> keyStates;
    std::map<std::string, int> keyBindings;
    Vector3 position;
    Vector3 target;
    Vector3 viewDir;
    Vector3 leftDir;
    double yaw;    // degrees about Z from +X toward +Y, never wrapped
    double pitch;  // degrees, within [-89, 89]
};
