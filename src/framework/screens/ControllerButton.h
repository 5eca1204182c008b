#pragma once

#include "engine/scene/Object.h"

namespace foil
{

namespace ui
{
class Button;
class TextField;
} // namespace ui
class ControllerSelectorUIGrp;
class GamepadSettingLinker;

// One stop of the gamepad on a screen. It stands for a settings widget, a button or a text field.
class ControllerButton : public Component
{
public:
    Ref<ui::Button> m_Button;
    // The first of these that is shown stands in for m_Button.
    RefList<ui::Button> m_OverlayButton;
    Ref<GamepadSettingLinker> m_GamepadSettingLinker;

    bool m_EnableVirtualKeyboard = false;
    bool m_InitVirtualKeyboardWithInputString = false;
    Ref<ui::TextField> m_VirtualKeyboardInputText;

    // Without highlights of its own it gets the shared frame, inset and scaled by these.
    Ref<ControllerSelectorUIGrp> m_ButtonHighlight;
    RefList<Object> m_OverlayButtonHighlight;
    float m_RectTransformOffsetMultiplier = 1;
    float m_BtnHighlightSpriteScale = 1;

    bool m_CanScrollerSlide = true; // selecting it scrolls the screen's list to it

    bool IsActive() const;
    void OnPressConfirm();
    // Whether its settings widget took the press.
    bool OnPressCancel();

    void OnSelectionActive();
    void OnSelectionDeactivate();

    void OnCreate() override;

private:
    bool UsesSharedFrame() const { return !m_ButtonHighlight && m_OverlayButtonHighlight.empty(); }
    Ref<ui::Button> ShownOverlayButton() const;
    Ref<Object> ShownOverlayHighlight() const;
};

} // namespace foil
