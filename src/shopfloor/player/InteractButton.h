#pragma once

#include "shopfloor/input/EGameAction.h"

namespace foil
{

// One of the two interaction buttons as the shop floor sees it: it repeats while held, and a press can be written off.
class InteractButton
{
public:
    enum class Firing
    {
        None,
        Repeat,
        Release,
    };

    explicit InteractButton(EGameAction action) : m_Action(action) {}

    // Before and after the frame's mode handler.
    void BeginFrame();
    void EndFrame();
    // Every frame, also while a screen is in front: a release that the shop never saw still ends the press.
    void ForgetIfIdle();

    bool IsHeld() const { return m_IsHolding; }
    bool WasClicked() const; // released, and not written off

    // Fires every `interval` seconds while held, and once more on release. Ask at most once a frame.
    Firing Fire(float interval);
    void ResetTimer() { m_DownTime = 0; }
    // The current press does nothing more until the button is released.
    void IgnorePress();

private:
    EGameAction m_Action;
    float m_DownTime = 0;
    bool m_IsHolding = false;
    bool m_IsIgnored = false;
};

} // namespace foil
