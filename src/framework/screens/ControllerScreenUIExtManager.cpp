/*
 * Routes the gamepad to one screen at a time. Opening a screen pushes its navigation, closing
 * removes it, and each frame the top of the stack may read the pad once a short deaf time has run
 * out. Whenever the top or the pad's state changes, the screen now on top is told to refresh its
 * highlight, since the one shared frame may have been moved or hidden meanwhile.
 */
#include "framework/screens/ControllerScreenUIExtManager.h"

#include "framework/screens/UIScreenBase.h"
#include "ui/text/VirtualKeyboardScreenUI.h"

namespace foil
{

namespace
{

// The press that opened a screen must not also act on it.
constexpr float kDeafSeconds = 0.02f;

} // namespace

void ControllerScreenUIExtManager::OnOpenScreen(Ref<ControllerScreenUIExtension> ctrlScreenUIExt)
{
    if (!ctrlScreenUIExt)
        return;
    Instance()->m_ActiveCtrlScreenUIExtList.push_back(ctrlScreenUIExt);
    Instance()->m_TimeSkipUpdate = kDeafSeconds;
    ctrlScreenUIExt->OnOpenScreen();
}

void ControllerScreenUIExtManager::OnCloseScreen(Ref<ControllerScreenUIExtension> ctrlScreenUIExt)
{
    if (!ctrlScreenUIExt)
        return;
    RefList<ControllerScreenUIExtension>& stack = Instance()->m_ActiveCtrlScreenUIExtList;
    // The closing screen need not be on top, so it is searched for. The top one is refreshed in
    // either case and forgets what it took for held.
    if (const auto first = std::ranges::find(stack, ctrlScreenUIExt); first != stack.end())
        stack.erase(first);
    if (const Ref<ControllerScreenUIExtension> current = CurrentCtrlScreenUIExt())
        current->OnCloseChildScreen();
}

Ref<ControllerScreenUIExtension> ControllerScreenUIExtManager::CurrentCtrlScreenUIExt()
{
    ControllerScreenUIExtManager& manager = *Instance();
    manager.DropDestroyed();
    return manager.m_ActiveCtrlScreenUIExtList.empty() ? nullptr : manager.m_ActiveCtrlScreenUIExtList.back();
}

bool ControllerScreenUIExtManager::IsControllerActive()
{
    return Instance()->m_IsControllerActive;
}

void ControllerScreenUIExtManager::SetControllerActive(bool isActive)
{
    // The flag changes before the refresh below, because OnSelectionActive reads it to decide
    // whether to show anything. An unchanged value stops here and restarts no highlight.
    if (std::exchange(Instance()->m_IsControllerActive, isActive) == isActive)
        return;
    // This shows or hides the selection, also on a screen that was opened before the pad was picked up.
    SetControllerSelectorUI({});
    if (const Ref<ControllerScreenUIExtension> current = CurrentCtrlScreenUIExt())
        current->OnCloseChildScreen();
}

void ControllerScreenUIExtManager::SetLockLJoystickVertical(bool isLock)
{
    Instance()->m_LockLJoystick = isLock;
}

bool ControllerScreenUIExtManager::IsLJoystickLocked()
{
    return Instance()->m_LockLJoystick;
}

void ControllerScreenUIExtManager::SetControllerSelectorUI(Ref<ControllerButton> controllerButton,
                                                           float rectTransformOffsetMultiplier, float btnHighlightScale)
{
    ControllerScreenUIExtManager& manager = *Instance();
    // A reference, so that a newly spawned frame is kept in the member for the next selection.
    // Hiding never spawns one.
    Ref<ControllerSelectorUIGrp>& frame = manager.m_ControllerSelectorUIGrp;
    if (!frame && controllerButton && manager.m_SelectorTemplate)
        frame = manager.m_SelectorTemplate.Spawn(manager.GetObject());
    if (!frame)
        return;
    if (!controllerButton)
        return frame->SetActive(false);

    Object& holder = frame->m_Rect->GetObject();
    holder.SetParent(controllerButton->GetObject(), Keep::LocalPose);
    // A multiplier of 0.5 gives an inset of 30 instead of 60.
    frame->m_Rect->Fill(kFrameInset * rectTransformOffsetMultiplier);
    frame->SetSpriteScale(btnHighlightScale);
    frame->SetActive(true);
}

void ControllerScreenUIExtManager::StartVirtualKeyboard(const std::string& initText, ui::TextField& inputText)
{
    const Ref<VirtualKeyboardScreenUI> keyboard = Instance()->m_VirtualKeyboardScreenUI;
    if (!keyboard)
        return;
    keyboard->SetInitialText(initText, inputText);
    keyboard->OpenScreen();
}

void ControllerScreenUIExtManager::OnCreate()
{
    // A widget that goes with its scene may never hand the stick back, so unloading releases the
    // lock.
    if (KeepFirstInstance())
        Scene::OnUnloaded().Add(*this, [this](const std::string&) { m_LockLJoystick = false; });
}

void ControllerScreenUIExtManager::OnFrame()
{
    // The frame that uses up the time still reads nothing. At 60 frames a second, 0.02 lasts two
    // frames and the third is the first to read.
    if (m_TimeSkipUpdate > 0)
        m_TimeSkipUpdate = std::max(m_TimeSkipUpdate - Time::RealDelta(), 0.0f);
    else if (const Ref<ControllerScreenUIExtension> current = CurrentCtrlScreenUIExt(); current && m_IsControllerActive)
        current->RunUpdate();
}

// A screen that goes with its scene is never closed.
void ControllerScreenUIExtManager::DropDestroyed()
{
    std::erase_if(m_ActiveCtrlScreenUIExtList, [](const auto& extension) { return !extension; });
}

} // namespace foil
