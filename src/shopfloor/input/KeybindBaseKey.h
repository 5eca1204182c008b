#pragma once

#include "engine/input/Key.h"
#include "engine/storage/Record.h"
#include "shopfloor/input/EGameBaseKey.h"
#include "shopfloor/input/EGamepadControlBtn.h"

namespace foil
{

// One row of a key map.
struct KeybindBaseKey
{
    EGameBaseKey baseKey = EGameBaseKey::None;
    Key bindKey = Key::None;

    FOIL_RECORD(KeybindBaseKey, baseKey, bindKey);
};

// One row of a pad map.
struct KeybindBaseGamepadControl
{
    EGameBaseKey baseKey = EGameBaseKey::None;
    EGamepadControlBtn ctrlBtn = EGamepadControlBtn::None;

    FOIL_RECORD(KeybindBaseGamepadControl, baseKey, ctrlBtn);
};

} // namespace foil
