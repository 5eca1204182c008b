#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/FlatAtlas.h"
#include "engine/render/gl/Lighting.h"
#include "engine/render/gl/OcclusionMap.h"
#include "engine/render/gl/ZoneSight.h"

namespace foil::gl
{

// Draws what a camera sees: finds what is in view, then paints the world and after it the foreground.
class WorldPainter
{
public:
    // A multisampled picture holds premultiplied colours. The edges of any other are still to be smoothed, and its
    // alpha says where: not on flat pictures, whose lettering must stay crisp.
    struct Canvas
    {
        bool isMultisampled;
        Target samples{Target::Kind::Multisampled};
        Target picture{isMultisampled ? Target::Kind::Picture : Target::Kind::Scene};
    };

    void Draw(const Camera& camera, Int2 size, Canvas& canvas, Renderer::Painting painting);
    // Draws, through the camera's eye, a speck for each kind of draw that any thing it shows would make, switched on or
    // not, and for each kind of picture, in each pass that would draw it; and a pixel of the sky. See
    // Renderer::Prepare.
    void Rehearse(const Camera& camera, Int2 size, Canvas& canvas);
    // The same for one look that nothing here wears yet, in one of its two ways (as instances of a mesh, or written out
    // glossy), in the pass that would draw it: what a level to come wears is made ready ahead of it. See
    // Renderer::PrepareAhead.
    void RehearseAhead(const Camera& camera, Int2 size, Canvas& canvas, const Material& look, bool isWrittenOut);

private:
    struct FlatDraw
    {
        FlatDrawable* flat;
        const DrawList* list;
        std::optional<FlatAtlas::Copy> inAtlas;
        float depth;
    };

    // A picture in view that would be shown from the atlas, which holds no copy of it yet, or an old one.
    struct Unpainted
    {
        FlatDraw draw;
        float pixels;
        bool isInForeground;
    };

    struct Stage
    {
        std::vector<MeshDraw> solid;
        std::vector<MeshDraw> solidInViewingLight;
        std::vector<MeshDraw> seeThrough; // both lights, told apart by their placement
        std::vector<MeshDraw> outlined;
        std::vector<MeshDraw> outlineRims; // the same at their coarsest, for the copies that make the rim
        std::vector<FlatDraw> flats;

        bool IsEmpty() const
        {
            return solid.empty() && solidInViewingLight.empty() && seeThrough.empty() && flats.empty();
        }
        void Clear();
    };

    void FindVisuals(const Camera& camera, const View& view);
    void FindFlat(FlatDrawable& flat, const View& view);
    void PaintNearestUnpainted();
    void DrawSolids(Stage& stage, const View& view);
    // Meshes that follow are lit by the scene, or by the viewing light.
    void LightMeshes(const View& view, bool isViewingLit);
    void DrawContactShadows(const Camera& camera, const View& view);
    void DrawOutlines(const Stage& stage, const View& view);
    void DrawSeeThrough(Stage& stage, const View& view, const Canvas& canvas);
    void RehearseMeshes(const Camera& camera, const View& view, const Canvas& canvas);
    void RehearseFlats(const View& view, const Canvas& canvas);

    Stage m_World;
    Stage m_Foreground;
    ZoneSight m_Zones;
    OcclusionMap m_Occlusion;
    Lighting m_Lighting;
    MeshPainter m_Meshes;
    FlatPainter m_Flats;
    FlatAtlas m_Atlas;
    bool m_SpreadsPainting = false; // this frame
    bool m_IsViewingLit = false;    // the meshes being drawn
    std::vector<Unpainted> m_Unpainted;
};

} // namespace foil::gl
