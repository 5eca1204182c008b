#pragma once

#include "engine/render/gl/MeshPainter.h"

namespace foil::gl
{

// The sun's depth map. What rests is drawn once and kept; what moves near the camera is stamped on a copy each frame.
class ShadowMap
{
public:
    // Brings the map up to date, binds it, and fills in the uniforms that read it.
    void Update(Quat sunRotation, const Bounds& area, const View& camera, MeshPainter& painter, ViewUniforms& uniforms);

private:
    struct Casters
    {
        std::vector<MeshDraw> resting;
        std::vector<MeshDraw> moving;
        size_t restingHash = 0;
    };

    struct Region
    {
        Int2 min;
        Int2 max;
    };

    View SunView() const;
    static Casters FindCasters(const View& sun, const View& camera);
    void StampMoving(std::vector<MeshDraw>& moving, const View& sun, MeshPainter& painter);

    Quat m_SunRotation = kNoRotation;
    Bounds m_Area;
    std::optional<size_t> m_RestingHash;
    Target m_Resting{Target::Kind::Depth};
    Target m_Stamped{Target::Kind::Depth};
    std::vector<Region> m_Stamps; // where the two differ
};

} // namespace foil::gl
