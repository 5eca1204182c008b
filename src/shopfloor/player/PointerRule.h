#pragma once

#include "engine/scene/Object.h"

namespace foil
{

// The one place that captures the pointer: exactly while the look camera is on and no menu, dialog or advert is up.
class PointerRule : public Component
{
public:
    // For what covers the whole game without switching the look camera off, such as the pause menu or an advert: the
    // pointer is free, and the player neither walks, looks nor acts, until it lets go or is destroyed.
    static void HoldOpen(const Tracked& holder);
    static void Release(const Tracked& holder);
    static bool IsHeldOpen();

    // Held open, or behind the loading screen, or under a screen that has gamepad navigation.
    static bool IsMenuUp();

    Required<Component> m_LookCamera{*this, "m_LookCamera"};

private:
    void OnLateFrame() override;
    void OnDisable() override;
};

} // namespace foil
