#include "scenes/shop/place/GuideLines.h"

#include "engine/core/Bitmap.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/kit/Theme.h"
#include "shopfloor/player/DashedLine.h"

namespace foil::place
{

namespace
{

// Just above the planks, so that it is never hidden in them.
constexpr float kAboveFloor = 0.012f;
constexpr int kDashPixels = 16;
constexpr int kDashLength = 10; // of the pixels, the rest is gap
constexpr float kLineOpacity = 0.85f;

TexturePtr Dash()
{
    Bitmap dash(kDashPixels, 1);
    for (int x = 0; x < kDashLength; ++x)
        dash.At(x, 0) = ToPixel(kWhite);
    return Texture::FromBitmap(std::move(dash), Tiling::Repeat);
}

// One metre square, lying flat, with the texture running once along x.
MeshPtr Strip()
{
    MeshBuilder strip;
    strip.Printed().Floor({}, Vec2(1));
    return strip.Build();
}

Ref<MeshRenderer> AddEdge(Object& line, std::string name, Vec3 position, float yaw, const MeshPtr& mesh,
                          const MaterialPtr& material)
{
    return line.AddChild(std::move(name), position, Euler(0, yaw, 0)).Add<MeshRenderer>(mesh, material);
}

} // namespace

void AddGuideLine(Object& parent, Vec3 foot, Vec2 size)
{
    Object& line = parent.AddChild("GuideLine", foot + kUp * kAboveFloor);
    line.SetLocalScale({size.x, 1, size.y});

    const MeshPtr strip = Strip();
    const MaterialPtr paint = Material::Transparent(kit::kGold.WithAlpha(kLineOpacity), Dash());
    auto& dashed = line.Add<DashedLine>();
    dashed.m_RendererHorizontal1 = AddEdge(line, "Near", {0, 0, -0.5f}, 0, strip, paint);
    dashed.m_RendererHorizontal2 = AddEdge(line, "Far", {0, 0, 0.5f}, 0, strip, paint);
    dashed.m_RendererVertical1 = AddEdge(line, "Left", {-0.5f, 0, 0}, 90, strip, paint);
    dashed.m_RendererVertical2 = AddEdge(line, "Right", {0.5f, 0, 0}, 90, strip, paint);
}

} // namespace foil::place
