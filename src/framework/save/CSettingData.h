#pragma once

#include "shopfloor/input/KeybindBaseKey.h"

#include <vector>

namespace foil
{

// What the key-binding file holds. CSaveLoad writes and reads it.
struct CSettingData
{
    std::vector<KeybindBaseKey> m_KeybindBaseKeyList;
    std::vector<KeybindBaseGamepadControl> m_KeybindBaseJoystickCtrlList;

    // Writes the player's current bindings to the key-binding file, as the settings screen does when it closes.
    static void SaveSettingData();

    FOIL_RECORD(CSettingData, m_KeybindBaseKeyList, m_KeybindBaseJoystickCtrlList);
};

} // namespace foil
