/*
 * Builds the navigation, input and touch managers on children of the given parent, then hands the
 * navigation its selection frame and its virtual keyboard.
 */
#include "scenes/InputServices.h"

#include "framework/screens/ControllerScreenUIExtManager.h"
#include "scenes/kit/Navigation.h"
#include "scenes/menus/VirtualKeyboard.h"
#include "shopfloor/input/InputManager.h"
#include "shopfloor/input/TouchManager.h"
#include "ui/text/VirtualKeyboardScreenUI.h"

namespace foil
{

void BuildInputServices(Object& parent)
{
    // Named so that it lives until the function returns and spans each Add and field assignment
    // below.
    const Object::Wiring wiring;
    auto& navigation = parent.AddChild("ControllerScreenUIExtManager").Add<ControllerScreenUIExtManager>();
    navigation.m_SelectorTemplate = {"SelectionFrame", kit::BuildSelectionFrame};
    parent.AddChild("InputManager").Add<InputManager>();
    parent.AddChild("TouchManager").Add<TouchManager>();
    // It goes where the navigation goes, which lasts the whole run.
    navigation.m_VirtualKeyboardScreenUI = BuildVirtualKeyboard(navigation.GetObject());
}

} // namespace foil
