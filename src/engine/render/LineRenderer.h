#pragma once

#include "engine/render/Visual.h"

namespace foil
{

// A ribbon through points. Its texture runs once along the whole line, times the material's m_TextureTiling.
class LineRenderer : public Visual
{
public:
    enum class Space
    {
        World,
        Local,
    };

    explicit LineRenderer(Space space = Space::World, float width = 0.02f,
                          MaterialPtr material = Material::Transparent());

    const std::vector<Vec3>& Points() const { return m_Points; }
    void SetPoints(std::vector<Vec3> points);

    bool m_TilesPerMetre = false; // the texture runs once along each metre

    void WriteGeometry(const MeshPart* part, const Viewpoint& viewpoint, Geometry& out) const override;

private:
    Bounds MeasureBounds() const override;
    std::vector<Vec3> WorldPoints() const;

    Space m_Space;
    float m_Width;
    std::vector<Vec3> m_Points;
};

} // namespace foil
