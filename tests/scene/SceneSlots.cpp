/*
 * Builds one table that ties each global texture variable to its name, image file and test colour,
 * and searches it by name or by held texture. Entries point at the variables rather than copying
 * them, so lookups see whatever the slots hold at that moment.
 */
#include "SceneSlots.h"

#include "SceneTextures.h"

#include <gtest/gtest.h>

namespace {

struct Paint {
    const GLuint* slot;
    unsigned char red, green, blue;
};

// The colour the tests' pack paints each slot's picture: far enough apart
// that a frame's pixel tells which slot drew it.
const Paint paints[] = {
    {&texMetal091, 80, 80, 80},
    {&texRocketMotor, 255, 128, 0},
    {&texRocketBottom, 128, 0, 255},
    {&texRocketMiddle, 0, 128, 255},
    {&texRocketTop, 255, 0, 128},
    {&texConcrete001, 160, 160, 160},
    {&texFloor032, 200, 120, 40},
    {&texBrick009, 180, 30, 30},
    {&texWood002, 110, 60, 10},
    {&texWood006, 230, 190, 130},
    {&texDoor009, 40, 20, 120},
    {&texCrate03, 210, 210, 0},
    {&texRoof05, 100, 0, 0},
    {&texWindow031Alpha, 0, 255, 255},
    {&texVeg008, 0, 200, 0},
    {&texEau, 0, 0, 255},
    {&texFloor006b, 255, 220, 180},
    {&texVeg010, 0, 100, 50},
    {&texBrick077, 255, 0, 255},
};

SceneSlot slotWithPaint(const char* name, const char* file, GLuint* slot)
{
    // Matched by the variable's address, so the order of `paints` need not follow the texture
    // list.
    for (const Paint& paint : paints)
        if (paint.slot == slot)
            return {name, file, slot, paint.red, paint.green, paint.blue};
    ADD_FAILURE() << name << " has no colour in the tests' pack";
    return {name, file, slot, 0, 0, 0};
}

}  // namespace

const std::vector<SceneSlot>& sceneSlots()
{
    // Built once, on the first call. Each SCENE_TEXTURE line of the list expands to one entry, in
    // list order; the layout and covers arguments are dropped.
    static const std::vector<SceneSlot> slots = {
#define SCENE_TEXTURE(slot, file, layout, covers) slotWithPaint(#slot, file, &slot),
#include "SceneTextureList.def"
#undef SCENE_TEXTURE
    };
    return slots;
}

const SceneSlot& sceneSlot(std::string_view name)
{
    for (const SceneSlot& slot : sceneSlots())
        if (name == slot.name)
            return slot;
    // The failure doesn't stop the test, so a valid reference must still be returned.
    ADD_FAILURE() << "no scene slot named " << name;
    return sceneSlots().front();
}

std::string slotHolding(GLuint texture)
{
    for (const SceneSlot& slot : sceneSlots())
        if (*slot.slot == texture)
            return slot.name;
    return "texture " + std::to_string(texture);
}
