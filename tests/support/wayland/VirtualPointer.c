/* A pointer device of its own on a wlroots compositor, for as long as it
 * runs: one virtual pointer (wlroots' virtual-pointer protocol), made at
 * start and kept, since the compositor gives a pointer made and destroyed
 * per move no relative motion. It reads commands from standard input, one
 * a line, sends each as one frame, waits until the compositor has handled
 * it, and answers "ok" on standard output:
 *
 *   move DX DY       relative motion, in pixels
 *   place X Y        absolute position on the output (of width W, height H)
 *   wheel NOTCHES    vertical wheel notches, negative ones away from the user
 *
 *   virtual-pointer W H    (WAYLAND_DISPLAY names the compositor) */

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <wayland-client.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

struct globals {
    struct wl_seat* seat;
    struct zwlr_virtual_pointer_manager_v1* manager;
};

static void announce(void* data, struct wl_registry* registry, uint32_t name,
                     const char* interface, uint32_t version)
{
    struct globals* globals = data;
    (void)version;
    if (strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat)
        globals->seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        globals->manager =
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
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

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: virtual-pointer WIDTH HEIGHT\n");
        return 2;
    }
    const uint32_t width = (uint32_t)atoi(argv[1]);
    const uint32_t height = (uint32_t)atoi(argv[2]);
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "virtual-pointer: no Wayland compositor\n");
        return 1;
    }
    struct globals globals = {NULL, NULL};
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &globals);
    wl_display_roundtrip(display);
    if (!globals.manager) {
        fprintf(stderr, "virtual-pointer: the compositor has no virtual pointers\n");
        return 1;
    }
    struct zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.manager, globals.seat);
    wl_display_roundtrip(display);
    setvbuf(stdout, NULL, _IOLBF, 0);
    printf("ok\n");

    char line[128];
    while (fgets(line, sizeof line, stdin)) {
        double a = 0, b = 0;
        if (sscanf(line, "move %lf %lf", &a, &b) == 2) {
            zwlr_virtual_pointer_v1_motion(pointer, nowMs(), wl_fixed_from_double(a),
                                           wl_fixed_from_double(b));
        } else if (sscanf(line, "place %lf %lf", &a, &b) == 2) {
            zwlr_virtual_pointer_v1_motion_absolute(pointer, nowMs(), (uint32_t)a, (uint32_t)b,
                                                    width, height);
        } else if (sscanf(line, "wheel %lf", &a) == 1) {
            zwlr_virtual_pointer_v1_axis_source(pointer, WL_POINTER_AXIS_SOURCE_WHEEL);
            zwlr_virtual_pointer_v1_axis_discrete(pointer, nowMs(), WL_POINTER_AXIS_VERTICAL_SCROLL,
                                                  wl_fixed_from_double(a * 15), (int32_t)a);
        } else {
            fprintf(stderr, "virtual-pointer: unknown command: %s", line);
            return 2;
        }
        zwlr_virtual_pointer_v1_frame(pointer);
        if (wl_display_roundtrip(display) < 0) {
            fprintf(stderr, "virtual-pointer: the compositor went away\n");
            return 1;
        }
        printf("ok\n");
    }
    zwlr_virtual_pointer_v1_destroy(pointer);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
