#include "engine/ui/Image.h"

#include "engine/ui/paint/Painter.h"

namespace foil::ui
{

namespace
{

const Rect kWholeTexture{{0, 0}, {1, 1}};

Rect Centered(const Rect& rect, Vec2 part)
{
    return {rect.Center() - rect.Size() * part / 2.0f, rect.Center() + rect.Size() * part / 2.0f};
}

void PaintSliced(Painter& painter, const Picture& whole, Vec2 uvBorder, float border, Color color)
{
    const Vec2 inset = glm::min(Vec2(border), whole.rect.Size() / 2.0f);
    const std::array<Vec2, 4> points{whole.rect.min, whole.rect.min + inset, whole.rect.max - inset, whole.rect.max};
    const std::array<Vec2, 4> uvs{whole.uv.min, whole.uv.min + uvBorder, whole.uv.max - uvBorder, whole.uv.max};
    Picture slice = whole;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
        {
            slice.rect = {{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}};
            slice.uv = {{uvs[x].x, uvs[2 - y].y}, {uvs[x + 1].x, uvs[3 - y].y}};
            painter.Draw(slice, color);
        }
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

Image& Image::SetSliced(float texturePixels, float units)
{
    Change(m_SlicePixels, texturePixels);
    Change(m_SliceUnits, units);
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
    Picture picture{m_Texture, kWholeTexture, rect, m_Material};
    const Vec2 textureSize = m_Texture->Size();
    if (m_SlicePixels > 0)
        return PaintSliced(painter, picture, m_SlicePixels / textureSize, m_SliceUnits, GetColor());

    const Vec2 stretch = rect.Size() / glm::abs(textureSize * kWholeTexture.Size());
    if (m_Scaling == Scaling::Contain)
        picture.rect = Centered(rect, std::min(stretch.x, stretch.y) / stretch);
    else if (m_Scaling == Scaling::Cover)
        picture.uv = Centered(kWholeTexture, stretch / std::max(stretch.x, stretch.y));

    if (m_Radius > 0)
        painter.DrawRounded(picture, m_Radius, GetColor());
    else
        painter.Draw(picture, GetColor());
}

} // namespace foil::ui
