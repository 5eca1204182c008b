#pragma once

#include "engine/scene/Object.h"

namespace foil
{

// Keeps its object on another one, after everything else has moved.
class FollowObject : public Component
{
public:
    void SetFollowTarget(Ref<Object> followTarget) { m_Target = followTarget; }

    Ref<Object> m_Target;
    bool m_MaintainCurrentPos = false; // keeps the offset that it had at creation
    bool m_IgnoreY = false;
    bool m_FollowRot = false; // these two count only without the two above
    bool m_FollowScale = false;
    bool m_IgnoreDisableTarget = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

    Ref<Object> m_LastFollowTarget;
    Vec3 m_PosOffset;
};

} // namespace foil
