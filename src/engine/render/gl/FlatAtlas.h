#pragma once

#include "engine/render/gl/FlatPainter.h"

#include <optional>
#include <span>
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
    // Whether Reserve would paint the list: the atlas has no copy of it, or one of an older revision, or of a size
    // too far from this.
    bool NeedsPainting(const FlatDrawable& owner, const DrawList& list, float pixelsOnScreen) const;
    // The copy the atlas has, to show while the list waits to be painted: one of another size, or of an older revision
    // if it was shown in the last frame. A picture that changes in view then keeps its old look for a few frames
    // instead of going blank.
    std::optional<Copy> StandIn(const FlatDrawable& owner, const DrawList& list);
    // Where the list is, or will be after PaintPending. Nothing if there is no room.
    std::optional<Copy> Reserve(const FlatDrawable& owner, const DrawList& list, float pixelsOnScreen);
    // Where the owner's likeness will be after PaintPending, in a small copy that stands for this revision of the list
    // until the list itself is painted. Nothing if the owner has no likeness, or there is no room.
    std::optional<Copy> ReserveLikeness(FlatDrawable& owner, const DrawList& list, float pixelsOnScreen);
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
        int shownInFrame = 0;
        bool isLikeness = false; // of the list: it still wants painting
    };

    struct Fit
    {
        bool hasChanged;
        Rect extent;
        int longerSide;
        Int2 size;
    };

    struct Pending
    {
        const DrawList* list;
        Rect extent;
        Rect area;
    };

    static Fit FitOf(const Cell& cell, const FlatDrawable& owner, const DrawList& list, float pixelsOnScreen);
    static Copy CopyIn(const Cell& cell);
    // Gives the cell the fit's size, room and contents, and has `painted` painted into it if they changed.
    std::optional<Copy> Place(Cell& cell, Cell next, const DrawList& painted, bool hasChanged);
    std::optional<Int2> Allocate(Int2 size);

    // Painting lists into cells that do not overlap, only each list's own batches must keep their order. This orders
    // them so that batches reading the same sources follow each other wherever that allows, and share a draw: a shelf
    // of card faces then costs about a draw for each picture the faces do not share (their art), not one for each
    // layer of each face.
    struct Step
    {
        int list;
        int batch;
    };
    static std::vector<Step> OrderOfPainting(std::span<const DrawList* const> lists);

    Target m_Target{Target::Kind::Picture};
    std::unordered_map<std::uint32_t, Cell> m_Cells; // by the owner's slot
    std::map<int, Int2> m_RowEnds;                   // by height, where the next cell goes
    // By a copy's size: the room of copies that were painted again at another size or for another owner.
    std::map<std::pair<int, int>, std::vector<Int2>> m_FreeCorners;
    int m_UsedHeight = 0;
    bool m_IsFull = false;
    int m_Frame = 0; // counts Begin
    std::vector<Pending> m_Pending;
};

} // namespace foil::gl
