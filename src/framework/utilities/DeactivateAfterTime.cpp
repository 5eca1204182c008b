#include "framework/utilities/DeactivateAfterTime.h"

namespace foil
{

void DeactivateAfterTime::OnEnable()
{
    m_Countdown = CallAfter(m_Timer, [this] { GetObject().SetActive(false); });
}

// Hidden along with a parent, it does not come back with it.
void DeactivateAfterTime::OnDisable()
{
    m_Countdown.Stop();
    GetObject().SetActive(false);
}

} // namespace foil
