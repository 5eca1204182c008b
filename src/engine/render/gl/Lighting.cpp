/*
 * Turns the live lights and the last live environment into uniforms and mesh options, and draws
 * the sky. Prepare starts two sets of uniforms from one base: the viewing set gets the studio
 * light, the main set either that or the scene's lights, which also bring the lamp and shadow maps
 * up to date. DrawSky reads the environment that Prepare kept, so Prepare has to run first, and
 * the environment has to live until the sky is drawn.
 */
#include "engine/render/gl/Lighting.h"

#include "engine/core/Random.h"
#include "engine/render/gl/Shaders.h"

#include <limits>

namespace foil::gl
{

namespace
{

// Stars come out between these brightnesses of the sky.
constexpr float kDusk = 0.45f;
constexpr float kNight = 0.25f;

// Seamless noise: random values on ever finer grids, each blended smoothly.
TexturePtr MakeClouds()
{
    constexpr int kSide = 256;
    // The weights add up to 1, so a sum of values between 0 and 1 stays in that range and fits a
    // pixel.
    constexpr std::pair<int, float> kOctaves[] = {{6, 0.52f}, {13, 0.27f}, {29, 0.14f}, {61, 0.07f}};
    RandomSource random;
    std::vector<float> sums(kSide * kSide);
    for (const auto& [cells, weight] : kOctaves)
    {
        std::vector<float> grid(cells * cells);
        std::ranges::generate(grid, [&] { return random.Float(0, 1); });
        for (int i = 0; i < Count(sums); ++i)
        {
            const Vec2 point = Vec2(i % kSide, i / kSide) * (static_cast<float>(cells) / kSide);
            const Int2 cell = point;
            const Vec2 within = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
            const auto at = [&, cells = cells](int x, int y) {
                // Wraps at the last cell: with 6 cells, the one after 5 is 0 again, so the picture
                // meets itself when repeated.
                return grid[(cell.y + y) % cells * cells + (cell.x + x) % cells];
            };
            sums[i] += weight * Lerp(Lerp(at(0, 0), at(1, 0), within.x), Lerp(at(0, 1), at(1, 1), within.x), within.y);
        }
    }
    Bitmap picture(kSide, kSide);
    std::ranges::transform(sums, picture.pixels.begin(), [](float sum) { return ToPixel(kWhite.Scaled(sum)); });
    return Texture::FromBitmap(std::move(picture), Tiling::Repeat);
}

Vec3 SkyFilter(const Environment& environment)
{
    // The root takes light back to the scale of the colours it multiplies: light of 0.25 halves
    // them.
    return glm::sqrt(LightOf(environment.m_Sky->m_Tint, environment.m_Sky->m_Exposure));
}

} // namespace

void Lighting::Prepare(const View& view, bool usesStudioLight, MeshPainter& painter)
{
    // The eye's w is the floor's height, here far below everything; the quarter leaves room for
    // differences without overflow.
    m_Uniforms = {.eye = {view.position, std::numeric_limits<float>::lowest() / 4}};
    m_MeshOptions = 0;
    m_Environment = Environment::Live().empty() ? nullptr : Environment::Live().back();
    if (m_Environment)
        m_Uniforms.haze = {Vec3(ToVec4(m_Environment->m_Horizon)) * SkyFilter(*m_Environment), 0};

    // Copied before any light goes in, since scene lights are added onto what the main set holds.
    m_ViewingUniforms = m_Uniforms;
    UseStudioLight(view, m_ViewingUniforms);
    if (usesStudioLight || Light::Live().empty())
        UseStudioLight(view, m_Uniforms);
    else
        UseSceneLights(view, painter);
}

void Lighting::UseStudioLight(const View& view, ViewUniforms& uniforms)
{
    // Lamps' light reaches down from a ceiling, which the studio has not: none reaches anything.
    uniforms.skyLight = {0.62f, 0.63f, 0.68f, std::numeric_limits<float>::lowest() / 4};
    uniforms.groundLight = {0.42f, 0.38f, 0.36f, 0};
    // Turned with the view, so the light falls from the same side of the picture wherever the eye
    // looks. The w is the strength of shadows, here none.
    uniforms.toSun = {view.rotation * Normalized({-0.5f, 0.65f, -0.6f}), 0};
    uniforms.sunLight = {0.72f, 0.68f, 0.6f, 0};
}

void Lighting::UseSceneLights(const View& view, MeshPainter& painter)
{
    if (m_Environment)
    {
        m_Uniforms.eye.w = m_Environment->m_FloorHeight;
        m_Uniforms.haze.w = 1 / (m_Environment->m_HazeDistance * m_Environment->m_HazeDistance);
    }

    std::vector<const Light*> suns;
    for (const Light* light : Light::Live())
    {
        if (light->m_Kind == Light::Kind::Sun)
            suns.push_back(light);
        if (light->m_Kind != Light::Kind::Ambient)
            continue;
        m_Uniforms.skyLight += Vec4(LightOf(light->m_Color, light->m_Intensity), 0);
        m_Uniforms.groundLight += Vec4(LightOf(light->m_GroundColor, light->m_Intensity), 0);
    }
    if (m_LampMap.Update(m_Uniforms))
        m_MeshOptions |= kMeshLampLit;

    // A sun with shadows counts as infinitely strong: one of 1 with shadows comes before one of 3
    // without, which becomes the fill. Equals keep their order, and suns past the second give no
    // light.
    std::ranges::stable_sort(suns, std::greater(), [](const Light* sun) {
        return sun->m_Shadows != Shadows::None ? kInfinity : sun->m_Intensity;
    });
    if (suns.size() > 1)
    {
        m_Uniforms.toFill = {-suns[1]->GetObject().Forward(), 0};
        m_Uniforms.fillLight = {LightOf(suns[1]->m_Color, suns[1]->m_Intensity), 0};
    }
    if (suns.empty())
        return;

    const Light& sun = *suns.front();
    m_Uniforms.toSun = {-sun.GetObject().Forward(), Clamp01(sun.m_ShadowStrength)};
    m_Uniforms.sunLight = {LightOf(sun.m_Color, sun.m_Intensity), 0};
    if (sun.m_Shadows == Shadows::None)
        return;
    m_MeshOptions |= sun.m_Shadows == Shadows::Soft ? kMeshShadowed | kMeshSoftShadowed : kMeshShadowed;
    if (sun.m_ShadowStrength <= 0 || sun.m_Intensity <= 0)
    {
        // Nothing to see of the shadows: the map is not kept up, and is read at no strength.
        m_Uniforms.toSun.w = 0;
        m_ShadowMap.BindFaded();
        return;
    }
    const Bounds area = m_Environment ? m_Environment->m_ShadowArea : Environment::kDefaultShadowArea;
    m_ShadowMap.Update(sun.GetObject().Rotation(), area, view, painter, m_Uniforms);
}

void Lighting::DrawSky(const View& view)
{
    if (!m_Environment)
        return;
    if (!m_Clouds)
        m_Clouds = MakeClouds();
    m_Clouds->Bind(kTextureUnit);

    const Vec3 filter = SkyFilter(*m_Environment);
    // Runs from bright to dark: a mean of 0.45 gives 0, 0.35 gives 0.5 and 0.25 gives 1.
    const float stars = InverseLerp(kDusk, kNight, (filter.r + filter.g + filter.b) / 3);
    Device& device = Device::Get();
    // Right and up are scaled to the picture's edges: a projection entry of 1, for 90 degrees
    // across, puts the edge one unit aside for each unit ahead.
    device.Use(kSkyShader, 0,
               {{view.rotation * kRight / view.m_Projection[0][0], 0},
                {view.rotation * kUp / view.m_Projection[1][1], 0},
                {view.rotation * kForward, 0},
                {Vec3(ToVec4(m_Environment->m_Zenith)) * filter, m_Environment->m_Clouds},
                {filter, stars}});
    device.DrawFullScreen();
}

} // namespace foil::gl
