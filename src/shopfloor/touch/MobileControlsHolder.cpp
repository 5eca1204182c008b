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
    m_UseButton->SetActive(canAct);
    m_LeaveCounterButton->SetActive(canAct && state == EGameState::CashCounterState && m_HintGroup->Opacity() == 0);
}

} // namespace foil
