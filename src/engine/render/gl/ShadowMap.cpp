/*
 * Keeps the sun's depth map current at a bounded cost per frame. Update sorts casters into resting
 * and moving, compares the resting ones with the last frame's, and queues the texels of whatever
 * changed on the shown map. It then draws from that queue, fills the next map if the sun has
 * turned, and puts moving casters on a copy. m_Stamps records where that copy differs from the
 * shown map, so every write to the shown map has to be entered there. After the two maps swap,
 * anything derived from the shown sun has to be computed again.
 */
#include "engine/render/gl/ShadowMap.h"

#include "engine/render/Camera.h"
#include "engine/render/gl/Shaders.h"

#include <glm/gtc/matrix_transform.hpp>

namespace foil::gl
{

namespace
{

// Both maps and the stamped copy share this size, so a Region means the same texels on all three
// and can be copied straight across.
constexpr int kSize = 2048;
constexpr float kSmallestCaster = 0.25f; // its radius
constexpr float kSunStep = 0.12f;        // degrees that the sun turns before the map follows
constexpr float kReachTowardsSun = 40;   // things outside the area still shade it
// A caster that last moved in frame 100 counts as moving up to frame 189 and as resting from 190,
// when its patch is queued.
constexpr int kFramesToRest = 90;
// Measured to the near side of the caster's sphere. A moving caster beyond it is in neither list
// and casts no shadow.
constexpr float kMovingRange = 18;
// Added to a mover's radius in the camera test, so that one just out of view can still throw its
// shadow into it.
constexpr float kLongestMovingShadow = 3;
constexpr size_t kMostMovingIndices = 3 * 8000;
// How far the shader moves a point along its normal before the lookup, so that a surface does not
// shade itself.
constexpr float kLiftInTexels = 1.6f;
// More patches than this in one frame are drawn as the one patch round them all.
constexpr size_t kMostPatches = 12;
// Casters cast with their coarsest look: the sun's texel is a few centimetres, wider than any bevel, and the shadows of
// what moves are softened over several.
constexpr float kCasterShareOfScreen = 0;

using Region = ShadowMap::Region;

// The upper bound is exclusive, so regions that merely touch, such as 0 to 10 and 10 to 20, do not
// overlap, and an empty region overlaps nothing.
bool Overlap(const Region& a, const Region& b)
{
    return glm::all(glm::lessThan(glm::max(a.min, b.min), glm::min(a.max, b.max)));
}

// Many patches are drawn as the one round them all.
std::vector<Region> Few(std::vector<Region> regions)
{
    if (regions.size() <= kMostPatches)
        return regions;
    // Starts inside out, so that the first region replaces both corners.
    Region around{Int2(kSize), Int2(0)};
    for (const auto& [min, max] : regions)
        around = {glm::min(around.min, min), glm::max(around.max, max)};
    return {around};
}

// Box i belongs to draw i; Redraw and DrawWaiting pair them by index.
std::vector<Bounds> BoxesOf(const std::vector<MeshDraw>& draws)
{
    std::vector<Bounds> boxes;
    boxes.reserve(draws.size());
    for (const MeshDraw& draw : draws)
        boxes.push_back(draw.placement->bounds);
    return boxes;
}

// Patches wait their turn on a map; one that overlaps a waiting patch joins it.
void Wait(std::deque<Region>& waiting, const std::vector<Region>& patches)
{
    // Taken by value because it grows as it joins others. The joined patch goes to the back of the
    // queue: 0 to 10 waiting and 5 to 20 arriving leave a single 0 to 20 at the end.
    for (Region patch : patches)
    {
        for (auto other = waiting.begin(); other != waiting.end();)
            if (Overlap(*other, patch))
            {
                patch = {glm::min(patch.min, other->min), glm::max(patch.max, other->max)};
                // erase gives back the next entry, so the loop must not step on as well.
                other = waiting.erase(other);
            }
            else
                ++other;
        waiting.push_back(patch);
    }
}

// The frame of the last move is part of the key, so a thing that moved and came to rest again
// counts as a new caster, and its old key as one that has gone. That is how TakeChanges finds both
// places to patch.
size_t KeyOf(const MeshDraw& draw)
{
    const Tracked::Id id = draw.visual->GetId();
    size_t key = 0;
    for (const size_t value : std::initializer_list<size_t>{id.slot, id.generation, std::hash<const void*>()(draw.part),
                                                            static_cast<size_t>(draw.placement->lastMoveFrame)})
        key = key * 1000003 + value;
    return key;
}

// Expects every part to be non-null.
void KeepNearest(std::vector<MeshDraw>& draws)
{
    // Stable, so that among equal depths the same draws survive the cut from frame to frame.
    std::ranges::stable_sort(draws, {}, &MeshDraw::depth);
    size_t kept = 0;
    // The draw that crosses the limit is still kept: with 15000, 15000 and 3000 indices the first
    // two stay and the third goes.
    for (size_t indices = 0; kept < draws.size() && indices < kMostMovingIndices; ++kept)
        indices += draws[kept].part->indices.size();
    draws.resize(kept);
}

} // namespace

void ShadowMap::Update(Quat sunRotation, const Bounds& area, const View& camera, MeshPainter& painter,
                       ViewUniforms& uniforms)
{
    // Built from the direction alone, so a roll of the sun about its own axis does not turn the
    // map.
    const Quat sunNow = LookRotation(sunRotation * kForward);
    // The area sets the projection, so a new one moves every texel and no patch could mend the
    // map.
    if (area.min != m_Area.min || area.max != m_Area.max)
    {
        m_Area = area;
        m_IsDrawn = false;
    }
    if (!m_IsDrawn)
    {
        // The whole map is about to be drawn, so it can take the present sun at once, and a next
        // map under way is dropped.
        Shown().sunRotation = sunNow;
        m_IsTurning = false;
    }

    // The sun that the map was drawn for, not the present one: patches have to line up with the
    // depths around them.
    const View sun = SunView(Shown().sunRotation);
    Casters casters = FindCasters(sun, camera);
    // Taken even when the whole map is redrawn, or the next frame would report every caster as
    // new.
    const std::vector<Bounds> changes = TakeChanges(casters.resting);
    const Region whole{Int2(0), Int2(kSize)};
    if (!m_IsDrawn)
    {
        Redraw(Shown(), std::array{whole}, casters.resting, painter);
        Shown().waiting.clear();
        m_Stamps = {whole};
        m_IsDrawn = true;
    }
    else if (!changes.empty())
    {
        Wait(Shown().waiting, RegionsOf(changes, sun));
        // What changes while the next map is under way is patched on it once it is shown.
        if (m_IsTurning)
            m_ChangedWhileTurning.insert(m_ChangedWhileTurning.end(), changes.begin(), changes.end());
    }

    // While a map is under way its sun stays fixed; any further turn is picked up after the swap.
    if (!m_IsTurning && Angle(sunNow * kForward, Shown().sunRotation * kForward) > kSunStep)
    {
        Next().sunRotation = sunNow;
        Next().waiting.clear();
        Next().target.Begin(Int2(kSize));
        // glClear obeys both the scissor and the depth mask, so either could leave old depths
        // behind.
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        m_OnNext.clear();
        m_ChangedWhileTurning.clear();
        m_IsTurning = true;
    }

    int budget = kMostTrianglesPerFrame;
    const std::vector<Region> patches = DrawWaiting(Shown(), budget, casters.resting, painter);
    // The next map has a budget of its own, whatever the patches used.
    budget = kMostTrianglesPerFrame;
    // The patches changed the shown map but not the stamped copy. They gather here while nothing
    // moves, and Few keeps the list short.
    m_Stamps.insert(m_Stamps.end(), patches.begin(), patches.end());
    m_Stamps = Few(std::move(m_Stamps));
    if (m_IsTurning)
    {
        if (DrawOnNext(budget, casters.resting, painter))
        {
            m_ShownIndex = 1 - m_ShownIndex;
            m_IsTurning = false;
            // The copy was made from the other map, so all of it is out of date.
            m_Stamps = {whole};
            Shown().waiting.clear();
            // A caster that went after it was drawn on this map is still in it. The boxes are
            // placed with the new sun's view and drawn from the next frame on.
            Wait(Shown().waiting, RegionsOf(m_ChangedWhileTurning, SunView(Shown().sunRotation)));
        }
    }

    // Computed again because the swap may have changed the sun. With nothing moving, the shown map
    // is bound itself and no copy is made.
    const View shown = SunView(Shown().sunRotation);
    if (!casters.moving.empty())
        StampMoving(casters.moving, shown, painter);
    (casters.moving.empty() ? Shown().target : m_Stamped).BindTexture(kShadowUnit);

    // An orthographic scale is 2 / extent, so the smaller scale gives the wider side. Extents of
    // 50 and 40 give 50 / 2048, about 0.024 a texel, and a lift of about 0.039.
    const float texel = 2 / std::min(shown.m_Projection[0][0], shown.m_Projection[1][1]) / kSize;
    // Takes clip coordinates from -1..1 to the 0..1 of texture coordinates and stored depth.
    uniforms.toShadow = Compose(Vec3(0.5f), kNoRotation, Vec3(0.5f)) * shown.m_ViewProjection;
    uniforms.sunLight.w = texel * kLiftInTexels;
}

void ShadowMap::BindFaded()
{
    Target& map = Shown().target;
    // A map that has not been begun yet lacks this size. The blank one leaves m_IsDrawn alone, so
    // the next Update still draws the whole map.
    if (map.Size() != Int2(kSize))
    {
        map.Begin(Int2(kSize));
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    map.BindTexture(kShadowUnit);
}

View ShadowMap::SunView(Quat sunRotation) const
{
    // The view sits at the origin, so the area's box in the sun's axes gives the projection's
    // bounds directly.
    const Bounds seen = m_Area.Transformed(glm::mat4_cast(glm::inverse(sunRotation)));
    return {{Vec3(0), sunRotation},
            glm::ortho(seen.min.x, seen.max.x, seen.min.y, seen.max.y, seen.min.z - kReachTowardsSun, seen.max.z),
            Int2(kSize)};
}

ShadowMap::Casters ShadowMap::FindCasters(const View& sun, const View& camera)
{
    Casters casters;
    const int holdersRevision = Visual::HoldersRevision();
    for (Visual* visual : Visual::Live())
    {
        const Visual::Placement& place = visual->GetPlacement(holdersRevision);
        if (place.radius < kSmallestCaster || !visual->m_CastsShadow || place.isInForeground || !sun.Sees(place.bounds))
            continue;

        // A negative frame counts as not having moved.
        const bool hasMoved = place.lastMoveFrame >= 0 && Time::FrameCount() - place.lastMoveFrame < kFramesToRest;
        const float distance = Distance(place.center, camera.position);
        // Deformed visuals count as moving even when they stand still, since their shape can
        // change without a move.
        if (!hasMoved && !visual->IsDeformed())
            ListDraws(*visual, place, kCasterShareOfScreen, sun.DepthOf(place.center), casters.resting);
        else if (distance - place.radius < kMovingRange &&
                 camera.Sees(place.center, place.radius + kLongestMovingShadow))
            ListDraws(*visual, place, kCasterShareOfScreen, distance, casters.moving);
    }

    const auto letsLightThrough = [](const MeshDraw& draw) {
        return !draw.part || draw.material->m_Blend != Blend::Opaque;
    };
    // Has to come before KeepNearest and the triangle counts, which read the part without a check.
    std::erase_if(casters.resting, letsLightThrough);
    std::erase_if(casters.moving, letsLightThrough);
    KeepNearest(casters.moving);
    return casters;
}

// Compares with the set kept by the last call and then replaces it, so a change is reported once
// and the caller has to queue it.
std::vector<Bounds> ShadowMap::TakeChanges(const std::vector<MeshDraw>& resting)
{
    std::unordered_map<size_t, Bounds> now;
    now.reserve(resting.size());
    for (const MeshDraw& draw : resting)
        now.emplace(KeyOf(draw), draw.placement->bounds);

    std::vector<Bounds> changes;
    for (const auto& [key, box] : now)
        if (!m_Resting.contains(key))
            changes.push_back(box);
    for (const auto& [key, box] : m_Resting)
        if (!now.contains(key))
            changes.push_back(box);
    m_Resting = std::move(now);
    return changes;
}

// Clears the regions of the map and draws again whatever falls in them, in one go over the box round them all: outside
// the regions what is drawn again lies exactly where it was, so the depth test keeps the map as it is there. The rim
// stays clear, so that whatever lies outside the map reads as sunlit.
void ShadowMap::Redraw(Map& map, std::span<const Region> regions, std::vector<MeshDraw>& resting,
                       MeshPainter& painter) const
{
    if (regions.empty())
        return;
    const View sun = SunView(map.sunRotation);
    map.target.Begin(Int2(kSize));
    // Comes before the clears, which need the depth mask on and the scissor test enabled.
    BeginDrawing(sun, painter);
    const std::vector<Region> covered = RegionsOf(BoxesOf(resting), sun);
    const Region inside{Int2(1), Int2(kSize - 1)};
    // Inside out at first, as in Few.
    Region around{Int2(kSize), Int2(0)};
    for (const Region& region : regions)
    {
        const Int2 size = region.max - region.min;
        glScissor(region.min.x, region.min.y, size.x, size.y);
        glClear(GL_DEPTH_BUFFER_BIT);
        around = {glm::min(around.min, region.min), glm::max(around.max, region.max)};
    }
    const Region drawn{glm::max(around.min, inside.min), glm::min(around.max, inside.max)};
    // A region one texel wide on the rim leaves a width of 0 here. glScissor rejects negative
    // sizes.
    const Int2 drawnSize = glm::max(drawn.max - drawn.min, 0);
    glScissor(drawn.min.x, drawn.min.y, drawnSize.x, drawnSize.y);
    std::vector<MeshDraw> inRegions;
    // Casters that touch no region would only repeat depths the map already holds.
    for (size_t i = 0; i < resting.size(); ++i)
        if (std::ranges::any_of(regions, [&](const Region& region) { return Overlap(covered[i], region); }))
            inRegions.push_back(resting[i]);
    painter.AddInBestOrder(inRegions);
    painter.Flush();
    EndDrawing();
}

bool ShadowMap::DrawOnNext(int& budget, std::vector<MeshDraw>& resting, MeshPainter& painter)
{
    std::vector<MeshDraw> batch;
    bool hasAll = true;
    for (const MeshDraw& draw : resting)
    {
        const size_t key = KeyOf(draw);
        if (m_OnNext.contains(key))
            continue;
        const int triangles = Count(draw.part->indices) / 3;
        // A caster larger than the whole budget is let through as the first of a frame, or the map
        // would never be finished. One of 5000 triangles goes alone; after one of 2000, one of
        // 1500 waits.
        if (triangles > budget && !(batch.empty() && budget == kMostTrianglesPerFrame))
        {
            hasAll = false;
            break;
        }
        batch.push_back(draw);
        m_OnNext.insert(key);
        budget -= triangles;
    }
    // Nothing was added and nothing put off, so the next map already has them all.
    if (batch.empty())
        return hasAll;
    Next().target.Begin(Int2(kSize));
    BeginDrawing(SunView(Next().sunRotation), painter);
    // Keeps the one-texel rim clear, as Redraw does.
    glScissor(1, 1, kSize - 2, kSize - 2);
    painter.AddInBestOrder(batch);
    painter.Flush();
    EndDrawing();
    return hasAll;
}

// The target has to be begun already, and the caller sets the scissor box afterwards.
void ShadowMap::BeginDrawing(const View& sun, MeshPainter& painter)
{
    glDepthMask(GL_TRUE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun, more on slanted faces, against surfaces shading
    // themselves.
    glPolygonOffset(1.5f, 3);
    painter.Begin(sun, {}, kMeshSilhouette);
}

// Call after Flush, so that the draws still have the offset and the scissor. Depth test and mask
// stay on.
void ShadowMap::EndDrawing()
{
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

std::vector<ShadowMap::Region> ShadowMap::DrawWaiting(Map& map, int& budget, std::vector<MeshDraw>& resting,
                                                      MeshPainter& painter) const
{
    std::vector<Region> drawn;
    if (map.waiting.empty())
        return drawn;
    const std::vector<Region> covered = RegionsOf(BoxesOf(resting), SunView(map.sunRotation));
    // The triangles over a region, and whether cutting it would leave some of them out of a part.
    const auto cost = [&](const Region& region) {
        int triangles = 0;
        bool isDivisible = false;
        for (size_t i = 0; i < resting.size(); ++i)
            if (Overlap(covered[i], region))
            {
                triangles += Count(resting[i].part->indices) / 3;
                // A caster that spans the whole region would be in both halves, so a cut helps
                // only if some caster falls short of an edge.
                isDivisible |= glm::any(glm::greaterThan(covered[i].min, region.min)) ||
                               glm::any(glm::lessThan(covered[i].max, region.max));
            }
        return std::pair(triangles, isDivisible);
    };
    while (!map.waiting.empty())
    {
        const Region region = map.waiting.front();
        const auto [triangles, isDivisible] = cost(region);
        const Int2 size = region.max - region.min;
        if (triangles > kMostTrianglesPerFrame && isDivisible && std::max(size.x, size.y) > 1)
        {
            // No frame could draw it: cut it across its longer side.
            const int axis = size.x >= size.y ? 0 : 1;
            Region first = region, second = region;
            // A width of 101 from 0 is cut into 0 to 50 and 50 to 101. Both go back to the front
            // and are costed again.
            first.max[axis] = second.min[axis] = region.min[axis] + size[axis] / 2;
            map.waiting.front() = second;
            map.waiting.push_front(first);
            continue;
        }
        // With the budget untouched, a region that cannot be cut is drawn however much it holds,
        // so the queue always moves on.
        if (triangles > budget && budget < kMostTrianglesPerFrame)
            break; // for a frame with the whole budget
        map.waiting.pop_front();
        drawn.push_back(region);
        budget -= triangles;
    }
    Redraw(map, drawn, resting, painter);
    return drawn;
}

// Where the boxes fall on the map, a texel wider all round for rounding.
std::vector<ShadowMap::Region> ShadowMap::RegionsOf(std::span<const Bounds> boxes, const View& sun)
{
    const auto toTexel = [](Vec2 clip) { return Int2(glm::clamp(clip * 0.5f + 0.5f, 0.0f, 1.0f) * float{kSize}); };
    std::vector<Region> regions;
    regions.reserve(boxes.size());
    for (const Bounds& box : boxes)
    {
        const Bounds covered = box.Transformed(sun.m_ViewProjection);
        // A box from texel 5.3 to 10.7 truncates to 5 and 10 and gives 4 up to but not including
        // 12.
        regions.push_back({glm::max(toTexel(covered.min) - 1, 0), glm::min(toTexel(covered.max) + 2, kSize)});
    }
    return regions;
}

void ShadowMap::StampMoving(std::vector<MeshDraw>& moving, const View& sun, MeshPainter& painter)
{
    m_Stamped.Begin(Int2(kSize));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Shown().target.Framebuffer());
    // Puts the shown map's depths back wherever the copy differs, and empties the list for this
    // frame's stamps. This has to come before the movers are drawn.
    for (const auto& [min, max] : std::exchange(m_Stamps, {}))
        glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);

    const auto toTexel = [](Vec2 clip) { return Int2(glm::clamp(clip * 0.5f + 0.5f, 0.0f, 1.0f) * float{kSize}); };
    for (const MeshDraw& draw : moving)
    {
        const Bounds covered = draw.placement->bounds.Transformed(sun.m_ViewProjection);
        const Region stamp{toTexel(covered.min), glm::min(toTexel(covered.max) + 1, kSize)};
        // The pieces of one figure overlap, and each copy has a price of its own.
        Region* last = m_Stamps.empty() ? nullptr : &m_Stamps.back();
        // Compared with the last stamp alone, which suits pieces of a figure listed one after
        // another.
        if (last && Overlap(*last, stamp))
            *last = {glm::min(last->min, stamp.min), glm::max(last->max, stamp.max)};
        else
            m_Stamps.push_back(stamp);
    }
    BeginDrawing(sun, painter);
    glScissor(1, 1, kSize - 2, kSize - 2);
    painter.AddInBestOrder(moving);
    painter.Flush();
    EndDrawing();
}

} // namespace foil::gl
