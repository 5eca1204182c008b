#pragma once

#include "engine/scene/Object.h"

namespace foil
{

// One arrow that points down at something in the shop.
class ArrowIndicatorUI : public Component
{
public:
    void SetPosY(float posYOffset)
    {
        const Vec3 position = m_ArrowTransformGrp->LocalPosition();
        m_ArrowTransformGrp->SetLocalPosition({position.x, posYOffset, position.z});
    }
    void SetScale(float scale) { m_ArrowTransformGrp->SetLocalScale(Vec3(scale)); }

    Required<Object> m_ArrowTransformGrp{*this, "m_ArrowTransformGrp"};
};

} // namespace foil
