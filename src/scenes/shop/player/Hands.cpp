#include "scenes/shop/player/Hands.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "scenes/kit/Theme.h"

// Poses are from the eye, for a view of 40 degrees. Nothing held may cover the crosshair or the hints on the right.
namespace foil
{

namespace
{

// The open binder is laid out to fill a wide screen. On a narrower one it is held farther off, so that both its
// leaves stay in view.
class HeldInViewWidth : public Component
{
public:
    explicit HeldInViewWidth(Vec3 place) : m_Place(place) {}

private:
    // The window may be resized at any moment; nothing is done until it is.
    void OnFrame() override
    {
        constexpr float kWidestAspect = 16.0f / 9;
        const Int2 screen = Application::ScreenSize();
        if (std::exchange(m_Screen, screen) == screen)
            return;
        const float narrowing =
            std::max(1.0f, kWidestAspect * static_cast<float>(screen.y) / static_cast<float>(std::max(1, screen.x)));
        GetObject().SetLocalPosition({m_Place.x, m_Place.y, m_Place.z * narrowing});
    }

    Vec3 m_Place;
    Int2 m_Screen{0};
};

constexpr int kPlaces = InteractionPlayerController::kHandPlaces;

// A fan whose first place is nearest and furthest to the right.
RefList<Object> BuildFan(Object& pivot, float radius, float degreesApart, float depthApart)
{
    RefList<Object> places;
    for (int i = 0; i < kPlaces; ++i)
    {
        const float step = static_cast<float>(i);
        const Quat roll = Euler(0, 0, degreesApart * step);
        places.push_back(pivot.AddChild("Place", roll * kUp * radius + kForward * (depthApart * step), roll));
    }
    return places;
}

ParticleEffect SprayCloud()
{
    return {.rate = 90,
            .spread = 12,
            .speed = {2, 3.2f},
            .drag = 1.6f,
            .life = {0.5f, 0.9f},
            .size = {0.04f, 0.08f},
            .growth = 7,
            .colors = {Rgb(0xFFFFFF, 0.4f), Rgb(0xBDF3EC, 0.4f)}};
}

ParticleEffect SaleSparkles()
{
    return {.burst = 40,
            .area = Vec3(0.35f),
            .spread = 180,
            .speed = {0.3f, 0.9f},
            .acceleration = -kUp,
            .life = {0.6f, 1.1f},
            .size = {0.05f, 0.11f},
            .spin = 200,
            .colors = {kit::kGold, kWhite}};
}

// The box comes to the middle and shakes, its packs rise out of it one by one, and it drops away.
void BuildCardBoxOpening(InteractionPlayerController& player, Object& hands)
{
    Object& stage = hands.AddChild("CardBoxOpening", {0, -0.22f, 0.85f}, Euler(-12, 0, 0));
    player.m_OpenCardBoxMesh = stage.AddChild("CardBox").Add<MeshRenderer>();
    Clip opening("Open");
    opening.Position("CardBox", {{0, {0.12f, -0.05f, 0}}, {0.2f, {}}, {0.9f, {}}, {1.3f, {0, -0.45f, 0}, Ease::In}})
        .Rotation("CardBox", {{0.2f, {}}, {0.27f, {0, 0, 6}}, {0.36f, {0, 0, -6}}, {0.45f, {}}})
        .Lasting(1.6f);
    for (int i = 0; i < kPlaces; ++i)
    {
        const std::string name = fmt::format("Pack{}", i);
        const float side = (kPlaces - 1) / 2.0f - static_cast<float>(i);
        const float start = 0.4f + 0.04f * static_cast<float>(i);
        const Vec3 inside{0, 0.01f, -0.004f * side};
        const Vec3 risen{0.05f * side, 0.2f - 0.003f * side * side, -0.012f * side};
        Object& slot = stage.AddChild(name, inside);
        player.m_OpenCardBoxSpawnCardPackPosList.push_back(slot.AddChild("Place"));
        opening.Position(name, {{start, inside}, {start + 0.35f, risen, Ease::Overshoot}})
            .Rotation(name, {{start, {}}, {start + 0.35f, {0, 0, -6 * side}}})
            .Scale(name, {{start, 0.01f}, {start + 0.15f, 1}});
    }
    player.m_OpenCardBoxInnerMesh = stage.Add<ClipPlayer>(std::vector<ClipPtr>{opening});
}

} // namespace

Object& BuildHands(InteractionPlayerController& player, Object& view)
{
    Object& hands = view.AddChild("Hands");
    hands.Add<Foreground>();

    // A box is tipped towards the eye, which shows what is in it and sends it upward when thrown.
    player.m_HoldItemPos = hands.AddChild("HoldBox", {0, -0.45f, 1.1f}, Euler(-14, 0, 0));
    player.m_HoldBigItemPos = hands.AddChild("HoldBigBox", {0, -0.62f, 1.4f}, Euler(-8, 0, 0));
    player.m_HoldDeodorantPos = hands.AddChild("HoldSpray", {0.12f, -0.27f, 0.7f}, Euler(8, 0, 6));
    constexpr Vec3 kAlbum{0, -0.015f, 0.78f};
    player.m_HoldCardAlbumPos = hands.AddChild("HoldAlbum", kAlbum);
    player.m_HoldCardAlbumPos->Add<HeldInViewWidth>(kAlbum);
    // Cards are held up to be looked at, and lit for it whatever the hour; boxes and packs are in the shop's light.
    player.m_HoldCardCloseUpPos = hands.AddChild("CloseUpCard", {0, 0.005f, 0.3f});
    player.m_HoldCardCloseUpPos->Add<ViewingLight>();
    player.m_HoldCardPackPosList =
        BuildFan(hands.AddChild("HoldItems", {0.06f, -0.58f, 0.8f}, Euler(0, 0, -14)), 0.32f, 5, 0.016f);
    player.m_HoldCardGrpRotation = hands.AddChild("HoldCards", {0.06f, -0.3f, 0.5f});
    player.m_HoldCardGrpRotation->Add<ViewingLight>();
    player.m_HoldCardPosList = BuildFan(*player.m_HoldCardGrpRotation, 0.18f, -30.0f / (kPlaces - 1), 0.002f);
    BuildCardBoxOpening(player, hands);

    // These are in the world, where walls hide them.
    player.m_DeodorantSprayVFX =
        view.AddChild("SprayCloud", {0.1f, -0.08f, 0.62f}, Euler(0, -5, 0)).Add<ParticleSystem>(SprayCloud());
    player.m_SellShelfVFX =
        view.AddChild("SaleSparkles", {0, -0.15f, 1})
            .Add<ParticleSystem>(SaleSparkles(), Material::Additive(kWhite, ParticleSystem::Sparkle()));
    return hands;
}

} // namespace foil
