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
    // The same at any hour, in any weather: a sun that can cast shadows always has them read, at the strength it casts
    // them now, which is nothing by night. Each variant costs the driver a long compile on first use, so one set serves
    // every hour, and what the viewing light lights.
    unsigned m_MeshOptions = 0;
    // For what is below a ViewingLight: the studio's light, which casts no shadows and reaches no lamps' light.
    ViewUniforms m_ViewingUniforms;

private:
    static void UseStudioLight(const View& view, ViewUniforms& uniforms);
    void UseSceneLights(const View& view, MeshPainter& painter);

    const Environment* m_Environment = nullptr;
    ShadowMap m_ShadowMap;
    LampMap m_LampMap;
    TexturePtr m_Clouds;
};

} // namespace foil::gl
