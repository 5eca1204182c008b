/*
 * Holds a set of layers as one 32-bit mask, one bit per layer, so that combining, removing and
 * testing are single bit operations.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

namespace foil
{

// One of 32 groups that rays, overlap tests and cameras choose objects by. The game names its own from FirstFree on.
enum class Layer : std::uint8_t
{
    Default,
    IgnoreRaycast,
    UI,
    FirstFree,
};

class LayerMask
{
public:
    constexpr LayerMask() = default;
    // Not explicit, so a single layer can stand wherever a mask is expected.
    constexpr LayerMask(Layer layer) : m_Bits(Bit(layer)) {}
    constexpr LayerMask(std::initializer_list<Layer> layers)
    {
        for (const Layer layer : layers)
            m_Bits |= Bit(layer);
    }

    static constexpr LayerMask All() { return FromBits(~0u); }

    constexpr bool Has(Layer layer) const { return (m_Bits & Bit(layer)) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return FromBits(m_Bits | other.m_Bits); }
    // {Default, UI} is binary 101; without UI it is 001. Layers that were not in the mask change
    // nothing.
    constexpr LayerMask Without(LayerMask other) const { return FromBits(m_Bits & ~other.m_Bits); }
    bool operator==(const LayerMask&) const = default;

private:
    // UI has the value 2 and gives 1u << 2 = 4. The value must stay below 32, since a longer shift
    // is undefined.
    static constexpr std::uint32_t Bit(Layer layer) { return 1u << static_cast<int>(layer); }
    static constexpr LayerMask FromBits(std::uint32_t bits)
    {
        LayerMask mask;
        mask.m_Bits = bits;
        return mask;
    }

    std::uint32_t m_Bits = 0;
};

} // namespace foil
