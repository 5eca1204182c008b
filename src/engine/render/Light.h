#pragma once

#include "engine/render/Listed.h"
#include "engine/render/Material.h"

#include <optional>

namespace foil
{

enum class Shadows
{
    None,
    Hard,
    Soft,
};

// Light adds up; a total of 1 shows a surface in its own colour, and more rolls off gently. A scene without any light
// is drawn in studio light.
class Light : public Listed<Light>
{
public:
    enum class Kind
    {
        // From everywhere: m_Color from above and m_GroundColor from below.
        Ambient,
        // Shines along its object's +z. The first with shadows, or else the brightest, is the sun; one more is a fill.
        Sun,
        // A round pool of light on all that is below it, m_Range in radius.
        Lamp,
        // Even light over m_Size (along the world's x and z), fading over the last m_Range: a room's bounced light.
        Area,
    };

    explicit Light(Kind kind, Color color = kWhite, float intensity = 1)
        : m_Kind(kind), m_Color(color), m_Intensity(intensity)
    {
    }

    Kind m_Kind;
    Color m_Color;
    float m_Intensity;

    Color m_GroundColor = Rgb(0xB8A08C);

    // Only the sun casts shadows.
    Shadows m_Shadows = Shadows::None;
    float m_ShadowStrength = 1;

    // Lamps and areas are painted into one map seen from above, so any number cost the same. They know nothing of
    // walls: give m_Room, in world x and z out to the middle of the walls, to keep their light indoors or outdoors.
    float m_Range = 4;
    Vec2 m_Size{0};
    std::optional<Rect> m_Room;
};

// Everything below this component's object is lit as in a studio, evenly from the viewer's upper left, in place of
// the scene's sun, lamps and shadows: for what is held up to be looked at, which must read alike at any hour. It
// follows re-parenting.
class ViewingLight : public Listed<ViewingLight>
{
public:
    static bool Holds(const Object& object)
    {
        return std::ranges::any_of(Live(),
                                   [&](const ViewingLight* root) { return object.IsWithin(root->GetObject()); });
    }
};

// The sky and the air of a scene, and where its shadows fall. The one enabled last counts.
class Environment : public Listed<Environment>
{
public:
    // Its "_Tint" and "_Exposure" multiply the colours below. Stars come out as it darkens.
    MaterialPtr m_Sky = Material::Unlit();
    Color m_Zenith = Rgb(0x4C93E0);
    Color m_Horizon = Rgb(0xD5E9F5);
    float m_Clouds = 0.8f; // their opacity

    // Things fade into the horizon's colour, fully at this distance.
    float m_HazeDistance = 160;

    // The sun casts shadows within this box. The smaller it is, the sharper they are.
    static constexpr Bounds kDefaultShadowArea{{-20, -1, -20}, {20, 10, 20}};
    Bounds m_ShadowArea = kDefaultShadowArea;
    // Contact shadows lie here, and upright surfaces darken a little towards it.
    float m_FloorHeight = 0;
};

// Glow round bright things, richer colour and darker corners, while one of these is live.
class PostProcess : public Listed<PostProcess>
{
public:
    float m_Bloom = 0.3f;
    float m_Saturation = 1.08f;
    float m_Vignette = 0.2f;
};

// A soft dark patch on the floor below its object, which fades as the object is lifted. All of them are one draw.
class ContactShadow : public Listed<ContactShadow>
{
public:
    // The footprint along the object's x and z; the patch fades out over `softness` metres round its edge.
    explicit ContactShadow(Vec2 size, float softness = 0.2f, float strength = 0.45f)
        : m_Size(size), m_Softness(softness), m_Strength(strength)
    {
    }

    Vec2 m_Size;
    float m_Softness;
    float m_Strength;
    Vec3 m_Center{0};        // of the footprint, in the object's space
    bool m_IsOnFloor = true; // false: at the footprint's own height, for what stands on a counter
};

} // namespace foil
