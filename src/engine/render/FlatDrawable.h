#pragma once

#include "engine/render/Listed.h"
#include "engine/render/Texture.h"

namespace foil
{

class Material;

struct FlatVertex
{
    Vec2 position;
    Vec2 uv;
    Vec2 maskUv;
    Pixel color;

    bool operator==(const FlatVertex&) const = default;
};

// A run of triangles that share their textures.
struct FlatBatch
{
    TexturePtr texture;                 // none: plain colour
    TexturePtr mask;                    // if set, its alpha at maskUv multiplies the result's
    std::shared_ptr<Material> material; // if set, its tint, texture offset and blending apply
    int firstVertex = 0;
    int vertexCount = 0;

    bool operator==(const FlatBatch&) const = default;
};

// Unlit triangles, three vertices each, painted in order.
struct DrawList
{
    std::vector<FlatVertex> vertices;
    std::vector<FlatBatch> batches;
    Rect bounds;
    // Must change whenever the rest does: the renderer keeps what it made from an unchanged list.
    int revision = 0;
};

// Where the UI meets the renderer: a component that paints a flat picture, over the screen or in the world.
class FlatDrawable : public Listed<FlatDrawable>
{
public:
    enum class Space
    {
        // Over everything, by ascending m_Order. Positions are pixels from the bottom left.
        Screen,
        // In the object's local x-y plane, hidden by what is in front. It reads correctly looking along its +z.
        // Pictures are painted from far to near; each step of m_Order counts as a centimetre nearer.
        World,
    };

    Space m_Space = Space::Screen;
    int m_Order = 0;

    // For the world only.
    bool m_IsSeenFromBehind = false;
    // Above 0, the list is painted into a shared atlas whenever it changes, and shown as one quad for as long as its
    // longer side covers at most this many pixels. For things that are many and seldom change: price tags, cards.
    int m_CachedPixels = 0;
    // Multiplies the picture without repainting it.
    Color m_Tint = kWhite;

    // Called only when a frame is drawn. WorldBounds comes first and must be cheap: what is out of view is not painted.
    virtual Bounds WorldBounds() = 0;
    virtual const DrawList& Paint() = 0;
    // For a cached picture, called after Paint: a rough likeness of the list, in its units, made of a few small
    // pictures that are quick to paint. While the picture waits its turn to be painted into the atlas and there is no
    // copy of it to show meanwhile, as when it comes into view for the first time, its likeness is painted at once in
    // its place, so that it never shows blank. None by default.
    virtual const DrawList* Likeness() { return nullptr; }
};

} // namespace foil
