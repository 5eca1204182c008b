#pragma once

#include "engine/physics/Walker.h"

namespace foil
{

namespace ui
{
class Joystick;
}

// Steers the walker on its object by the move keys, the left stick or the on-screen joystick.
class WalkInput : public Component
{
public:
    RefList<ui::Joystick> m_Joysticks; // one for each set of on-screen controls

    // Right and forward, from whichever device, even while the walker is stopped.
    Vec2 GetMovement() const;

private:
    void OnCreate() override;
    Walker::Intent ReadIntent() const;
};

} // namespace foil
