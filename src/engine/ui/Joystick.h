#pragma once

#include "engine/ui/Control.h"

namespace foil::ui
{

// An on-screen stick, centred in its box. Its drags are told by m_OnDrag.
class Joystick final : public Control
{
public:
    Joystick() { m_IsOnScreenControl = true; }

    Ref<Box> m_Knob;

    // Up to length 1, which it has at kReach of the way to the box's edge; zero when let go.
    static constexpr float kReach = 0.6f;
    Vec2 Value() const { return m_Value; }
    Rect ScreenRect() const { return GetBox().ScreenRect(); }

private:
    void HandleDown(const PointerEvent& event) override { HandleDrag(event); }
    void HandleDrag(const PointerEvent& event) override;
    void HandleUp() override { Tilt({}); }
    void OnDisable() override { Tilt({}); }
    float Reach() const;
    void Tilt(Vec2 value);

    Vec2 m_Value{0};
};

} // namespace foil::ui
