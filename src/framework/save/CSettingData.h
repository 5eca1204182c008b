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

    FOIL_RECORD(CSettingData, m_KeybindBaseKeyList, m_KeybindBaseJoystickCtrlList);
};

} // namespace foil
