/*
 * Adds each new graphic to its box's list, in construction order.
 */
#include "engine/ui/Graphic.h"

namespace foil::ui
{

Graphic::Graphic(Color color) : m_Color(color)
{
    GetBox().m_Graphics.push_back(*this);
}

} // namespace foil::ui
