#pragma once

#include "shopfloor/input/EGameAction.h"
#include "shopfloor/input/KeybindBaseKey.h"

#include <span>

namespace foil
{

// One row of the action table. An action may have several, and then answers to all their base keys.
struct GameActionBaseKeyData
{
    std::string_view actionName; // a translation key
    EGameAction gameAction;
    EGameBaseKey baseKey;

    std::string GetName() const;
};

namespace DefaultBindings
{

std::span<const GameActionBaseKeyData> Actions();
// The JStick base keys belong to the pad alone, and walking is the left stick's: neither has a row in the other map.
std::vector<KeybindBaseKey> Keys();
std::vector<KeybindBaseGamepadControl> PadControls();

} // namespace DefaultBindings

} // namespace foil
