#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Box.h"

namespace foil::ui
{

// The mouse or one finger. Pixels from the bottom left.
struct PointerEvent
{
    Vec2 position;
    Vec2 delta;
};

enum class ControlState
{
    Normal,
    Hovered,
    Pressed,
    Disabled,
};

// A box that takes presses. The pointer that presses it is its own until that pointer lifts, wherever it moves and
// whatever is hidden meanwhile, so every m_OnDown is followed by an m_OnUp. Used as it is, it is a bare touch area.
class Control : public Widget
{
public:
    Control();

    Signal<const PointerEvent&> m_OnDown;
    Signal<const PointerEvent&> m_OnDrag;
    Signal<const PointerEvent&> m_OnUp;
    // Part of the on-screen controls: a finger that lands here is not also a mouse.
    bool m_IsOnScreenControl = false;

    bool IsInteractable() const { return m_IsInteractable; }
    void SetInteractable(bool isInteractable);
    bool IsPressed() const { return m_IsPressed; }

    // The look is told the state now, and whenever it or the control's value changes.
    ControlState State() const;
    void SetLook(std::function<void(ControlState)> look);

protected:
    virtual void HandleDown(const PointerEvent&) {}
    virtual void HandleDrag(const PointerEvent&) {}
    virtual void HandleUp() {}
    virtual void HandleClick() {} // after HandleUp, if the pointer lifted over the control
    void RefreshLook() const;

private:
    friend class Pointers;

    std::function<void(ControlState)> m_Look;
    bool m_IsInteractable = true;
    bool m_IsHovered = false;
    bool m_IsPressed = false;
};

} // namespace foil::ui
