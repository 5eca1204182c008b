#pragma once

#include "engine/render/Light.h"
#include "engine/render/gl/LampMap.h"
#include "engine/render/gl/ShadowMap.h"

namespace foil::gl
{

// Turns the scene's lights and environment into what the shaders read, and draws the sky.
class Lighting
{
public:
    // May draw into targets of its own.
    void Prepare(const View& view, bool usesStudioLight, MeshPainter& painter);
    // Behind whatever has been drawn. Does nothing without an environment.
    void DrawSky(const View& view);
    // The sun's map is drawn whole again at the next Prepare: what it holds was drawn for a rehearsal.
    void ForgetShadows() { m_ShadowMap.Forget(); }

    ViewUniforms m_Uniforms;
    unsigned m_MeshOptions = 0;
    // For what is below a ViewingLight: the studio's light, without shadows or lamps.
    ViewUniforms m_ViewingUniforms;
    static constexpr unsigned kViewingMeshOptions = 0;

private:
    static void UseStudioLight(const View& view, ViewUniforms& uniforms);
    void UseSceneLights(const View& view, MeshPainter& painter);

    const Environment* m_Environment = nullptr;
    ShadowMap m_ShadowMap;
    LampMap m_LampMap;
    TexturePtr m_Clouds;
};

} // namespace foil::gl
