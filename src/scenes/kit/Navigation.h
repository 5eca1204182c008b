#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Node.h"
#include "framework/screens/ControllerScreenUIExtension.h"
#include "framework/screens/ControllerSelectorUIGrp.h"
#include "shopfloor/hints/InputTooltipUI.h"
#include "shopfloor/input/KeybindSetting.h"

// Gamepad navigation for kit layouts.
namespace foil::kit
{

// Gives a finished layout its grid: controls that lie side by side form a row, hidden ones included. Back presses the
// given button, or else the header's "Close", which is the first row, above where the selection starts. The navigation
// is on the root's object, and a list on it follows the selection. Adjust the result for a start button or row rules.
ControllerScreenUIExtension& PadGrid(ui::Node root, Ref<ui::Button> back = {});

// The control's place in a grid, made on first use: for a start button, or a grid written out by hand.
ControllerButton& PadStop(ui::Control& control);

// The picture of a key or pad button with its name written over it, added to a row.
InputTooltipUI& KeyPicture(ui::Node row);

// A caption and a button that shows the picture of the base key's binding and changes it.
KeybindSetting& KeybindRow(ui::Node parent, std::string_view key, bool isGamepad, EGameBaseKey baseKey,
                           EGameBaseKey secondaryBaseKey = EGameBaseKey::None);

// The template of the shared selection frame.
ControllerSelectorUIGrp& BuildSelectionFrame(Object& object);

} // namespace foil::kit
