#pragma once

#include "engine/render/Visual.h"

namespace foil::gl
{

// The uniform block "View" of every shader: see the preamble in Gl.cpp for what the spare channels hold.
struct ViewUniforms
{
    Mat4 viewProjection{1};
    Mat4 toShadow{1};
    Vec4 eye;
    Vec4 toSun{kUp, 0};
    Vec4 sunLight;
    Vec4 toFill{kUp, 0};
    Vec4 fillLight;
    Vec4 skyLight;
    Vec4 groundLight;
    Vec4 toLampMap;
    Vec4 haze;
};

// What one picture takes in.
class View : public Viewpoint
{
public:
    View(const Viewpoint& viewpoint, const Mat4& projection, Int2 size);

    bool Sees(Vec3 center, float radius) const;
    bool Sees(const Bounds& box) const;
    // How much of the picture's height a ball spans.
    float ShareOfScreen(Vec3 center, float radius) const;
    float DepthOf(Vec3 point) const { return glm::dot(point - position, m_Forward); }
    bool HasPerspective() const { return m_Projection[3][3] == 0; }

    Mat4 m_Projection;
    Mat4 m_ViewProjection;
    Int2 m_Size;

private:
    Vec3 m_Forward;
    std::array<Vec4, 6> m_Planes;
};

} // namespace foil::gl
