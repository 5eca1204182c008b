#include "scenes/InputServices.h"

#include "framework/screens/ControllerScreenUIExtManager.h"
#include "scenes/kit/Navigation.h"
#include "shopfloor/input/InputManager.h"
#include "shopfloor/input/TouchManager.h"

namespace foil
{

void BuildInputServices(Object& parent)
{
    const Object::Wiring wiring;
    auto& navigation = parent.AddChild("ControllerScreenUIExtManager").Add<ControllerScreenUIExtManager>();
    navigation.m_SelectorTemplate = {"SelectionFrame", kit::BuildSelectionFrame};
    parent.AddChild("InputManager").Add<InputManager>();
    parent.AddChild("TouchManager").Add<TouchManager>();
}

} // namespace foil
