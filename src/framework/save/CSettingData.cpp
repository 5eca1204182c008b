#include "framework/save/CSettingData.h"

#include "shopfloor/input/InputManager.h"

namespace foil
{

void CSettingData::SaveSettingData()
{
    InputManager::SaveKeybinds(); // the input mapping holds the bindings in force
}

} // namespace foil
