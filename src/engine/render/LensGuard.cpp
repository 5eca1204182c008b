#include "engine/render/LensGuard.h"

#include "engine/render/Camera.h"

namespace foil
{

namespace
{

// Nothing of a body reaches further than this from where it stands, across the floor: arms out, a box held.
constexpr float kLongestReach = 1.2f;

float AcrossTheFloor(Vec3 from, Vec3 to)
{
    return std::hypot(to.x - from.x, to.z - from.z);
}

} // namespace

void LensGuard::OnLateFrame()
{
    const Ref<Camera> camera = Camera::Main();
    const bool isTooNear = camera && IsNearerThanClearance(camera->GetObject().Position());
    if (isTooNear)
        Hide();
    else if (IsHidingAnything())
        Show();
}

void LensGuard::OnDisable()
{
    Show();
}

bool LensGuard::IsNearerThanClearance(Vec3 eye) const
{
    if (AcrossTheFloor(GetObject().Position(), eye) > kLongestReach + m_Clearance)
        return false;
    for (const Ref<Visual>& visual : GetObject().GetAllInChildren<Visual>())
        if (visual->DistanceTo(eye, m_Clearance) < m_Clearance)
            return true;
    return false;
}

// What joins the body while it is hidden, such as goods taken into a hand, is hidden with it the next frame.
void LensGuard::Hide()
{
    for (const Ref<Visual>& visual : GetObject().GetAllInChildren<Visual>())
        if (!visual->m_IsOutOfView)
        {
            visual->m_IsOutOfView = true;
            m_Hidden.push_back(visual);
        }
}

// Also what has left the body since, such as goods laid on a counter.
void LensGuard::Show()
{
    for (const Ref<Visual>& visual : m_Hidden)
        if (visual)
            visual->m_IsOutOfView = false;
    m_Hidden.clear();
}

} // namespace foil
