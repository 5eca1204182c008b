#pragma once

#include "engine/render/gl/MeshPainter.h"

#include <deque>
#include <unordered_map>
#include <unordered_set>

namespace foil::gl
{

// The sun's depth map. What rests is drawn once and kept; what moves near the camera is stamped on a copy each frame.
// Nothing redraws the whole map in one frame after the first: a thing that comes to rest, appears or goes redraws only
// the patch of map it covers, and when the sun has turned, a map for the new sun is drawn a few casters a frame beside
// the one in use and takes over once it has them all. Patches wait for later frames, or are cut smaller, and casters
// for the new sun wait too, where one frame would draw more than a set number of triangles of them.
class ShadowMap
{
public:
    // Of resting casters drawn on each of the two maps in one frame, unless a single patch that cannot be cut smaller,
    // or one caster, holds more.
    static constexpr int kMostTrianglesPerFrame = 3000;

    // Texels of the map, from `min` up to but not including `max`.
    struct Region
    {
        Int2 min;
        Int2 max;
    };

    // Brings the map up to date, binds it, and fills in the uniforms that read it.
    void Update(Quat sunRotation, const Bounds& area, const View& camera, MeshPainter& painter, ViewUniforms& uniforms);
    // Binds the map as it stands, for shadows faded to nothing, which are still read: a blank one if none has been
    // drawn yet. The map is caught up when they come back, as after a turn of the sun.
    void BindFaded();
    // The next Update draws the whole map again, as the first did.
    void Forget() { m_IsDrawn = false; }

private:
    struct Casters
    {
        std::vector<MeshDraw> resting;
        std::vector<MeshDraw> moving;
    };

    // A map, the sun it was drawn for, and the regions of it still to draw again, in order.
    struct Map
    {
        Target target{Target::Kind::Depth};
        Quat sunRotation = kNoRotation;
        std::deque<Region> waiting;
    };

    View SunView(Quat sunRotation) const;
    static Casters FindCasters(const View& sun, const View& camera);
    // The world boxes of the resting casters that are new or gone since the last frame.
    std::vector<Bounds> TakeChanges(const std::vector<MeshDraw>& resting);
    void Redraw(Map& map, std::span<const Region> regions, std::vector<MeshDraw>& resting, MeshPainter& painter) const;
    static std::vector<Region> RegionsOf(std::span<const Bounds> boxes, const View& sun);
    // Draws what waits on the map, up to `budget` triangles, cutting a region that alone holds more. Gives back the
    // regions drawn and takes their triangles off the budget.
    std::vector<Region> DrawWaiting(Map& map, int& budget, std::vector<MeshDraw>& resting, MeshPainter& painter) const;
    // Draws casters that the next map does not have yet, as many as the budget allows; gives back whether it has all.
    bool DrawOnNext(int& budget, std::vector<MeshDraw>& resting, MeshPainter& painter);
    static void BeginDrawing(const View& sun, MeshPainter& painter);
    static void EndDrawing();
    void StampMoving(std::vector<MeshDraw>& moving, const View& sun, MeshPainter& painter);

    Map& Shown() { return m_Maps[m_ShownIndex]; }
    Map& Next() { return m_Maps[1 - m_ShownIndex]; }

    Bounds m_Area;
    std::array<Map, 2> m_Maps;
    int m_ShownIndex = 0;
    bool m_IsDrawn = false;
    bool m_IsTurning = false;                     // while the next map is under way
    std::unordered_set<size_t> m_OnNext;          // the casters that it has
    std::vector<Bounds> m_ChangedWhileTurning;    // to patch on it once it is shown
    std::unordered_map<size_t, Bounds> m_Resting; // by caster, where each lies
    Target m_Stamped{Target::Kind::Depth};
    std::vector<Region> m_Stamps; // where the stamped copy and the map differ
};

} // namespace foil::gl
