#pragma once

#include "engine/ui/Box.h"

namespace foil::ui
{

enum class Flow
{
    Row,    // left to right
    Column, // top to bottom
    Grid,   // equally wide cells, row by row
};

// Start is the left or the top.
enum class Align
{
    Start,
    Center,
    End,
    Stretch, // across a layout only: children without a size of their own take all the room
};

// Places the active children of its box one after another. Each gets the size it asks for, and those that Grow() share
// the rest; when room is short, the ones without a fixed size give way. A box that fits its content wraps them.
class Layout final : public Widget
{
public:
    explicit Layout(Flow flow, float gap = 0, Insets padding = {});

    Flow GetFlow() const { return m_Flow; }
    int Columns() const { return m_Columns; }

    Layout& SetGap(float gap);
    Layout& SetPadding(Insets padding);
    Layout& AlignAlong(Align align);  // Start by default
    Layout& AlignAcross(Align align); // a row centres by default, a column stretches
    Layout& SetColumns(int columns);  // of a grid

private:
    friend class Box;

    void OnEnable() override { GetBox().Invalidate(); }
    void OnDisable() override { GetBox().Invalidate(); }

    using Boxes = std::vector<Box*>;
    Boxes Members() const;
    float Gaps(int count) const { return m_Gap * static_cast<float>(std::max(count - 1, 0)); }
    float CellWidth(float innerWidth) const;
    float WidthAcross(Box& member, float room) const;
    float HeightAcross(Box& member, float width, float room) const;
    std::vector<float> Share(const Boxes& members, int axis, std::vector<float> wishes, float room) const;
    std::vector<float> RowWidths(const Boxes& members, float room) const;
    std::vector<float> GridHeights(const Boxes& members, float cellWidth) const;

    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    void Arrange() const;
    void ArrangeRow(const Boxes& members, const Rect& area) const;
    void ArrangeColumn(const Boxes& members, const Rect& area) const;
    void ArrangeGrid(const Boxes& members, const Rect& area) const;
    static void Put(Box& member, Vec2 topLeft, Vec2 size);

    Flow m_Flow;
    float m_Gap;
    Insets m_Padding;
    Align m_Along = Align::Start;
    Align m_Across;
    int m_Columns = 1;
};

} // namespace foil::ui
