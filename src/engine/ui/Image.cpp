/*
 * Paints a texture into a box, with Fit choosing the place and the texture part by the scaling.
 * The setters go through Change, so an equal value causes no repaint.
 */
#include "engine/ui/Image.h"

#include "engine/ui/paint/Painter.h"

namespace foil::ui
{

namespace
{

const Rect kWholeTexture{{0, 0}, {1, 1}};

// The middle of the rectangle, with `part` as the share kept on each axis.
Rect Centered(const Rect& rect, Vec2 part)
{
    return {rect.Center() - rect.Size() * part / 2.0f, rect.Center() + rect.Size() * part / 2.0f};
}

} // namespace

Image::Image(TexturePtr texture, Scaling scaling) : Graphic(kWhite), m_Texture(std::move(texture)), m_Scaling(scaling)
{
}

Image& Image::SetTexture(TexturePtr texture)
{
    Change(m_Texture, texture);
    return *this;
}

Image& Image::SetScaling(Scaling scaling)
{
    Change(m_Scaling, scaling);
    return *this;
}

Image& Image::SetRadius(float radius)
{
    Change(m_Radius, radius);
    return *this;
}

Image& Image::SetMaterial(std::shared_ptr<Material> material)
{
    Change(m_Material, material);
    return *this;
}

void Image::Paint(Painter& painter, const Rect& rect)
{
    if (!m_Texture || rect.IsEmpty())
        return;
    const auto [shown, uv] = Fit(rect);
    const Picture picture{m_Texture, uv, shown, m_Material};
    if (m_Radius > 0)
        painter.DrawRounded(picture, m_Radius, GetColor());
    else
        painter.Draw(picture, GetColor());
}

std::pair<Rect, Rect> Image::Fit(const Rect& rect) const
{
    if (!m_Texture)
        return {rect, kWholeTexture};
    // Box size over texture size on each axis. A 200x100 texture in a 100x100 box gives (0.5, 1):
    // Contain keeps (1, 0.5) of the box, so 100x50 in its middle, while Cover fills the box with
    // the middle half of the texture's width.
    const Vec2 stretch = rect.Size() / glm::abs(Vec2(m_Texture->Size()) * kWholeTexture.Size());
    if (m_Scaling == Scaling::Contain)
        return {Centered(rect, std::min(stretch.x, stretch.y) / stretch), kWholeTexture};
    if (m_Scaling == Scaling::Cover)
        return {rect, Centered(kWholeTexture, stretch / std::max(stretch.x, stretch.y))};
    return {rect, kWholeTexture};
}

} // namespace foil::ui
