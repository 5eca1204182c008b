#pragma once

#include "engine/scene/Object.h"

namespace foil::ui
{
class Control;
}

namespace foil
{

// Turns a press on a screen-wide touch area into CEventPlayer_TouchScreen, and its end into CEventPlayer_TouchReleased
// with the drag in screen widths and heights.
class CRaycastTouch : public Component
{
public:
    // Binds the area's press, drags and lift. A finger on an on-screen control is no mouse, so the area tells where
    // it is.
    void Follow(ui::Control& area);

    // A press at that point, in pixels from the bottom left. A second finger is ignored.
    void TouchScreenButton(Vec2 position);
    void TouchScreenReleased();

    bool IsDown() const { return m_MouseDown; }
    Vec2 StartPosition() const { return m_MouseStartPos; }
    Vec2 CurrentPosition() const { return m_MouseCurrentPos; }

    void OnFrame() override;
    void OnDisable() override { TouchScreenReleased(); }

private:
    bool m_MouseDown = false;
    Vec2 m_MouseStartPos{0};
    Vec2 m_MouseCurrentPos{0};
};

} // namespace foil
