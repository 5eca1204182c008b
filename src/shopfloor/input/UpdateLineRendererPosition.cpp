/*
 * Pins the line's ends to the two objects in each frame and retiles its texture to the new length.
 */
#include "shopfloor/input/UpdateLineRendererPosition.h"

#include "engine/render/LineRenderer.h"

namespace foil
{

void UpdateLineRendererPosition::OnCreate()
{
    m_Line = GetObject().Get<LineRenderer>();
}

void UpdateLineRendererPosition::OnEnable()
{
    m_Line->SetPoints({Vec3(0), Vec3(0)});
}

void UpdateLineRendererPosition::OnFrame()
{
    constexpr float kLengthOfTwoDashes = 4;
    const Vec3 start = m_StartPosObject->Position();
    const Vec3 end = m_MouseFollowObject->Position();
    m_Line->SetPoints({start, end});
    // Rounded up to whole pairs: a length of 9 gives 2 * 3 = 6 tiles. Depth does not count.
    m_Line->OwnMaterial()->m_TextureTiling = {2 * std::ceil(glm::length(Vec2(end - start)) / kLengthOfTwoDashes), 1};
}

} // namespace foil
