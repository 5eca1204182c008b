/*
 * Decides late in each frame whether the cursor is locked, from the look camera, the menus and a
 * list of holders. HoldOpen and Release edit that list, and IsMenuUp joins it with the loading
 * screen and the current controller screen, so that looking and walking can ask the same question
 * as the cursor.
 */
#include "shopfloor/player/PointerRule.h"

#include "engine/input/Input.h"
#include "framework/flow/LoadingScreen.h"
#include "framework/screens/ControllerScreenUIExtManager.h"
#include "shopfloor/input/InputManager.h"

namespace foil
{

namespace
{

struct PointerHolders
{
    RefList<const Tracked> all;
};

} // namespace

void PointerRule::HoldOpen(const Tracked& holder)
{
    // Removing the holder first keeps it in the list at most once, so one Release is enough
    // however often it asked.
    Release(holder);
    PerRun<PointerHolders>().all.push_back(holder);
}

void PointerRule::Release(const Tracked& holder)
{
    // Entries whose holder has been destroyed are swept out on the same pass.
    std::erase_if(PerRun<PointerHolders>().all, [&holder](const auto& each) { return !each || each == &holder; });
}

bool PointerRule::IsHeldOpen()
{
    // A destroyed holder may still be listed, so an entry counts only while its object exists.
    return std::ranges::any_of(PerRun<PointerHolders>().all,
                               [](const auto& holder) { return static_cast<bool>(holder); });
}

bool PointerRule::IsMenuUp()
{
    return IsHeldOpen() || LoadingScreen::IsShown() || ControllerScreenUIExtManager::CurrentCtrlScreenUIExt();
}

void PointerRule::OnLateFrame()
{
    // A mouse that stands in for a finger has to reach the on-screen controls.
    const bool isLooking = m_LookCamera->IsLive() && !IsMenuUp() && !Input::IsMouseAFinger();
    const CursorLockMode mode = isLooking ? CursorLockMode::Locked : CursorLockMode::None;
    if (mode != InputManager::GetCursorLockMode())
        InputManager::SetCursorLockMode(mode);
}

void PointerRule::OnDisable()
{
    // The input manager may already be gone when this is disabled during shutdown.
    if (InputManager::Existing())
        InputManager::SetCursorLockMode(CursorLockMode::None);
}

} // namespace foil
