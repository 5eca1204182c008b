#include "shopfloor/input/TouchDragUI.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/events/CEventManager.h"

namespace foil
{

void TouchDragUI::OnEnable()
{
    CEventManager::AddListener<CEventPlayer_TouchScreen>(*this, &TouchDragUI::CPlayer_OnTouchScreen);
    CEventManager::AddListener<CEventPlayer_TouchReleased>(*this, &TouchDragUI::CPlayer_OnTouchReleased);
}

void TouchDragUI::OnDisable()
{
    CEventManager::RemoveListeners(*this);
}

void TouchDragUI::CPlayer_OnTouchScreen()
{
    constexpr float kDistanceAhead = 2;
    Show(true);
    m_StartDragIconGrp->SetPosition(Camera::Main()->ScreenToWorld(Input::PointerPosition(), kDistanceAhead));
}

void TouchDragUI::Show(bool isShown) const
{
    m_StartDragIconGrp->SetActive(isShown);
    m_CurrentDragIconImage->SetActive(isShown);
    m_LineRendererIcon->SetActive(isShown);
}

} // namespace foil
