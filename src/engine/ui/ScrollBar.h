#pragma once

#include "engine/ui/Graphic.h"

namespace foil::ui
{

// Shows which part of a tall box lies inside its parent, and nothing while all of it does. It only reports: the
// content's local height is taken as the distance scrolled.
class ScrollBar final : public Graphic
{
public:
    ScrollBar(Box& content, Color color) : Graphic(color), m_Content(content) {}

    void Paint(Painter& painter, const Rect& rect) override;

private:
    Ref<Box> m_Content;
};

} // namespace foil::ui
