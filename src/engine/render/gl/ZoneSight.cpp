/*
 * Works out which zones a view reaches by flooding outward from the zone that holds the eye,
 * through openings, and keeps for each zone one rectangle of the picture it shows through. Look
 * must run first: it fills the list that Sees then tests boxes against. Sees also projects through
 * the view Look was given, held by pointer, so that view must still be alive. A null zone stands
 * for being outside them all.
 */
#include "engine/render/gl/ZoneSight.h"

namespace foil::gl
{

namespace
{

constexpr Rect kWholePicture{{-1, -1}, {1, 1}};
// Openings seen through openings: a longer chain than this sees all that it leads to.
constexpr int kDeepest = 6;

Rect Union(const Rect& a, const Rect& b)
{
    // The rectangle around both, so it may take in gaps between two openings: that shows too much,
    // not too little.
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

bool Covers(const Rect& outer, const Rect& inner)
{
    return glm::all(glm::lessThanEqual(outer.min, inner.min)) && glm::all(glm::greaterThanEqual(outer.max, inner.max));
}

} // namespace

void ZoneSight::Look(const View& view, bool isSeeingAll)
{
    m_View = &view;
    m_Seen.clear();
    m_IsSeeingAll = isSeeingAll || Zone::Live().empty();
    if (m_IsSeeingAll)
        return;
    const auto holdsEye = [&](const Zone* zone) { return zone->Holds(view.position); };
    const auto eye = std::ranges::find_if(Zone::Live(), holdsEye);
    SeeInto(eye == Zone::Live().end() ? nullptr : *eye, kWholePicture, 0);
}

bool ZoneSight::Sees(const Bounds& box) const
{
    if (m_IsSeeingAll)
        return true;
    for (const Zone* zone : Zone::Live())
    {
        if (!zone->Holds(box))
            continue;
        const auto seen = std::ranges::find(m_Seen, zone, &Seen::zone);
        if (seen == m_Seen.end())
            return false;
        return seen->area == kWholePicture || !seen->area.Intersection(AreaOf(box)).IsEmpty();
    }
    // No single zone holds the box whole, as when it straddles two, so it counts as seen.
    return true;
}

// Where the box shows in the picture. One that reaches behind the eye may show anywhere.
Rect ZoneSight::AreaOf(const Bounds& box) const
{
    constexpr float kNearest = 1e-3f;
    Rect area{Vec2(kInfinity), Vec2(-kInfinity)};
    for (int corner = 0; corner < 8; ++corner)
    {
        const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z};
        const Vec4 clip = m_View->m_ViewProjection * Vec4(point, 1);
        // Dividing by a w near zero or below would throw the corner far off or mirror it.
        if (clip.w < kNearest)
            return kWholePicture;
        const Vec2 onScreen = Vec2(clip) / clip.w;
        area = {glm::min(area.min, onScreen), glm::max(area.max, onScreen)};
    }
    return area.Intersection(kWholePicture);
}

ZoneSight::Seen* ZoneSight::Find(const Zone* zone)
{
    const auto seen = std::ranges::find(m_Seen, zone, &Seen::zone);
    return seen == m_Seen.end() ? nullptr : &*seen;
}

void ZoneSight::SeeInto(const Zone* zone, const Rect& area, int depth)
{
    if (Seen* seen = Find(zone))
        seen->area = Union(seen->area, area);
    else
        m_Seen.push_back({zone, area});
    for (const Opening* opening : Opening::Live())
    {
        const Zone* sides[] = {opening->m_Sides[0].Get(), opening->m_Sides[1].Get()};
        const int side = sides[0] == zone ? 0 : sides[1] == zone ? 1 : -1;
        const Zone* beyond = side < 0 ? nullptr : sides[1 - side];
        if (side < 0 || beyond == zone || !m_View->Sees(opening->m_Box))
            continue;
        // At depth 5 the area passes on unnarrowed. Zones further on then get that same area, so
        // the Covers test ends the recursion even where openings form a loop.
        const Rect through = depth + 1 >= kDeepest ? area : area.Intersection(AreaOf(opening->m_Box));
        const Seen* already = Find(beyond);
        if (through.IsEmpty() || (already && Covers(already->area, through)))
            continue;
        SeeInto(beyond, through, depth + 1);
    }
}

} // namespace foil::gl
