#pragma once

#include "shopfloor/signs/FlipSign.h"

namespace foil
{

// The sign by the door. The day's first opening starts the clock, which then runs on even if the shop is closed again.
class InteractableOpenCloseSign : public FlipSign
{
public:
    void OnMouseButtonUp() override;
    void EvaluateSignOpenCloseMesh() override;

private:
    void OnEnable() override;
    void OnDayStarted();
};

} // namespace foil
