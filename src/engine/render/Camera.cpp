/*
 * Picks the camera that fills the screen and converts between world space and picture pixels. The
 * conversions rest on HalfHeightAt, half the height of the view at a given distance, so
 * perspective and orthographic cameras share one path. ViewMatrix and Projection must agree with
 * that arithmetic, or points picked on the screen miss what is drawn there.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Application.h"

#include <glm/gtc/matrix_transform.hpp>

namespace foil
{

Ref<Camera> Camera::Main()
{
    Camera* main = nullptr;
    for (Camera* camera : Live())
        if (!camera->m_Target && (!main || camera->m_Priority >= main->m_Priority))
            main = camera;
    return main;
}

Ray Camera::RayThrough(Vec2 screenPoint) const
{
    // At distance 0 a perspective view has no height, so its rays start at the camera itself;
    // orthographic rays start side by side and run parallel.
    const Vec3 origin = ScreenToWorld(screenPoint, 0);
    return {origin, Normalized(ScreenToWorld(screenPoint, m_Far) - origin)};
}

Vec3 Camera::WorldToScreen(Vec3 point) const
{
    const Vec3 seen = ViewMatrix() * Vec4(point, 1);
    const Vec2 half = PictureSize() * 0.5f;
    const float reach = HalfHeightAt(seen.z);
    // In a 90 degree view 600 pixels high, a point 10 ahead and 5 up lands 150 above the middle.
    // Behind a perspective camera x and y come out mirrored, so look at z first.
    return {reach == 0 ? half : half + Vec2(seen) * (half.y / reach), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec2 screenPoint, float distanceAhead) const
{
    const Vec2 half = PictureSize() * 0.5f;
    const Vec2 across = (screenPoint - half) * (HalfHeightAt(distanceAhead) / half.y);
    return GetObject().Position() + GetObject().Rotation() * Vec3(across, distanceAhead);
}

void Camera::Frame(const Bounds& box)
{
    const Bounds seen = box.Transformed(glm::mat4_cast(glm::inverse(GetObject().Rotation())));
    const Vec3 half = seen.Size() * 0.5f;
    const float reach = std::max(half.x, half.y);
    if (m_OrthographicHeight > 0)
        m_OrthographicHeight = reach * 2;
    // half.z leads from the centre to the box's front, which has to fit: a 2 metre cube seen
    // squarely at 60 degrees gives 1 + 1.73. Twice m_Near keeps a tiny box beyond the near plane.
    const float distance = half.z + std::max(m_Near * 2, reach / std::tan(glm::radians(m_FieldOfView) / 2));
    GetObject().SetPosition(box.Center() - GetObject().Forward() * distance);
}

Mat4 Camera::ViewMatrix() const
{
    return glm::translate(glm::mat4_cast(glm::inverse(GetObject().Rotation())), -GetObject().Position());
}

Mat4 Camera::Projection(float aspect) const
{
    const float half = m_OrthographicHeight / 2;
    if (half > 0)
        return glm::ortho(-half * aspect, half * aspect, -half, half, m_Near, m_Far);
    return glm::perspective(glm::radians(m_FieldOfView), aspect, m_Near, m_Far);
}

Vec2 Camera::PictureSize() const
{
    return m_Target ? m_Target->Size() : Application::ScreenSize();
}

float Camera::HalfHeightAt(float distanceAhead) const
{
    if (m_OrthographicHeight > 0)
        return m_OrthographicHeight / 2;
    return distanceAhead * std::tan(glm::radians(m_FieldOfView) / 2);
}

bool Foreground::Holds(const Object& object)
{
    return std::ranges::any_of(Live(), [&](const Foreground* root) { return object.IsWithin(root->GetObject()); });
}

} // namespace foil
