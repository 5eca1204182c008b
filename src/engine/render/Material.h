#pragma once

#include "engine/render/Texture.h"

#include <algorithm>
#include <array>

namespace foil
{

class Material;
using MaterialPtr = std::shared_ptr<Material>;

enum class Blend
{
    Opaque,
    Cutout, // opaque, with holes where the alpha is under a half
    Transparent,
    Additive,
};

// How a surface looks. Share one between renderers to change them together; Visual::OwnMaterial gives one its own copy.
// Copies that differ only in colours and outline are still drawn together.
//
// Properties have names. Setting an unknown one does nothing, and reading it gives 0, white or no texture.
//   colours   "_Color", "_BaseColor"             multiply everything (white)
//             "_Tint", "_Tint_R/_G/_B"           multiply the vertices of that TintSlot (white)
//             "_Hair_Color"                      multiplies those of TintSlot::B as well: brows take the hair's colour
//             "_EmissionColor"                   light that the surface shows its own colours by (black)
//             "_OutlineColor"
//   floats    "_Outline"                         its width in pixels of a screen 720 high (0)
//             "_Gloss"                           0..1, highlights; adds to the vertices' own (0)
//             "_Foil"                            0..1, a rainbow sheen wherever there is gloss (0)
//             "_Glow"                            scales the vertices' own glow (1)
//             "_Exposure"                        the sky's brightness (1)
//   textures  "_Texture"                         multiplies the colour
//             "_Print"                           is laid over the result by its alpha
//             "_Mask", "_Mask_2", "_Mask_3"      hide the triangles of a figure whose corners are all textured and
//                                                lie where one of them is clear: clothes hide the skin they cover
//             "_ShadowMap"                       darkens a figure's textured vertices by its colour there: hair's shade
class Material
{
public:
    // The usual kinds.
    static MaterialPtr Lit(Color color = kWhite, TexturePtr texture = {});
    static MaterialPtr Unlit(Color color = kWhite, TexturePtr texture = {});
    static MaterialPtr Glass(Color color);                                         // lit, see-through and glossy
    static MaterialPtr Transparent(Color color = kWhite, TexturePtr texture = {}); // unlit
    static MaterialPtr Additive(Color color = kWhite, TexturePtr texture = {});    // unlit

    MaterialPtr Copy() const { return std::make_shared<Material>(*this); }

    Color GetColor(std::string_view name) const;
    TexturePtr GetTexture(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color color);
    void SetTexture(std::string_view name, TexturePtr texture);

    Blend m_Blend = Blend::Opaque;
    bool m_IsLit = true;
    bool m_IsTwoSided = false;
    // Texture coordinates are multiplied by the tiling, then moved by the offset.
    Vec2 m_TextureTiling{1};
    Vec2 m_TextureOffset{0};

    // The named properties.
    Color m_Color;
    Color m_BaseColor;
    Color m_Tint;
    Color m_TintR;
    Color m_TintG;
    Color m_TintB;
    Color m_HairColor;
    Color m_EmissionColor = kBlack;
    Color m_OutlineColor = Rgb(0xFFD24A);
    float m_Outline = 0;
    float m_Gloss = 0;
    float m_Foil = 0;
    float m_Glow = 1;
    float m_Exposure = 1;
    TexturePtr m_Texture;
    TexturePtr m_Print;
    std::array<TexturePtr, 3> m_Masks;
    TexturePtr m_ShadowMap;

    bool HasMask() const
    {
        return std::ranges::any_of(m_Masks, [](const TexturePtr& mask) { return mask != nullptr; });
    }
    bool IsSeeThrough() const { return m_Blend == Blend::Transparent || m_Blend == Blend::Additive; }
};

} // namespace foil
