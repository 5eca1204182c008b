#include "shopfloor/input/CRaycastTouch.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "framework/events/CEventManager.h"

namespace foil
{

void CRaycastTouch::TouchScreenButton()
{
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.size() > 1)
        return;
    m_MouseDown = true;
    m_MouseStartPos = touches.empty() ? Input::PointerPosition() : touches.front().position;
    CEventManager::QueueEvent(CEventPlayer_TouchScreen{});
}

void CRaycastTouch::OnFrame()
{
    if (!m_MouseDown || !Input::WentUp(Key::Mouse0))
        return;
    m_MouseDown = false;
    const Vec2 drag = (Input::PointerPosition() - m_MouseStartPos) / Vec2(Application::ScreenSize());
    CEventManager::QueueEvent(CEventPlayer_TouchReleased{{drag, 0}});
}

} // namespace foil
