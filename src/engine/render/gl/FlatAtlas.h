#pragma once

#include "engine/render/gl/FlatPainter.h"

#include <optional>
#include <unordered_map>

namespace foil::gl
{

// Keeps painted copies of flat pictures, each about as large as it is on screen. That bounds the room they need by the
// screen's area, and spares the atlas smaller copies of itself.
class FlatAtlas
{
public:
    struct Copy
    {
        Rect extent; // of the list's triangles, which may overhang its bounds
        Rect uv;
    };

    // Starts afresh if the last picture ran out of room, and then says so: every copy is to be painted again.
    bool Begin();
    // Whether the atlas has a copy of this owner's list, current or not.
    bool Holds(const FlatDrawable& owner) const;
    // Where the list is, or will be after PaintPending. Nothing if there is no room.
    std::optional<Copy> Reserve(const FlatDrawable& owner, const DrawList& list, float pixelsOnScreen);
    void PaintPending(FlatPainter& painter);
    // Paints nothing that shows, in each way that painting pictures would: see FlatPainter::Rehearse.
    void Rehearse(FlatPainter& painter);

    const Target& Picture() const { return m_Target; }

private:
    struct Cell
    {
        Tracked::Id owner;
        int revision = 0;
        Rect extent;
        int longerSide = 0;
        Int2 size{0};
        Int2 corner{0};
    };

    struct Pending
    {
        const DrawList* list;
        Rect extent;
        Rect area;
    };

    std::optional<Int2> Allocate(Int2 size);

    Target m_Target{Target::Kind::Picture};
    std::unordered_map<std::uint32_t, Cell> m_Cells; // by the owner's slot
    std::map<int, Int2> m_RowEnds;                   // by height, where the next cell goes
    int m_UsedHeight = 0;
    bool m_IsFull = false;
    std::vector<Pending> m_Pending;
};

} // namespace foil::gl
