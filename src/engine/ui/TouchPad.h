#pragma once

#include "engine/ui/Control.h"

namespace foil::ui
{

// An area that a finger is dragged across, to look around. Its drags are told by m_OnDrag.
class TouchPad final : public Control
{
public:
    TouchPad() { m_IsOnScreenControl = true; }

    // How far the finger moved during this frame, in pixels.
    Vec2 Delta() const { return m_DragFrame == Time::FrameCount() ? m_Delta : Vec2(0); }
    Rect ScreenRect() const { return GetBox().ScreenRect(); }

private:
    void HandleDrag(const PointerEvent& event) override
    {
        m_Delta = event.delta;
        m_DragFrame = Time::FrameCount();
    }

    Vec2 m_Delta{0};
    std::int64_t m_DragFrame = -1;
};

} // namespace foil::ui
