#pragma once

#include "engine/scene/Object.h"

namespace foil
{

// Turns a press on a screen-wide touch area into CEventPlayer_TouchScreen, and its end into CEventPlayer_TouchReleased
// with the drag in screen widths and heights.
class CRaycastTouch : public Component
{
public:
    // Bound to the area's m_OnDown. A second finger is ignored.
    void TouchScreenButton();

    void OnFrame() override;

private:
    bool m_MouseDown = false;
    Vec2 m_MouseStartPos{0};
};

} // namespace foil
