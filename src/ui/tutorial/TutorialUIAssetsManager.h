#pragma once

#include "shopfloor/touch/ControlSet.h"

namespace foil
{

// The guided first day's set of on-screen controls, with the same groups as the normal set. Reach it with Existing().
class TutorialUIAssetsManager : public ControlSet<TutorialUIAssetsManager>
{
};

} // namespace foil
