#pragma once

#include "engine/scene/Template.h"
#include "framework/screens/ControllerScreenUIExtension.h"
#include "framework/screens/ControllerSelectorUIGrp.h"
#include "framework/singletons/CSingleton.h"

namespace foil
{

class VirtualKeyboardScreenUI;

// Keeps the gamepad navigation of the open screens in a stack, lets the topmost read the pad, and moves the shared
// selection frame. The first one lasts the whole run.
class ControllerScreenUIExtManager : public CSingleton<ControllerScreenUIExtManager>
{
public:
    // The shared frame lies this far inside its button, and its picture reaches out again.
    static constexpr float kFrameInset = 60;

    // The frame hangs from the selected button and is destroyed with it, so it is made anew when needed.
    Template<ControllerSelectorUIGrp> m_SelectorTemplate;
    Ref<VirtualKeyboardScreenUI> m_VirtualKeyboardScreenUI;

    // Push and pop. Both accept a screen without navigation.
    static void OnOpenScreen(Ref<ControllerScreenUIExtension> ctrlScreenUIExt);
    static void OnCloseScreen(Ref<ControllerScreenUIExtension> ctrlScreenUIExt);
    static Ref<ControllerScreenUIExtension> CurrentCtrlScreenUIExt();

    static bool IsControllerActive();
    static void SetControllerActive(bool isActive);

    // Locks the stick both ways, while a settings widget has it.
    static void SetLockLJoystickVertical(bool isLock);
    static bool IsLJoystickLocked();

    // Without a button, hides the frame.
    static void SetControllerSelectorUI(Ref<ControllerButton> controllerButton, float rectTransformOffsetMultiplier = 1,
                                        float btnHighlightScale = 1);
    static void StartVirtualKeyboard(const std::string& initText, ui::TextField& inputText);

    void OnCreate() override;
    void OnFrame() override;
    void OnQuit() override {} // screens still close while the game quits

private:
    void DropDestroyed();

    RefList<ControllerScreenUIExtension> m_ActiveCtrlScreenUIExtList;
    Ref<ControllerSelectorUIGrp> m_ControllerSelectorUIGrp;
    bool m_IsControllerActive = false;
    bool m_LockLJoystick = false;
    float m_TimeSkipUpdate = 0;
};

} // namespace foil
