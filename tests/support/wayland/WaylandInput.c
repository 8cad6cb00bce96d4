/* Input devices of its own on a Wayland compositor, for as long as it runs,
 * through whichever of two sets of protocols the compositor serves:
 *
 *   - wlroots' virtual-pointer and virtual-keyboard protocols (sway): one
 *     virtual pointer and one virtual keyboard, made at start and kept. The
 *     compositor gives a pointer made and destroyed per move no relative
 *     motion, and a keyboard that comes and goes leaves the seat, and any
 *     window that binds its keyboard then, with no keymap. The keyboard
 *     has a keymap of its own, given at once, with the keys the tests
 *     press;
 *   - KWin's fake-input protocol: a pointer and a keyboard, once the client
 *     has introduced itself (KWin grants that when started with
 *     KWIN_WAYLAND_NO_PERMISSION_CHECKS=1).
 *
 * It reads commands from standard input, one a line, sends each (as one
 * frame where the protocol has frames), waits until the compositor has
 * handled it, and answers "ok" on standard output:
 *
 *   move DX DY       relative motion, in pixels
 *   place X Y        absolute position on the output (of width W, height H)
 *   wheel NOTCHES    vertical wheel notches, negative ones away from the user
 *   key CODE STATE   a key: Linux input event CODE (on the virtual keyboard,
 *                    one its keymap has), pressed (STATE 1) or released (0)
 *
 *   wayland-input W H    (WAYLAND_DISPLAY names the compositor) */

#include "VirtualKeyboard.h"
#include "fake-input-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <wayland-client.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

/* A wheel notch in the units of wl_pointer's axis events. */
enum { NOTCH = 15 };

struct globals {
    struct wl_seat* seat;
    struct zwlr_virtual_pointer_manager_v1* pointerManager;
    struct zwp_virtual_keyboard_manager_v1* keyboardManager;
    struct org_kde_kwin_fake_input* fakeInput;
};

static uint32_t lower(uint32_t a, uint32_t b)
{
    return a < b ? a : b;
}

static void announce(void* data, struct wl_registry* registry, uint32_t name,
                     const char* interface, uint32_t version)
{
    struct globals* globals = data;
    if (strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat)
        globals->seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        globals->pointerManager =
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
    else if (strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        globals->keyboardManager =
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1);
    else if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0)
        /* The newest version both sides know: keys came in version 4. */
        globals->fakeInput =
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface,
                             lower(version, (uint32_t)org_kde_kwin_fake_input_interface.version));
}

static void withdraw(void* data, struct wl_registry* registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registryListener = {announce, withdraw};

static uint32_t nowMs(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (uint32_t)(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

/* One command on the virtual pointer and keyboard; 0 when it is not one of
 * theirs. */
static int virtualDeviceCommand(struct zwlr_virtual_pointer_v1* pointer,
                                struct VirtualKeyboard* keyboard, const char* line,
                                uint32_t width, uint32_t height)
{
    double a = 0, b = 0;
    unsigned code = 0, state = 0;
    if (sscanf(line, "key %u %u", &code, &state) == 2)
        return sendVirtualKey(keyboard, nowMs(), code, state);
    if (sscanf(line, "move %lf %lf", &a, &b) == 2) {
        zwlr_virtual_pointer_v1_motion(pointer, nowMs(), wl_fixed_from_double(a),
                                       wl_fixed_from_double(b));
    } else if (sscanf(line, "place %lf %lf", &a, &b) == 2) {
        zwlr_virtual_pointer_v1_motion_absolute(pointer, nowMs(), (uint32_t)a, (uint32_t)b,
                                                width, height);
    } else if (sscanf(line, "wheel %lf", &a) == 1) {
        zwlr_virtual_pointer_v1_axis_source(pointer, WL_POINTER_AXIS_SOURCE_WHEEL);
        zwlr_virtual_pointer_v1_axis_discrete(pointer, nowMs(), WL_POINTER_AXIS_VERTICAL_SCROLL,
                                              wl_fixed_from_double(a * NOTCH), (int32_t)a);
    } else {
        return 0;
    }
    zwlr_virtual_pointer_v1_frame(pointer);
    return 1;
}

/* One command on the fake-input devices; 0 when it is not one of theirs. */
static int fakeInputCommand(struct org_kde_kwin_fake_input* input, const char* line)
{
    double a = 0, b = 0;
    unsigned code = 0, state = 0;
    if (sscanf(line, "move %lf %lf", &a, &b) == 2)
        org_kde_kwin_fake_input_pointer_motion(input, wl_fixed_from_double(a),
                                               wl_fixed_from_double(b));
    else if (sscanf(line, "place %lf %lf", &a, &b) == 2)
        org_kde_kwin_fake_input_pointer_motion_absolute(input, wl_fixed_from_double(a),
                                                        wl_fixed_from_double(b));
    else if (sscanf(line, "wheel %lf", &a) == 1)
        org_kde_kwin_fake_input_axis(input, WL_POINTER_AXIS_VERTICAL_SCROLL,
                                     wl_fixed_from_double(a * NOTCH));
    else if (sscanf(line, "key %u %u", &code, &state) == 2)
        org_kde_kwin_fake_input_keyboard_key(input, code, state);
    else
        return 0;
    return 1;
}

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: wayland-input WIDTH HEIGHT\n");
        return 2;
    }
    const uint32_t width = (uint32_t)atoi(argv[1]);
    const uint32_t height = (uint32_t)atoi(argv[2]);
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "wayland-input: no Wayland compositor\n");
        return 1;
    }
    struct globals globals = {NULL, NULL, NULL, NULL};
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &globals);
    wl_display_roundtrip(display);
    struct zwlr_virtual_pointer_v1* pointer = NULL;
    struct VirtualKeyboard keyboard = {NULL, 0};
    if (globals.pointerManager && globals.keyboardManager && globals.seat) {
        pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.pointerManager,
                                                                         globals.seat);
        if (!makeVirtualKeyboard(&keyboard, globals.keyboardManager, globals.seat)) {
            perror("wayland-input: no keymap for the virtual keyboard");
            return 1;
        }
    } else if (globals.fakeInput) {
        org_kde_kwin_fake_input_authenticate(globals.fakeInput, "flythrough tests",
                                             "input for the program under test");
    } else {
        fprintf(stderr, "wayland-input: the compositor has neither virtual pointers and "
                        "keyboards nor fake input\n");
        return 1;
    }
    if (wl_display_roundtrip(display) < 0) {
        fprintf(stderr, "wayland-input: the compositor refused the devices\n");
        return 1;
    }
    setvbuf(stdout, NULL, _IOLBF, 0);
    printf("ok\n");

    char line[128];
    while (fgets(line, sizeof line, stdin)) {
        const int known = pointer ? virtualDeviceCommand(pointer, &keyboard, line, width, height)
                                  : fakeInputCommand(globals.fakeInput, line);
        if (!known) {
            fprintf(stderr, "wayland-input: unknown command: %s", line);
            return 2;
        }
        if (wl_display_roundtrip(display) < 0) {
            fprintf(stderr, "wayland-input: the compositor went away\n");
            return 1;
        }
        printf("ok\n");
    }
    wl_display_disconnect(display);
    return 0;
}
