/*
 * Makes materials of the common kinds and lets their members be read and set by name. The tables
 * pair each name with a pointer to a member, and one search serves them all; masks are looked up
 * apart, since they sit in an array. Names must match exactly. An unknown one is ignored on
 * setting and gives white or null on reading.
 */
#include "engine/render/Material.h"

namespace foil
{

namespace
{

template <class Value>
struct Property
{
    // A view of a string literal, which outlives every lookup.
    std::string_view name;
    Value Material::*member;
};

constexpr Property<float> kFloats[] = {
    {"_Outline", &Material::m_Outline}, {"_Gloss", &Material::m_Gloss},       {"_Foil", &Material::m_Foil},
    {"_Glow", &Material::m_Glow},       {"_Exposure", &Material::m_Exposure},
};

constexpr Property<Color> kColors[] = {
    {"_Color", &Material::m_Color},
    {"_BaseColor", &Material::m_BaseColor},
    {"_Tint", &Material::m_Tint},
    {"_Tint_R", &Material::m_TintR},
    {"_Tint_G", &Material::m_TintG},
    {"_Tint_B", &Material::m_TintB},
    {"_Hair_Color", &Material::m_HairColor},
    {"_EmissionColor", &Material::m_EmissionColor},
    {"_OutlineColor", &Material::m_OutlineColor},
};

constexpr Property<TexturePtr> kTextures[] = {
    {"_Texture", &Material::m_Texture}, {"_Print", &Material::m_Print}, {"_ShadowMap", &Material::m_ShadowMap}};
// The place in this list is the index into m_Masks, so the order matters: "_Mask_2" is slot 1.
constexpr std::string_view kMasks[] = {"_Mask", "_Mask_2", "_Mask_3"};

// Gives a pointer to the member, not its value, so that the same search serves getters and
// setters; null if the name is not in the table.
template <class Value, size_t Size>
Value Material::*Find(const Property<Value> (&properties)[Size], std::string_view name)
{
    for (const Property<Value>& property : properties)
        if (property.name == name)
            return property.member;
    return nullptr;
}

MaterialPtr Make(Blend blend, bool isLit, Color color, TexturePtr texture)
{
    // A new object each time, so changing one material leaves the others as they are; only the
    // texture is shared.
    auto material = std::make_shared<Material>();
    material->m_Blend = blend;
    material->m_IsLit = isLit;
    material->m_Color = color;
    material->m_Texture = std::move(texture);
    return material;
}

int MaskSlot(std::string_view name)
{
    const auto found = std::ranges::find(kMasks, name);
    return found == std::end(kMasks) ? -1 : static_cast<int>(found - std::begin(kMasks));
}

} // namespace

MaterialPtr Material::Lit(Color color, TexturePtr texture)
{
    return Make(Blend::Opaque, true, color, std::move(texture));
}

MaterialPtr Material::Unlit(Color color, TexturePtr texture)
{
    return Make(Blend::Opaque, false, color, std::move(texture));
}

MaterialPtr Material::Glass(Color color)
{
    MaterialPtr glass = Make(Blend::Transparent, true, color, {});
    glass->m_Gloss = 1;
    return glass;
}

MaterialPtr Material::Transparent(Color color, TexturePtr texture)
{
    return Make(Blend::Transparent, false, color, std::move(texture));
}

MaterialPtr Material::Additive(Color color, TexturePtr texture)
{
    return Make(Blend::Additive, false, color, std::move(texture));
}

Color Material::GetColor(std::string_view name) const
{
    const auto member = Find(kColors, name);
    // White is an ordinary value too, so a caller cannot tell an unknown name from a white colour.
    return member ? this->*member : kWhite;
}

TexturePtr Material::GetTexture(std::string_view name) const
{
    if (const int mask = MaskSlot(name); mask >= 0)
        return m_Masks[mask];
    const auto member = Find(kTextures, name);
    return member ? this->*member : nullptr;
}

void Material::SetFloat(std::string_view name, float value)
{
    if (const auto member = Find(kFloats, name))
        this->*member = value;
}

void Material::SetColor(std::string_view name, Color color)
{
    if (const auto member = Find(kColors, name))
        this->*member = color;
}

void Material::SetTexture(std::string_view name, TexturePtr texture)
{
    // Masks are tried first, as in GetTexture. Only the branch taken moves the texture, and
    // passing null clears the slot.
    if (const int mask = MaskSlot(name); mask >= 0)
        m_Masks[mask] = std::move(texture);
    else if (const auto member = Find(kTextures, name))
        this->*member = std::move(texture);
}

} // namespace foil
