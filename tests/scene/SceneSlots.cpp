#include "SceneSlots.h"

#include "SceneTextures.h"

#include <gtest/gtest.h>

const std::vector<SceneSlot>& sceneSlots()
{
    static const std::vector<SceneSlot> slots = {
        {"texMetal091", "metal091.jpg", &texMetal091, 80, 80, 80},
        {"texRocketMotor", "rocket_motor.jpg", &texRocketMotor, 255, 128, 0},
        {"texRocketBottom", "rocket_bottom.jpg", &texRocketBottom, 128, 0, 255},
        {"texRocketMiddle", "rocket_middle.jpg", &texRocketMiddle, 0, 128, 255},
        {"texRocketTop", "rocket_top.jpg", &texRocketTop, 255, 0, 128},
        {"texConcrete001", "concrete001.jpg", &texConcrete001, 160, 160, 160},
        {"texFloor032", "floor032.jpg", &texFloor032, 200, 120, 40},
        {"texBrick009", "brick009.jpg", &texBrick009, 180, 30, 30},
        {"texWood002", "wood002.jpg", &texWood002, 110, 60, 10},
        {"texWood006", "wood006.jpg", &texWood006, 230, 190, 130},
        {"texDoor009", "door009.jpg", &texDoor009, 40, 20, 120},
        {"texCrate03", "crate03.jpg", &texCrate03, 210, 210, 0},
        {"texRoof05", "roof05.jpg", &texRoof05, 100, 0, 0},
        {"texWindow031Alpha", "window031_alpha.png", &texWindow031Alpha, 0, 255, 255},
        {"texVeg008", "veg008.jpg", &texVeg008, 0, 200, 0},
        {"texEau", "eau.jpg", &texEau, 0, 0, 255},
        {"texFloor006b", "floor006b.jpg", &texFloor006b, 255, 220, 180},
        {"texVeg010", "veg010.jpg", &texVeg010, 0, 100, 50},
        {"texBrick077", "brick077.jpg", &texBrick077, 255, 0, 255},
    };
    return slots;
}

const SceneSlot& sceneSlot(std::string_view name)
{
    for (const SceneSlot& slot : sceneSlots())
        if (name == slot.name)
            return slot;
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
