/*
 * Paints the light of lamps and lit areas into a texture laid over the ground plane, x and z, for
 * shaders to look up. Update gathers a pool for each light that shines, repaints if the pools
 * differ from the last ones, and writes the uniforms that place the map. Paint relies on Update
 * having bound m_Texture.
 */
#include "engine/render/gl/LampMap.h"

#include "engine/render/Light.h"

namespace foil::gl
{

namespace
{

constexpr float kFinestTexel = 0.14f;
constexpr int kLargestSide = 448;
// Points beyond the map read its edge texels, so a dark rim keeps light from smearing outwards.
constexpr float kDarkMargin = 1;
// The light fades out over the last two of these metres above the highest lamp.
constexpr float kReachAbove = 3;
// Texels hold the square root of a share of this, which keeps dim light free of bands.
constexpr float kBrightest = 4;

} // namespace

Vec3 LightOf(Color color, float intensity)
{
    const Vec3 shown = ToVec4(color);
    return shown * shown * std::max(intensity, 0.0f);
}

bool LampMap::Update(ViewUniforms& uniforms)
{
    std::vector<Pool> pools = FindPools();
    // The old pools and texture are kept, so the same lights coming back need no repainting.
    if (pools.empty())
        return false;
    glActiveTexture(GL_TEXTURE0 + kLampUnit);
    glBindTexture(GL_TEXTURE_2D, m_Texture);
    if (pools != m_Pools)
    {
        m_Pools = std::move(pools);
        Paint();
    }
    // Maps the area to 0..1: with a min of -10 and a size of 40, scale 0.025 and offset 0.25 take
    // -10 to 0 and 30 to 1.
    uniforms.toLampMap = {1.0f / m_Area.Size(), -m_Area.min / m_Area.Size()};
    uniforms.skyLight.w = std::ranges::max(m_Pools, {}, &Pool::height).height + kReachAbove;
    return true;
}

std::vector<LampMap::Pool> LampMap::FindPools()
{
    std::vector<Pool> pools;
    for (const Light* light : Light::Live())
    {
        const bool isArea = light->m_Kind == Light::Kind::Area;
        if ((!isArea && light->m_Kind != Light::Kind::Lamp) || light->m_Intensity <= 0)
            continue;
        const Vec3 position = light->GetObject().Position();
        const Vec2 center(position.x, position.z);
        // Never zero, since Paint divides by it.
        const float fade = std::max(light->m_Range, kFinestTexel);
        // An area 6 wide with a range of 1 has a core 4 wide, and its light ends just at the
        // area's edge.
        const Vec2 half = isArea ? glm::max(light->m_Size / 2.0f - fade, 0.0f) : Vec2(0);
        const Rect reach{center - half - fade, center + half + fade};
        const Pool pool{{center - half, center + half},
                        reach.Intersection(light->m_Room.value_or(reach)),
                        fade,
                        position.y,
                        LightOf(light->m_Color, light->m_Intensity)};
        if (!pool.reach.IsEmpty())
            pools.push_back(pool);
    }
    return pools;
}

void LampMap::Paint()
{
    m_Area = m_Pools.front().reach;
    for (const Pool& pool : m_Pools)
        m_Area = {glm::min(m_Area.min, pool.reach.min - kDarkMargin),
                  glm::max(m_Area.max, pool.reach.max + kDarkMargin)};
    // Rounded down, so texels come out no finer than kFinestTexel. The margins alone give 14
    // texels a side.
    const Int2 size = glm::min(m_Area.Size() / kFinestTexel, float{kLargestSide});
    const Vec2 texel = m_Area.Size() / Vec2(size);

    std::vector<Vec3> sums(static_cast<size_t>(size.x) * size.y);
    for (const Pool& pool : m_Pools)
    {
        // Picks the texels whose centres lie in the reach: a start at 3.4 gives 3, one at 3.6
        // gives 4.
        const Int2 first = (pool.reach.min - m_Area.min) / texel + 0.5f;
        const Int2 end = (pool.reach.max - m_Area.min) / texel + 0.5f;
        for (int y = first.y; y < end.y; ++y)
            for (int x = first.x; x < end.x; ++x)
            {
                const Vec2 point = m_Area.min + (Vec2(x, y) + 0.5f) * texel;
                const Vec2 outside = (point - glm::clamp(point, pool.core.min, pool.core.max)) / pool.fade;
                // 1 in the core and 0 a full fade away; halfway, 0.75, which squares to 0.5625.
                const float share = std::max(1 - glm::dot(outside, outside), 0.0f);
                sums[y * size.x + x] += pool.light * (share * share);
            }
    }

    Bitmap map(size.x, size.y);
    std::ranges::transform(sums, map.pixels.begin(), [](Vec3 sum) {
        // A sum of 1 is a quarter of kBrightest, has the root 0.5 and is stored as 128. Brighter
        // sums are capped, as they would overflow the byte.
        const glm::u8vec3 stored = glm::sqrt(glm::min(sum / kBrightest, 1.0f)) * 255.0f + 0.5f;
        return Pixel{stored.r, stored.g, stored.b, UINT8_MAX};
    });
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, map.pixels.data());
    m_Held.Set(static_cast<std::int64_t>(map.pixels.size() * sizeof(Pixel)));
    ClampWithoutMips();
}

} // namespace foil::gl
