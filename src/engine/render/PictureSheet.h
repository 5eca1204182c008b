#pragma once

#include "engine/render/Texture.h"

#include <map>
#include <optional>
#include <string>

namespace foil
{

// Small copies of many pictures, baked into one texture beside a list of where each lies: for what must paint a rough
// likeness of something at once and in few draws (FlatDrawable::Likeness). The sheet NAME is assets/art/NAME.png, and
// NAME.txt has a line "PICTURE X Y WIDTH HEIGHT" for each copy, in pixels from the texture's top left.
class PictureSheet
{
public:
    // Read once a run. A sheet that was not baked holds nothing.
    static const PictureSheet& Load(std::string_view name);

    const TexturePtr& GetTexture() const { return m_Texture; }
    // Where the copy of a picture, named as for Texture::Load, lies in texture coordinates; nothing if it has none.
    std::optional<Rect> Find(std::string_view picture) const;

private:
    TexturePtr m_Texture;
    std::map<std::string, Rect, std::less<>> m_Places;
};

} // namespace foil
