/*
 * Follows one press at a time from its start to its end, fed by the area's pointer events and, for
 * a mouse, by polling each frame. The press flag ties the two together, and events are queued only
 * when it starts or ends.
 */
#include "shopfloor/input/CRaycastTouch.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Control.h"
#include "framework/events/CEventManager.h"

namespace foil
{

void CRaycastTouch::Follow(ui::Control& area)
{
    area.m_OnDown.Add(*this, [this](const ui::PointerEvent& event) { TouchScreenButton(event.position); });
    area.m_OnDrag.Add(*this, [this](const ui::PointerEvent& event) {
        if (m_MouseDown)
            m_MouseCurrentPos = event.position;
    });
    area.m_OnUp.Add(*this, [this](const ui::PointerEvent&) { TouchScreenReleased(); });
}

void CRaycastTouch::TouchScreenButton(Vec2 position)
{
    // More than one touch on the screen means another finger was there first.
    if (Input::Touches().size() > 1)
        return;
    m_MouseDown = true;
    m_MouseStartPos = m_MouseCurrentPos = position;
    CEventManager::QueueEvent(CEventPlayer_TouchScreen{});
}

void CRaycastTouch::TouchScreenReleased()
{
    // The area's lift, the mouse's lift and OnDisable may all end the same press; clearing the
    // flag here lets only the first queue an event.
    if (!std::exchange(m_MouseDown, false))
        return;
    // On a screen 1920 pixels wide, a drag of 192 to the right gives 0.1.
    const Vec2 drag = (m_MouseCurrentPos - m_MouseStartPos) / Vec2(Application::ScreenSize());
    CEventManager::QueueEvent(CEventPlayer_TouchReleased{{drag, 0}});
}

// A mouse that pressed the area lifts as a mouse.
void CRaycastTouch::OnFrame()
{
    if (!m_MouseDown)
        return;
    if (Input::WentUp(Key::Mouse0))
        return TouchScreenReleased();
    if (Input::Touches().empty())
        m_MouseCurrentPos = Input::PointerPosition();
}

} // namespace foil
