/*
 * Decides anew in each late frame which on-screen controls are visible, from the last input device
 * and the player's state. Nothing is remembered between frames, so a change made elsewhere to
 * these objects lasts until the next pass at most.
 */
#include "shopfloor/touch/MobileControlsHolder.h"

#include "engine/input/Input.h"
#include "shopfloor/player/InteractionPlayerController.h"

namespace foil
{

void MobileControlsHolder::OnLateFrame()
{
    for (const Ref<Object>& group : m_TouchGroups)
        group->SetActive(Input::LastDevice() == Device::Touch);

    const InteractionPlayerController& player = *InteractionPlayerController::Existing();
    const EGameState state = player.m_CurrentGameState;
    const bool canAct =
        !player.IsInUIMode() || state == EGameState::ViewAlbumState || state == EGameState::OpeningPackState;
    // Leaving is offered only at the counter, outside UI mode and with the hints fully faded out.
    const bool canLeave = canAct && state == EGameState::CashCounterState && m_HintGroup->Opacity() == 0;
    for (const Ref<Object>& use : m_UseButtons)
        use->SetActive(canAct);
    for (const Ref<Object>& leave : m_LeaveCounterButtons)
        leave->SetActive(canLeave);
}

} // namespace foil
