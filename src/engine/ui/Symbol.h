#pragma once

#include "engine/text/Icon.h"
#include "engine/ui/Graphic.h"

namespace foil::ui
{

// An icon, as large as fits in its box.
class Symbol final : public Graphic
{
public:
    explicit Symbol(Icon icon, Color color = kWhite) : Graphic(color), m_Icon(icon) {}

    Icon GetIcon() const { return m_Icon; }
    void SetIcon(Icon icon) { Change(m_Icon, icon); }

    void Paint(Painter& painter, const Rect& rect) override;

private:
    Icon m_Icon;
};

} // namespace foil::ui
