/*
 * Fills one hint row with an action and the key or pad button bound to it. Both setters go through
 * ShowAction for what the two have in common, then pick a picture and hand it to ShowKey.
 * SetTouchLook afterwards decides whether the key or the action's icon is visible. Rows are
 * reused, so each fill overwrites what the previous hint left behind.
 */
#include "shopfloor/hints/InputTooltipUI.h"

#include "framework/tables/DataTables.h"
#include "shopfloor/hints/ActionIcons.h"
#include "shopfloor/input/InputManager.h"
#include "shopfloor/touch/ButtonBinding.h"

namespace foil
{

void InputTooltipUI::SetInputTooltip(EGameAction action, Key keyCode, std::string_view actionName, bool isHold)
{
    ShowAction(action, actionName, isHold);
    const TextDataAsset& art = DataTables::Get().m_TextSO;
    // Keys with a picture of their own get no text. The others share the blank key and have their
    // name written on it, shortened for Backspace and Escape. Holding changes the picture only for
    // the left and right mouse buttons.
    switch (keyCode)
    {
    case Key::Backspace:
        return ShowKey(art.m_KeyboardBtnImage, "BSpace");
    case Key::Escape:
        return ShowKey(art.m_KeyboardBtnImage, "Esc");
    case Key::Tab:
        return ShowKey(art.m_TabImage, "");
    case Key::Return:
        return ShowKey(art.m_EnterImage, "");
    case Key::Space:
        return ShowKey(art.m_SpacebarImage, "");
    case Key::LeftShift:
    case Key::RightShift:
        return ShowKey(art.m_ShiftImage, "");
    case Key::Mouse0:
        return ShowKey(isHold ? art.m_LeftMouseHoldImage : art.m_LeftMouseClickImage, "");
    case Key::Mouse1:
        return ShowKey(isHold ? art.m_RightMouseHoldImage : art.m_RightMouseClickImage, "");
    case Key::Mouse2:
        return ShowKey(art.m_MiddleMouseScrollImage, "");
    default:
        return ShowKey(art.m_KeyboardBtnImage, InputManager::GetKeycodeName(keyCode));
    }
}

void InputTooltipUI::SetGamepadInputTooltip(EGameAction action, EGamepadControlBtn button, std::string_view actionName,
                                            bool isHold)
{
    ShowAction(action, actionName, isHold);
    const TextDataAsset& art = DataTables::Get().m_TextSO;
    const auto& pictures = InputManager::IsPSController() ? art.m_PSCtrlBtnSpriteList : art.m_XBoxCtrlBtnSpriteList;
    // A button beyond the end of the picture list gives an empty name, which ShowKey turns into no
    // texture.
    ShowKey(IsIndexOf(pictures, ToInt(button)) ? pictures[ToInt(button)] : "", "");
}

void InputTooltipUI::SetTouchLook(bool isTouch)
{
    m_KeyImage->GetObject().SetActive(!isTouch);
    m_TouchIcon->GetObject().SetActive(isTouch);
    // m_Restyle has to be set by now, as calling an empty std::function throws.
    m_Restyle(isTouch);
}

bool InputTooltipUI::IsFree() const
{
    // A hidden row whose button is still pressed is not free: filling it would change the button's
    // action in the middle of the press.
    return !GetObject().IsActive() && !(displayingButton && displayingButton->IsPressed());
}

void InputTooltipUI::SetProgress(float amount)
{
    if (!m_Progress)
        return;
    // 0 shows the track with an empty ring, while -1 hides both.
    m_Progress->GetObject().Parent()->SetActive(amount >= 0);
    m_Progress->SetFillAmount(std::clamp(amount, 0.0f, 1.0f));
}

void InputTooltipUI::ShowAction(EGameAction action, std::string_view actionName, bool isHold)
{
    if (m_ActionText)
        m_ActionText->SetPlainText(actionName);
    if (m_HoldText)
        m_HoldText->GetObject().Parent()->SetActive(isHold);
    // Hides the progress that an earlier held action may have left on this row.
    SetProgress(-1);
    if (m_TouchIcon)
        m_TouchIcon->SetIcon(IconOf(action));
    if (displayingButton)
        displayingButton->m_Action = action;
}

void InputTooltipUI::ShowKey(const std::string& picture, std::string_view text)
{
    m_KeyImage->SetTexture(picture.empty() ? nullptr : Texture::Load(picture));
    m_KeycodeText->SetPlainText(text);
}

} // namespace foil
