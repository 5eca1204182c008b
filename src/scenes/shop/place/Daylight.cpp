#include "scenes/shop/place/Daylight.h"

#include "scenes/shop/place/Ambience.h"
#include "scenes/shop/place/FloorPlan.h"
#include "scenes/shop/place/Street.h"
#include "shopfloor/daylight/LightManager.h"

// At every hour there is a sun or moon with shadows and some light in the lamp map, so that the same shaders serve all
// day and none has to be compiled in mid-play.
namespace foil::place
{

namespace
{

using namespace plan;
using Kind = Light::Kind;

// The sun stays over the far side of the street, so that it shines into the shop.
constexpr Vec3 kMorningSun{41, -128, 0};
constexpr Vec3 kEveningSun{19, -32, 0};
constexpr float kEveningSunlight = 0.62f;
constexpr float kNightSunlight = 0.15f;
constexpr float kMorningExposure = 1.45f;
constexpr float kNightExposure = 0.12f;
constexpr Color kNightTint = Rgb(0xE0D0F0);
constexpr Rect kOutdoors{{kFront, -30}, {30, 50}};
constexpr float kSkylight = 0.42f;
constexpr float kLampBounce = 0.3f; // with no daylight left

struct Rig
{
    Ambience& ambience;
    PostProcess& postProcess;
    Object& day;
    Object& shop;
    Object& night;
    Light& moon;
    Light& bounce;
};

Light& AddArea(Object& parent, const Rect& area, Color color, float intensity, float fade, const Rect& room)
{
    Light& light =
        parent.AddChild("Area", {area.Center().x, 1, area.Center().y}).Add<Light>(Kind::Area, color, intensity);
    light.m_Size = area.Size() + fade;
    light.m_Range = fade;
    light.m_Room = room;
    return light;
}

void AddLamp(Object& parent, Vec3 position, float intensity, float range, const Rect& room)
{
    Light& lamp = parent.AddChild("Lamp", position).Add<Light>(Kind::Lamp, kLampLight, intensity);
    lamp.m_Range = range;
    lamp.m_Room = room;
}

Object& BuildShopLights(Object& parent, Ambience& ambience)
{
    Object& group = parent.AddChild("Shoplight");
    for (int column = kFirstColumn; column < kEndColumn; ++column)
        for (int row = 0; row < kRows; ++row)
            AddLamp(group, Cell{column, row}.Center() + kUp * kDoorHeight, 0.36f, 2.7f, kBuilding);
    const Rect spill{{kFront - 1, kStartingShop.min.y}, {kFront + 2.2f, kStartingShop.max.y}};
    AddArea(group, spill, kLampLight, 0.6f, 3, kOutdoors);
    // What the lamps throw back off the walls and floor, in place of the daylight's (Ambience sets how much): with them
    // on, the shop at night is about as bright as on a morning with them off.
    ambience.m_LampBounce = AddArea(group, kBuilding, kLampLight, kLampBounce, 2.5f, kBuilding);
    ambience.m_LampBounceIntensity = kLampBounce;
    return group;
}

Rig BuildRig(Object& parent, const Scenery& scenery)
{
    Object& root = parent.AddChild("Daylight");
    Ambience& ambience = root.Add<Ambience>();
    ambience.m_NightGlass = scenery.MaterialOf(kNightGlass);
    ambience.m_Bulbs = scenery.MaterialOf(kBulbs);
    ambience.m_Environment = root.Add<Environment>();
    ambience.m_Environment->m_ShadowArea = {{kBuilding.min.x, 0, kStreetStart}, {22, 10, kStreetEnd}};
    ambience.m_Environment->m_Sky->m_Exposure = kMorningExposure;

    // Enough to find the light switch by.
    root.Add<Light>(Kind::Ambient, Rgb(0xB4C0FF), 0.17f).m_GroundColor = Rgb(0x9C98C8);

    Object& day = root.AddChild("Sunlight");
    ambience.m_Skylight = day.Add<Light>(Kind::Ambient, kWhite, kSkylight);
    ambience.m_FullSkylight = kSkylight;
    ambience.m_Skylight->m_GroundColor = Rgb(0xFFE0BC);
    ambience.m_Sun = day.AddChild("Sun", {}, Euler(kMorningSun)).Add<Light>(Kind::Sun, kWhite, 1.45f);
    ambience.m_Sun->m_Shadows = Shadows::Soft;

    Object& night = root.AddChild("Nightlight");
    Light& moon = night.AddChild("Moon", {}, Euler(40, -120, 0)).Add<Light>(Kind::Sun, Rgb(0xA8BCFF), 0.2f);
    moon.m_Shadows = Shadows::Soft;
    for (const Vec3& foot : kStreetLamps)
        AddLamp(night, foot + kUp * kLanternHeight, 0.75f, 4.6f, kOutdoors);

    Light& bounce = AddArea(root, kBuilding, Rgb(0xFFEFD8), 0.56f, 2.5f, kBuilding);
    bounce.m_Size += 1.5f;
    return {ambience, root.Add<PostProcess>(), day, BuildShopLights(root, ambience), night, moon, bounce};
}

} // namespace

void BuildDaylight(Object& parent, const Scenery& scenery, ui::Label& shopName)
{
    const Rig rig = BuildRig(parent, scenery);
    rig.shop.SetActive(false);
    rig.night.SetActive(false);

    Object& holder = parent.AddChild("LightManager");
    LightManager& clock = holder.Add<LightManager>();
    rig.ambience.m_Clock = clock;
    clock.skyboxMaterial = rig.ambience.m_Environment->m_Sky;
    clock.originalExposure = kMorningExposure;
    clock.targetExposure = kNightExposure;
    clock.targetTintColor = kNightTint;

    clock.m_Sunlight = rig.ambience.m_Sun->GetObject();
    clock.m_SunlightLerpStartPos = holder.AddChild("MorningSun", {}, Euler(kMorningSun));
    clock.m_SunlightLerpEndPos = holder.AddChild("EveningSun", {}, Euler(kEveningSun));
    clock.m_SunlightList = {rig.ambience.m_Sun, rig.ambience.m_Skylight};
    clock.m_TargetSunlightIntensityPercentList = {kEveningSunlight, kNightSunlight};
    clock.m_BlendoutSunShadow = false; // without shadows the evening sun would shine through the roof

    clock.m_SunlightGrp = rig.day;
    clock.m_ShoplightGrp = rig.shop;
    clock.m_NightlightGrp = rig.night;
    clock.m_PostProcessVolume = rig.postProcess;
    clock.m_SoftShadowLightList = {rig.moon};
    clock.m_AmbientLightList = {rig.bounce};
    clock.m_BillboardText = shopName;
    clock.m_ItemMatList = {scenery.MaterialOf(kGlass)}; // goods are lit like all else; only the glints are not
}

void BuildSunset(Object& parent, const Scenery& scenery)
{
    constexpr float kHour = 18;
    constexpr float kAlongSunPath = (kHour - 8) / 12;
    const Rig rig = BuildRig(parent, scenery);
    rig.moon.SetEnabled(false);
    rig.ambience.m_Sun->GetObject().SetRotation(Lerp(Euler(kMorningSun), Euler(kEveningSun), kAlongSunPath));
    rig.ambience.m_Sun->m_Intensity *= kEveningSunlight;
    rig.ambience.m_Skylight->m_Intensity *= kEveningSunlight / 2;
    Material& sky = *rig.ambience.m_Environment->m_Sky;
    sky.m_Exposure = Lerp(kMorningExposure, kNightExposure, kAlongSunPath);
    sky.m_Tint = Lerp(kWhite, kNightTint, kAlongSunPath);
    rig.ambience.Show(kHour, true);
}

} // namespace foil::place
