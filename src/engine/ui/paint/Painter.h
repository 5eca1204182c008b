#pragma once

#include "engine/render/FlatDrawable.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/paint/Atlas.h"
#include "engine/ui/paint/Walk.h"

namespace foil::ui
{

// A colour that may run from one point to another.
struct Brush
{
    Brush(Color color) : from(color), to(color) {}
    Brush(Color from, Color to, Vec2 start, Vec2 end) : from(from), to(to), start(start), end(end) {}

    Color At(Vec2 point) const;

    Color from;
    Color to;
    Vec2 start{0};
    Vec2 end{1};
};

// A picture laid over a rectangle: `uv.min` is at its top left.
struct Picture
{
    TexturePtr texture;
    Rect uv;
    Rect rect;
    std::shared_ptr<Material> material;
};

// Turns graphics into triangles: transformed, faded, cut to their fill amount and clipped. Graphics call it in their
// box's own space.
class Painter
{
public:
    // `toOutput` leads from the canvas to the list's positions. On the screen those are pixels, and edges snap to them.
    Painter(DrawList& list, const Affine& toOutput, float pixelsPerUnit, bool isOnScreen);

    void PaintBox(const Placement& placement);

    // A thickness above 0 paints only a border.
    void RoundedRect(const Rect& rect, float radius, const Brush& brush, float thickness = 0);
    // `covered` is a part that need not be painted.
    void SoftRect(const Rect& rect, float radius, float blur, Color color, const Rect& covered);
    void Segment(Vec2 from, Vec2 to, float width, Color color);
    void Glyph(GlyphId glyph, Vec2 origin, float scale, Color color, float outline = 0);
    void Draw(const Picture& picture, Color color);
    void DrawRounded(const Picture& picture, float radius, Color color);

private:
    struct Corner
    {
        Vec2 position;
        Vec2 uv;
    };
    using Polygon = std::vector<Corner>;

    struct Slice
    {
        Rect rect;
        Rect uv;
        bool isMiddle;
    };

    Rect Snapped(const Rect& rect) const;
    std::array<Slice, 9> SliceDisc(const Stamp& disc, const Rect& rect, float corner) const;
    int RadiusInPixels(const Rect& rect, float& radius) const;

    void Quad(const Rect& rect, const Rect& uv, const Brush& brush);
    void Emit(const Brush& brush);
    void EmitWedge(Polygon polygon, float from, float to, const Brush& brush);
    void EmitFilled(Polygon& polygon, const Brush& brush);
    FlatBatch& CurrentBatch();
    static void Cut(Polygon& polygon, Vec2 point, Vec2 inward);

    DrawList& m_List;
    Atlas& m_Atlas;
    Affine m_CanvasToOutput;
    float m_CanvasDensity;
    bool m_IsOnScreen;

    // The box and graphic being painted.
    const Placement* m_Placement = nullptr;
    const Graphic* m_Graphic = nullptr;
    Affine m_ToOutput;
    float m_Density = 1;
    bool m_Snaps = false;

    // What the next polygon is drawn with. A rounded picture has the disc as its mask.
    Polygon m_Polygon;
    TexturePtr m_Texture;
    const Picture* m_Rounded = nullptr;
    std::shared_ptr<Material> m_Material;
};

} // namespace foil::ui
