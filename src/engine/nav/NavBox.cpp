/*
 * Keeps the walkable area informed of a box as it is enabled, disabled or moved.
 */
#include "engine/nav/NavBox.h"

#include "engine/nav/WalkableArea.h"

namespace foil
{

NavBox::NavBox(Kind kind, Vec3 size, Vec3 center) : m_Kind(kind), m_Size(size), m_Center(center)
{
    WatchMoves();
}

void NavBox::OnEnable()
{
    WalkableArea::Get().Add(*this);
}

void NavBox::OnDisable()
{
    WalkableArea::Get().Remove(*this);
}

void NavBox::OnMoved()
{
    // A box that is not live shapes no paths, so its moves do not matter.
    if (IsLive())
        WalkableArea::Get().NoteMove();
}

} // namespace foil
