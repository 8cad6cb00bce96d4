/* A keyboard of its own on a wlroots compositor, through the
 * virtual-keyboard protocol: made on a seat with a keymap of its own,
 * which holds the keys the tests press, and kept. */
#ifndef FLYTHROUGH_VIRTUAL_KEYBOARD_H
#define FLYTHROUGH_VIRTUAL_KEYBOARD_H

#include "virtual-keyboard-unstable-v1-client-protocol.h"

#include <stdint.h>

struct VirtualKeyboard {
    struct zwp_virtual_keyboard_v1* device;
    /* The modifiers of the keys held down, as an XKB modifier mask. */
    uint32_t modifiers;
};

/* Makes the keyboard on `seat` and gives it its keymap; 0 when the keymap
 * could not be written (errno tells why). */
int makeVirtualKeyboard(struct VirtualKeyboard* keyboard,
                        struct zwp_virtual_keyboard_manager_v1* manager, struct wl_seat* seat);

/* Presses (state 1) or releases (state 0) the key of Linux input event
 * code `code` at `timeMs`, and then, for a modifier, tells the modifiers'
 * new state, as a keyboard of the seat's own does; 0 when the keymap has
 * no such key. */
int sendVirtualKey(struct VirtualKeyboard* keyboard, uint32_t timeMs, unsigned code,
                   unsigned state);

#endif
