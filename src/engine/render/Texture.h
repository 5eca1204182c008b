#pragma once

#include "engine/core/Bitmap.h"

#include <memory>

namespace foil
{

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

enum class Tiling
{
    Clamp,
    Repeat,
};

// A picture that can be drawn. Texture coordinates run from (0, 0) at its top left to (1, 1) at its bottom right.
// Its pixels are read and handed to the graphics card only when it is first drawn.
class Texture
{
public:
    // A baked picture, by its name below assets/art without the ending. Cached; Load throws AssetError.
    static TexturePtr Load(std::string_view name, Tiling tiling = Tiling::Clamp);
    static bool Exists(std::string_view name);

    static TexturePtr FromBitmap(Bitmap bitmap, Tiling tiling = Tiling::Clamp);

    ~Texture();

    Int2 Size() const;
    // Overwrites a region of a texture made by FromBitmap; `corner` is the region's top left in pixels.
    void Patch(Int2 corner, const Bitmap& patch);

private:
    Texture();
};

} // namespace foil
