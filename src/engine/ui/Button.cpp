/*
 * Raises m_OnClick only while the button is live and interactable.
 */
#include "engine/ui/Button.h"

namespace foil::ui
{

void Button::Click()
{
    if (IsLive() && IsInteractable())
        m_OnClick();
}

} // namespace foil::ui
