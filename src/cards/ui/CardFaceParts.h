#pragma once

#include "cards/art/LoadStreamTexture.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

// Small steps that the card face repeats on its optional parts: each does nothing to a part that a face lacks.
namespace foil::cardface
{

// Stands in for art that has not arrived.
inline constexpr const char* kLoadingPicture = "cards/marks/Loading";

inline void SetShown(const Ref<Object>& object, bool isShown)
{
    if (object)
        object->SetActive(isShown);
}

template <class T>
void SetShown(const Ref<T>& part, bool isShown)
{
    if (part)
        part->GetObject().SetActive(isShown);
}

// A picture that the game ships, or one that has been fetched under that name.
inline TexturePtr Picture(const std::string& name)
{
    if (TexturePtr fetched = LoadStreamTexture::FindLoaded(name))
        return fetched;
    return Texture::Load(name);
}

inline void Show(const Ref<ui::Image>& image, const std::string& picture)
{
    if (image)
        image->SetTexture(picture.empty() ? TexturePtr() : Picture(picture));
}

inline void Write(const Ref<ui::Label>& label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

inline void CopyText(const Ref<ui::Label>& from, const Ref<ui::Label>& to)
{
    if (from && to)
        to->SetText(from->Text());
}

inline void Tint(const Ref<ui::Label>& label, Color color)
{
    if (label)
        label->SetColor(color);
}

inline void ApplyMaterials(const RefList<ui::Image>& images, const std::vector<MaterialPtr>& materials)
{
    for (size_t i = 0; i < images.size() && i < materials.size(); ++i)
        if (images[i])
            images[i]->SetMaterial(materials[i]);
}

// A part's place is its box's offset from the middle of its parent; z is kept for the 3D cards' sake and is 0.
inline Vec3 LocalPosition(const ui::Box& box)
{
    return Vec3(box.Offset(), 0);
}

inline void SetLocalPosition(ui::Box& box, Vec3 position)
{
    box.SetOffset(Vec2(position));
}

inline void SetLocalScale(ui::Box& box, Vec3 scale)
{
    box.GetObject().SetLocalScale(scale);
}

inline Vec3 LocalScale(const ui::Box& box)
{
    return box.GetObject().LocalScale();
}

} // namespace foil::cardface
