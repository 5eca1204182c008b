#pragma once

#include "engine/render/Zone.h"
#include "engine/render/gl/View.h"

namespace foil::gl
{

// Which zones one view sees into, and through which part of the picture: from the eye's zone through each opening in
// view, narrowed by every opening on the way.
class ZoneSight
{
public:
    void Look(const View& view, bool isSeeingAll);
    // False for what lies wholly in a zone that the view does not see into, or outside the part it sees through.
    bool Sees(const Bounds& box) const;

private:
    struct Seen
    {
        const Zone* zone;
        Rect area; // in the picture, -1..1 either way
    };

    void SeeInto(const Zone* zone, const Rect& area, int depth);
    Rect AreaOf(const Bounds& box) const;
    Seen* Find(const Zone* zone);

    const View* m_View = nullptr;
    bool m_IsSeeingAll = true;
    std::vector<Seen> m_Seen;
};

} // namespace foil::gl
