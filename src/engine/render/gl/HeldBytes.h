#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <utility>

// The renderer's count of what it holds (see MemoryUse.h). Private to the renderer.
namespace foil::gl
{

// What the bytes an owner holds are: see MemoryUse.
enum class Held
{
    PicturesOnCard,
    TargetsOnCard,
    MeshesOnCard,
    PicturesInMemory,
};

// The bytes one owner holds of a kind, kept in the run's totals: set when they change, given back when it goes. A
// moved-from owner holds nothing.
class HeldBytes
{
public:
    explicit HeldBytes(Held kind) : m_Kind(kind) {}
    HeldBytes(HeldBytes&& other) noexcept : m_Kind(other.m_Kind), m_Bytes(std::exchange(other.m_Bytes, 0)) {}
    HeldBytes& operator=(HeldBytes&& other) noexcept;
    ~HeldBytes() { Set(0); }

    void Set(std::int64_t bytes);
    std::int64_t Bytes() const { return m_Bytes; }

    // The run's totals of a kind.
    static std::int64_t Total(Held kind);

private:
    Held m_Kind;
    std::int64_t m_Bytes = 0;
};

// The bytes of a picture of that size with every smaller copy down to a pixel, at so many bytes a pixel.
std::int64_t BytesWithMips(Int2 size, int bytesPerPixel);

} // namespace foil::gl
