#define _GNU_SOURCE /* memfd_create */

#include "VirtualKeyboard.h"

#include <wayland-client.h>

#include <stdio.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

/* XKB's real modifiers, in the order of their bits in a modifier mask. */
static const char* const realModifiers[] = {"Shift", "Lock",  "Control", "Mod1",
                                            "Mod2",  "Mod3", "Mod4",    "Mod5"};
enum { NO_MODIFIER = -1, SHIFT = 0, MOD1 = 3 };

/* The keys the tests press, where a US keyboard has them: each by its Linux
 * input event code, with its keysym and the real modifier it sets. */
static const struct Key {
    unsigned code;
    const char* keysym;
    int modifier;
} keys[] = {
    {1, "Escape", NO_MODIFIER}, {25, "p", NO_MODIFIER},  {42, "Shift_L", SHIFT},
    {44, "z", NO_MODIFIER},     {56, "Alt_L", MOD1},     {62, "F4", NO_MODIFIER},
};
enum { KEY_COUNT = sizeof keys / sizeof keys[0] };

/* XKB numbers a key by its input event code plus 8. */
enum { XKB_CODE_OFFSET = 8 };

/* The layout has a name, as every keyboard's keymap names its layouts.
 * SDL 2's Wayland driver (Debian 12's 2.26, under the compatibility layer)
 * takes a keymap whose first layout has none for a virtual keyboard's, and
 * looks up such a keyboard's keys in the keymap itself, where it now and
 * then crashed the program as its window came up (traced with gdb: a
 * segmentation fault in xkb_keymap_key_get_syms_by_level, called from that
 * lookup while SDL_SetVideoMode pumped the first events; 6 times in some
 * 100 sway sessions on a busy machine). Named, this keyboard's keys take
 * the path of any other keyboard's, through the table of key codes. */
static void writeKeymap(FILE* out)
{
    fprintf(out, "xkb_keymap {\n  xkb_keycodes \"flythrough\" {\n"
                 "    minimum = 8;\n    maximum = 255;\n");
    for (int i = 0; i < KEY_COUNT; ++i)
        fprintf(out, "    <K%u> = %u;\n", keys[i].code, keys[i].code + XKB_CODE_OFFSET);
    fprintf(out, "  };\n  xkb_types \"flythrough\" {\n"
                 "    type \"ONE_LEVEL\" { modifiers = none; level_name[Level1] = \"Any\"; };\n"
                 "  };\n  xkb_compatibility \"flythrough\" {\n");
    /* A modifier key sets its modifier, and, as on any keyboard, does not
     * repeat. */
    for (int i = 0; i < KEY_COUNT; ++i)
        if (keys[i].modifier != NO_MODIFIER)
            fprintf(out, "    interpret %s { action = SetMods(modifiers = %s); };\n",
                    keys[i].keysym, realModifiers[keys[i].modifier]);
    fprintf(out, "  };\n  xkb_symbols \"flythrough\" {\n    name[Group1] = \"flythrough\";\n");
    for (int i = 0; i < KEY_COUNT; ++i) {
        fprintf(out, "    key <K%u> { [ %s ] };\n", keys[i].code, keys[i].keysym);
        if (keys[i].modifier != NO_MODIFIER)
            fprintf(out, "    modifier_map %s { <K%u> };\n", realModifiers[keys[i].modifier],
                    keys[i].code);
    }
    fprintf(out, "  };\n};\n");
}

/* The keymap's text in a file of its own in memory, with its size; -1 when
 * it could not be made. The compositor reads it as a C string, so the size
 * counts the ending NUL. */
static int keymapFile(uint32_t* size)
{
    char* text = NULL;
    size_t length = 0;
    FILE* out = open_memstream(&text, &length);
    if (!out)
        return -1;
    writeKeymap(out);
    if (fclose(out) != 0) {
        free(text);
        return -1;
    }
    const int fd = memfd_create("flythrough-keymap", MFD_CLOEXEC);
    const ssize_t written = fd < 0 ? -1 : write(fd, text, length + 1);
    free(text);
    if (written != (ssize_t)(length + 1)) {
        if (fd >= 0)
            close(fd);
        return -1;
    }
    *size = (uint32_t)(length + 1);
    return fd;
}

int makeVirtualKeyboard(struct VirtualKeyboard* keyboard,
                        struct zwp_virtual_keyboard_manager_v1* manager, struct wl_seat* seat)
{
    uint32_t size = 0;
    const int fd = keymapFile(&size);
    if (fd < 0)
        return 0;
    keyboard->device = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(manager, seat);
    keyboard->modifiers = 0;
    /* Before any key: the compositor refuses keys and modifiers from a
     * keyboard with no keymap. The request carries a copy of the file. */
    zwp_virtual_keyboard_v1_keymap(keyboard->device, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, size);
    close(fd);
    return 1;
}

int sendVirtualKey(struct VirtualKeyboard* keyboard, uint32_t timeMs, unsigned code,
                   unsigned state)
{
    const struct Key* key = NULL;
    for (int i = 0; i < KEY_COUNT && !key; ++i)
        if (keys[i].code == code)
            key = &keys[i];
    if (!key)
        return 0;
    zwp_virtual_keyboard_v1_key(keyboard->device, timeMs, code, state);
    /* A wlroots compositor takes a virtual keyboard's modifiers only as the
     * keyboard tells them, not from its keys. */
    if (key->modifier != NO_MODIFIER) {
        const uint32_t mask = 1u << key->modifier;
        keyboard->modifiers = state ? keyboard->modifiers | mask : keyboard->modifiers & ~mask;
        zwp_virtual_keyboard_v1_modifiers(keyboard->device, keyboard->modifiers, 0, 0, 0);
    }
    return 1;
}
