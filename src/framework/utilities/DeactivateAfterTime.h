#pragma once

#include "engine/scene/Object.h"

namespace foil
{

// Switches its object off a while after each time it is switched on.
class DeactivateAfterTime : public Component
{
public:
    explicit DeactivateAfterTime(float seconds = 1) : m_Timer(seconds) {}

    float m_Timer;

private:
    void OnEnable() override;
    void OnDisable() override;

    SequenceHandle m_Countdown;
};

} // namespace foil
