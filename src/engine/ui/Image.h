#pragma once

#include "engine/ui/Graphic.h"

namespace foil
{
class Material;
}

namespace foil::ui
{

enum class Scaling
{
    Stretch,
    Contain, // keeps its shape and shows whole
    Cover,   // keeps its shape and fills the box
};

// A picture, multiplied by the graphic's colour. Without a texture it shows nothing.
class Image final : public Graphic
{
public:
    explicit Image(TexturePtr texture = {}, Scaling scaling = Scaling::Contain);

    const TexturePtr& GetTexture() const { return m_Texture; }
    Image& SetTexture(TexturePtr texture);
    Image& SetScaling(Scaling scaling);
    Image& SetRadius(float radius);
    Image& SetMaterial(std::shared_ptr<Material> material);

    void Paint(Painter& painter, const Rect& rect) override;
    // Where in the rectangle the picture shows, by its scaling, and which part of it does, in texture coordinates.
    std::pair<Rect, Rect> Fit(const Rect& rect) const;

private:
    TexturePtr m_Texture;
    Scaling m_Scaling;
    float m_Radius = 0;
    std::shared_ptr<Material> m_Material;
};

} // namespace foil::ui
