#include "scenes/kit/Screens.h"

namespace foil::kit
{

namespace
{

// At 1, a list would run far ahead of the finger that drags it.
constexpr float kScrollSpeed = 0.5f;

} // namespace

ui::Node ScrollingList(ui::Node parent, GenericSliderScreen& screen, int columns)
{
    const ScrollFrame frame = ScrollArea(parent, columns);
    const ui::Node end = frame.content.AddChild("End");
    end->Float().Place(ui::kBottom, {0, kGap});

    screen.m_AnimGrp = frame.panel;
    screen.m_SliderGrp = frame.content;
    screen.m_ScrollEndComparer = frame.bottomMarker;
    screen.m_ScrollEndPos = end.GetObject().AddChild("EndMarker");
    screen.m_ScrollEndPosParent = end;
    screen.m_ScrollEndPosOffsetYAmount = -kGap;
    screen.m_ScrollSpeedMultiplier = kScrollSpeed;
    screen.m_EvalSliderMaxOnOpen = true; // the window may have been resized
    return frame.content;
}

ui::Node ListTile(ui::Node list, ui::Flow flow)
{
    const ui::Node tile = Tile(list, flow);
    tile->SetPivot(ui::kBottom);
    return tile;
}

} // namespace foil::kit
