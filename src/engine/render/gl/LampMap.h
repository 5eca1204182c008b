#pragma once

#include "engine/render/gl/Gl.h"
#include "engine/render/gl/View.h"

namespace foil::gl
{

// The light of all lamps and areas as seen from above, painted anew only when one of them changes.
class LampMap
{
public:
    // Binds the map and fills in the uniforms that read it. False if nothing shines.
    bool Update(ViewUniforms& uniforms);

private:
    struct Pool
    {
        Rect core;  // fully lit
        Rect reach; // lit at all
        float fade;
        float height;
        Vec3 light;

        bool operator==(const Pool&) const = default;
    };

    static std::vector<Pool> FindPools();
    void Paint();

    std::vector<Pool> m_Pools;
    Rect m_Area;
    Name m_Texture{glGenTextures, glDeleteTextures};
    HeldBytes m_Held{Held::PicturesOnCard};
};

// A colour as an amount of light.
Vec3 LightOf(Color color, float intensity);

} // namespace foil::gl
