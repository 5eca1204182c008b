/*
 * Copies a target's position, and if asked its rotation and scale, late in each frame; the target
 * is put aside while the component is disabled.
 */
#include "framework/utilities/FollowObject.h"

namespace foil
{

void FollowObject::OnCreate()
{
    // Taken once, so a target set later is followed with this offset. From 3 to a target at 5 it
    // is 2; when the target reaches 9, the object goes to 7.
    if (m_Target)
        m_PosOffset = m_Target->Position() - GetObject().Position();
}

void FollowObject::OnEnable()
{
    // A target set while disabled wins over the remembered one.
    if (!m_Target)
        m_Target = m_LastFollowTarget;
}

void FollowObject::OnLateFrame()
{
    if (!m_Target)
        return;
    Object& self = GetObject();
    const Vec3 target = m_Target->Position();
    if (m_MaintainCurrentPos)
        return self.SetPosition(target - m_PosOffset);
    if (m_IgnoreY)
        return self.SetPosition({target.x, self.Position().y, target.z});

    self.SetPosition(target);
    if (m_FollowRot)
        self.SetRotation(m_Target->Rotation());
    if (m_FollowScale)
        self.SetLocalScale(m_Target->WorldScale());
}

void FollowObject::OnDisable()
{
    if (!m_IgnoreDisableTarget)
        m_LastFollowTarget = std::exchange(m_Target, nullptr);
}

} // namespace foil
