#pragma once

#include "engine/core/Bitmap.h"
#include "engine/render/gl/DrawnOrder.h"
#include "engine/render/gl/HeldBytes.h"

#include <cstdint>
#include <future>
#include <memory>

namespace foil
{

class Texture;
using TexturePtr = std::shared_ptr<Texture>;
// A picture and its smaller copies, largest first.
using MipChain = std::vector<Bitmap>;

enum class Tiling
{
    Clamp,
    Repeat,
};

// A picture that can be drawn. Texture coordinates run from (0, 0) at its top left to (1, 1) at its bottom right.
// Its pixels are handed to the graphics card only when it is first drawn. A baked picture is read then too, unless it
// was read ahead: then worker threads have read it, and frames hand a few such over early.
//
// A picture loaded from one of the folders given to BoundOnCard keeps its copy on the card only while it is drawn, so
// that hundreds of them seen over a long game do not pile up there: see OnCardBudget.
class Texture
{
public:
    // Pictures loaded from below these folders (such as art that many cards show, each card a few frames as it is
    // painted) hold at most about so many bytes on the card, with their smaller copies. After each frame, while they
    // hold more, the one drawn least recently gives up its copy, unless it was drawn in the last few frames; it is
    // read from its file again when it is next wanted. What is drawn now is never given up, so a screen that shows
    // more than the budget holds what it shows.
    struct OnCardBudget
    {
        // A picture drawn in this many of the last frames keeps its copy: one that a card shows every frame or two, as
        // it goes between being drawn whole and shown from the cache of painted pictures, is not read again and again.
        // Not more: before a showcase, faces are painted a few a frame, and the art of every face painted over eight
        // frames came to twice the budget.
        static constexpr int kFramesKept = 2;

        std::vector<std::string> folders; // such as "creatures/"
        std::int64_t bytes = 0;
    };
    // Applies to pictures loaded before too.
    static void BoundOnCard(OnCardBudget budget);
    // For the renderer, once a frame is drawn: gives up copies as OnCardBudget says.
    static void GiveUpUndrawn();
    // Whether it is one of those pictures.
    bool IsBoundedOnCard() const { return m_IsBounded; }

    // A baked picture, by its name below assets/art without the ending. Cached; Load throws AssetError.
    static TexturePtr Load(std::string_view name, Tiling tiling = Tiling::Clamp);
    static bool Exists(std::string_view name);

    static TexturePtr FromBitmap(Bitmap bitmap, Tiling tiling = Tiling::Clamp);
    // A clear picture for a camera to draw into: see Camera::m_Target.
    static TexturePtr Blank(Int2 size);

    Texture(const Texture&) = delete;
    ~Texture();

    Int2 Size() const { return m_Size; }
    // The name Load was given; empty for a picture made in memory.
    const std::string& LoadedAs() const { return m_LoadedAs; }
    // The pixel at those coordinates, for what is worked out on the processor. Only pictures made by FromBitmap are
    // known here; any other reads as opaque white.
    Pixel At(Vec2 uv) const;
    bool IsOpaqueAt(Vec2 uv) const { return At(uv).a >= 128; }
    // Overwrites a region of a texture made by FromBitmap; `corner` is the region's top left in pixels.
    void Patch(Int2 corner, const Bitmap& patch);

    // Below 0, meshes show it sharper from afar; above 0, softer.
    float MipBias() const { return m_MipBias; }
    void SetMipBias(float bias) { m_MipBias = bias; }

    // For the renderer: brings the graphics card's copy up to date, binds it to a texture unit and returns its name.
    unsigned Bind(int unit);
    // For the renderer: has a worker thread read the baked picture now, if it is not on the card yet, so that the first
    // sight of it does not wait for its file. A bounded picture on the card counts as drawn now, so that it keeps its
    // copy while what wants it waits its turn to be painted.
    void ReadAhead();
    // For the renderer: whether binding it now would not wait for its file, because it is on the card, was made in
    // memory, or has been read ahead.
    bool IsAtHand() const;
    // For the renderer: hands pictures that have been read ahead over to the graphics card, for about so many
    // milliseconds.
    static void UploadRead(float milliseconds);
    // For the renderer: a small blank picture that the card samples as it samples this one (the same tiling, mips and
    // sides of a power of two or not), for drawing with it ahead of time without reading its file.
    static TexturePtr StandInFor(const Texture& texture);
    static TexturePtr StandIn(bool hasSidesOfPowersOfTwo, Tiling tiling);
    bool IsOnCard() const { return m_Name != 0; }

private:
    Texture(Int2 size, Tiling tiling) : m_Size(size), m_Tiling(tiling) {}

    void Upload();
    void UploadPatch(Int2 corner, Int2 size);
    // Deletes the card's copy; the picture is read from its file again when next wanted.
    void GiveUpCopy();

    Int2 m_Size;
    Tiling m_Tiling;
    float m_MipBias = 0;
    std::string m_Asset;
    std::string m_LoadedAs;
    std::shared_future<MipChain> m_Read; // the asset's pixels, premultiplied, while they are not on the card
    std::uint64_t m_ReadTicket = 0;      // m_Read's place among the pictures asked to be read
    Bitmap m_Bitmap;
    std::vector<std::pair<Int2, Int2>> m_Patches; // corner and size of what changed since the last upload
    unsigned m_Name = 0;
    gl::HeldBytes m_OnCard{gl::Held::PicturesOnCard};
    gl::HeldBytes m_InMemory{gl::Held::PicturesInMemory}; // m_Bitmap's
    bool m_IsBounded = false;                             // by OnCardBudget
    gl::DrawnOrder::Place m_Drawn; // while bounded and on the card; Load keeps such a picture for the whole run
};

} // namespace foil
