/*
 * Shows and moves the drag marks in answer to touch events. A touch places the start mark once and
 * turns on the frame steps, in which the finger's mark follows the pressed area, or the pointer if
 * no areas are listed. The release event, or a frame that finds none of the listed areas pressed,
 * hides all three objects and ends the frame steps.
 */
#include "shopfloor/input/TouchDragUI.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/events/CEventManager.h"
#include "shopfloor/input/CRaycastTouch.h"

namespace foil
{

namespace
{

constexpr float kDistanceAhead = 2;

void PlaceUnder(Object& icon, Vec2 screenPoint)
{
    // Without a main camera the icon stays where it was.
    if (const Ref<Camera> camera = Camera::Main())
        icon.SetPosition(camera->ScreenToWorld(screenPoint, kDistanceAhead));
}

} // namespace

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
    const Ref<CRaycastTouch> area = PressedArea();
    Show(true);
    PlaceUnder(*m_StartDragIconGrp, area ? area->StartPosition() : Input::PointerPosition());
    // Places the finger's mark at once, and hides everything again if none of the listed areas is
    // pressed.
    OnLateFrame();
}

// The marks hang from the camera, so the start stays where the finger went down as the view turns.
void TouchDragUI::OnLateFrame()
{
    const Ref<CRaycastTouch> area = PressedArea();
    if (!area && !m_TouchAreas.empty())
        return Show(false);
    PlaceUnder(*m_CurrentDragIconImage, area ? area->CurrentPosition() : Input::PointerPosition());
}

void TouchDragUI::Show(bool isShown)
{
    m_StartDragIconGrp->SetActive(isShown);
    m_CurrentDragIconImage->SetActive(isShown);
    m_LineRendererIcon->SetActive(isShown);
    SetWantsFrames(isShown);
}

Ref<CRaycastTouch> TouchDragUI::PressedArea() const
{
    for (const Ref<CRaycastTouch>& area : m_TouchAreas)
        if (area && area->IsDown())
            return area;
    return {};
}

} // namespace foil
