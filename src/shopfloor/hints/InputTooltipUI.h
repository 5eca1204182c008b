#pragma once

#include "engine/input/Key.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Symbol.h"
#include "shopfloor/input/EGameAction.h"
#include "shopfloor/input/EGamepadControlBtn.h"

namespace foil
{

class ButtonBinding;

// One key hint: the picture of a key or pad button, and what it does.
class InputTooltipUI : public Component
{
public:
    void SetInputTooltip(EGameAction action, Key keyCode, std::string_view actionName, bool isHold);
    void SetGamepadInputTooltip(EGameAction action, EGamepadControlBtn button, std::string_view actionName,
                                bool isHold);
    // On a touch screen the row is the button, and shows the action's icon in place of the key.
    void SetTouchLook(bool isTouch);
    // How far a held action has come, from 0 to 1; below 0 the mark is hidden.
    void SetProgress(float amount);

    void SetActive(bool isActive) { GetObject().SetActive(isActive); }
    // Neither shown nor still under a finger.
    bool IsFree() const;

    Required<ui::Image> m_KeyImage{*this, "m_KeyImage"};
    Required<ui::Label> m_KeycodeText{*this, "m_KeycodeText"}; // written over the picture
    // A row that only shows a binding has none of these.
    Ref<ui::Label> m_ActionText;
    Ref<ui::Symbol> m_TouchIcon;
    Ref<ui::Label> m_HoldText; // says that the action is held, not tapped; its parent is the pill
    Ref<ui::Panel> m_Progress; // a ring that fills while it is held; its parent is the track
    Ref<ButtonBinding> displayingButton;
    std::function<void(bool isTouch)> m_Restyle;

private:
    void ShowAction(EGameAction action, std::string_view actionName, bool isHold);
    void ShowKey(const std::string& picture, std::string_view text);
};

} // namespace foil
