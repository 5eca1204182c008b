/*
 * Holds a group's opacity and press settings, and tells its box when the opacity changes.
 */
#include "engine/ui/Group.h"

namespace foil::ui
{

Group::Group()
{
    GetBox().MadeRoles().group = *this;
}

void Group::SetOpacity(float opacity)
{
    const float before = std::exchange(m_Opacity, Clamp01(opacity));
    // Crossing zero changes what is arranged: 0 to 0.5 invalidates, 0.5 to 0.7 only repaints.
    if ((before > 0) != (m_Opacity > 0))
        GetBox().Invalidate();
    else if (before != m_Opacity)
        GetBox().Repaint();
}

void Group::SetShown(bool isShown)
{
    SetOpacity(isShown ? 1 : 0);
    m_IsInteractable = isShown;
    m_BlocksPointer = isShown;
}

} // namespace foil::ui
