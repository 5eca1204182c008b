#pragma once

#include "shopfloor/touch/ControlSet.h"

namespace foil
{

// The normal set of on-screen controls. None of them is seen unless touch is in use, which is MobileControlsHolder's
// business. Reach it with Existing().
class UIAssetsHolder : public ControlSet<UIAssetsHolder>
{
};

} // namespace foil
