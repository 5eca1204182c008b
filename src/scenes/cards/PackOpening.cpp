#include "scenes/cards/PackOpening.h"

#include "cards/opening/CardOpeningSequence.h"
#include "cards/opening/CardOpeningSequenceUI.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "scenes/cards/Card3d.h"
#include "scenes/kit/Kit.h"
#include "shopfloor/player/CameraFOVControl.h"
#include "shopfloor/player/InteractionPlayerController.h"

// The stage hangs from the hands, at a view of 40 degrees: everything on it is drawn over the darkened world, in a
// viewing light of its own, so that the cards read alike at any hour.
// The pack stands in front of the stack of cards, which waits inside it with the backs to the player.
namespace foil
{

namespace
{

constexpr int kCards = CardOpeningSequence::kCardsPerPack;
constexpr Vec3 kStage{0, -0.005f, 0.45f};
constexpr float kCardScale = 1.75f;    // in the stack: nearly half the view high
constexpr float kSpreadScale = 0.6f;   // of that, in the last spread
constexpr float kCardsApart = 0.0015f; // in depth
constexpr Vec2 kPackSize{0.092f, 0.164f};
constexpr float kPackBelow = 0.088f; // its bottom, under the middle of the view
constexpr Color kCrimp = Rgb(0xD8DEE8);
constexpr float kMarkerFromTop = 112; // UI units: between the top of the screen and the card on show

// The torn strip of the pack's top edge, with its crimped teeth.
MeshPtr CrimpMesh()
{
    constexpr int kTeeth = 12;
    MeshBuilder crimp;
    crimp.Paint(kCrimp).Gloss(0.9f).Box({0, 0, 0}, {kPackSize.x + 0.002f, 0.013f, 0.009f}, 0.002f);
    crimp.Paint(kCrimp.Scaled(0.8f));
    for (int i = 0; i < kTeeth; ++i)
        crimp.Box({-kPackSize.x / 2 + 0.004f + 0.0078f * static_cast<float>(i), 0.007f, 0}, {0.004f, 0.003f, 0.01f});
    return crimp.Build();
}

// The pack shakes under the fingers, its top tears off at 0.3, and the rest drops out of view.
ClipPtr PackOpenClip()
{
    const float top = kPackSize.y;
    Clip clip("PackOpenAnim", Ease::Linear);
    clip.Rotation("Pack", {{0, {}},
                           {0.06f, {0, 0, 2}},
                           {0.12f, {0, 0, -2}},
                           {0.18f, {0, 0, 3}},
                           {0.24f, {0, 0, -3}},
                           {0.3f, {}},
                           {0.5f, {-8, 0, 0}},
                           {1, {-8, 0, 0}}})
        .Position("Pack", {{0, {}}, {0.3f, {}}, {0.42f, {0, 0.01f, 0}}, {1, {0, -0.36f, 0}, Ease::In}})
        .Position("Pack/Crimp", {{0, {0, top - 0.006f, 0}},
                                 {0.28f, {0.004f, top - 0.002f, -0.002f}},
                                 {0.36f, {0.05f, top + 0.03f, -0.02f}, Ease::Out},
                                 {0.6f, {0.2f, top + 0.09f, -0.04f}}})
        .Rotation("Pack/Crimp", {{0, {}}, {0.28f, {0, 0, -4}}, {0.36f, {20, 10, -40}}, {0.6f, {40, 30, -110}}})
        .Active("Pack/Crimp", {{0, true}, {0.6f, false}})
        .Lasting(1);
    return clip;
}

// The stack waits inside the pack, small enough to hide behind it, and turns to the player once the pack is gone.
std::vector<ClipPtr> StackClips()
{
    const Vec3 inPack{0, -0.012f, 0};
    constexpr float kInPackScale = 0.74f;
    return {
        Clip("CardOpenSeq0_Idle")
            .Position("", {{0, inPack}})
            .Rotation("", {{0, {0, 180, 0}}})
            .Scale("", {{0, kInPackScale}}),
        Clip("CardOpenSeq1_RotateToFront")
            .Position("", {{0, inPack}, {0.22f, {0, 0.01f, -0.035f}, Ease::Out}, {0.45f, {}}})
            .Rotation("", {{0, {0, 180, 0}}, {0.08f, {0, 180, 0}}, {0.45f, {0, 360, 0}}})
            .Scale("", {{0, kInPackScale}, {0.45f, 1, Ease::Overshoot}}),
    };
}

std::vector<ClipPtr> CardClips()
{
    return {
        Clip("OpenCardSlideExit", Ease::In)
            .Position("", {{0, {}}, {0.4f, {0.2f, 0.05f, -0.02f}}})
            .Rotation("", {{0, {}}, {0.4f, {0, 0, -28}}}),
        Clip("OpenCardNewCard")
            .Scale("Card", {{0, 1}, {0.25f, 1.12f, Ease::Overshoot}, {0.6f, 1.06f}})
            .Rotation("Card", {{0, {}}, {0.12f, {0, 0, -4}}, {0.26f, {0, 0, 3}}, {0.4f, {}}}),
        Clip("OpenCardFinalReveal").Scale("Card", {{0, kSpreadScale * 0.5f}, {0.3f, kSpreadScale, Ease::Overshoot}}),
        Clip("OpenCardDefaultPos").Position("Card", {{0, {}}}).Rotation("Card", {{0, {}}}).Scale("Card", {{0, 1}}),
    };
}

ParticleEffect TearBurst()
{
    return {.burst = 60,
            .area = {kPackSize.x, 0.01f, 0.01f},
            .spread = 70,
            .speed = {0.15f, 0.45f},
            .acceleration = -kUp * 0.3f,
            .life = {0.5f, 1.0f},
            .size = {0.004f, 0.01f},
            .spin = 240,
            .colors = {kit::kGold, kWhite, Rgb(0x9CE8FF)}};
}

// Four cards above and three below, as large as the view allows with the total above them.
std::vector<Vec3> SpreadPlaces()
{
    constexpr float kApart = 0.068f;
    std::vector<Vec3> places;
    for (int i = 0; i < 4; ++i)
        places.push_back({kApart * (static_cast<float>(i) - 1.5f), 0.037f, 0});
    for (int i = 0; i < 3; ++i)
        places.push_back({kApart * static_cast<float>(i - 1), -0.069f, 0});
    return places;
}

void BuildPack(CardOpeningSequence& opening, Object& stage)
{
    Object& holder = stage.AddChild("PackHolder", {0, -kPackBelow, -0.02f});
    opening.m_StartLerpTransform = holder.AddChild("PackStart", {0.16f, -0.2f, 0.1f}, Euler(25, -10, -16));
    opening.m_StartLerpTransform->SetLocalScale(Vec3(0.6f));
    Object& pack = holder.AddChild("Pack");
    opening.m_CardPackMesh = pack.Add<MeshRenderer>();
    pack.AddChild("Crimp", {0, kPackSize.y - 0.006f, 0}).Add<MeshRenderer>(CrimpMesh(), Material::Lit());
    opening.m_CardPackAnimator = holder.Add<ClipPlayer>(std::vector<ClipPtr>{PackOpenClip()});
    opening.m_OpenPackVFX =
        holder.AddChild("TearBurst", {0, kPackSize.y, -0.01f})
            .Add<ParticleSystem>(TearBurst(), Material::Additive(kWhite, ParticleSystem::Sparkle()));
}

void BuildCards(CardOpeningSequence& opening, Object& stage)
{
    Object& stack = stage.AddChild("Stack", {0, 0, 0.012f});
    opening.m_CardOpeningRotateToFrontAnim = stack.Add<ClipPlayer>(StackClips());
    for (int i = 0; i < kCards; ++i)
    {
        Object& slot = stack.AddChild(fmt::format("Slot{}", i), {0, 0, kCardsApart * static_cast<float>(i)});
        slot.SetLocalScale(Vec3(kCardScale));
        Object& anim = slot.AddChild("Anim");
        opening.m_CardAnimList.push_back(anim.Add<ClipPlayer>(CardClips()));
        Card3dUIGroup& card = BuildCard3d(anim.AddChild("Card"));
        card.m_IgnoreCulling = true;
        opening.m_Card3dUIList.push_back(card);
    }
    Object& spread = stage.AddChild("Spread", {0, 0, 0.012f});
    for (const Vec3 place : SpreadPlaces())
        opening.m_ShowAllCardPosList.push_back(spread.AddChild("Place", place));
}

// A soft rainbow halo behind the spread, for a pack with a foil card in it.
Object& BuildRainbow(Object& stage)
{
    Object& glow = stage.AddChild("Rainbow", {0, -0.016f, 0.04f});
    const ui::Node sheet = glow.Add<ui::Canvas>(Vec2(640, 416), 0.5f);
    sheet.Add<ui::Image>(Texture::Load("cards/marks/Rainbow"), ui::Scaling::Stretch);
    return glow;
}

// A plate pinned to one edge of the screen, with a caption over a large value. The group is the whole screen.
ui::Label& ValuePlate(ui::Node group, Vec2 edge, std::string_view caption, float fontSize)
{
    group->Fill();
    const ui::Node plate = kit::Pin(kit::Plate(group, ui::Flow::Column), edge);
    kit::CenteredText(plate, caption, kit::Type::Light).SetFontSize(fontSize * 0.45f);
    ui::Label& value = kit::CenteredText(plate, {}, kit::Type::Banner).SetFontSize(fontSize).SetWraps(false);
    value.SetColor(kit::kGold);
    return value;
}

void BuildValues(CardOpeningSequence& opening, Object& interface, Object& stage)
{
    const ui::Node canvas = kit::ScreenCanvas(interface, "PackValues", kit::kHudOrder + 1);
    auto& values = canvas.Add<CardOpeningSequenceUI>();
    const ui::Node screen = canvas.AddChild("Values");
    screen->Fill();
    values.m_ScreenGrp = screen;

    const ui::Node single = screen.AddChild("CardValue");
    values.m_CardValueText = ValuePlate(single, ui::kBottom, "Card Value", 44);
    values.m_CardValueTextGrp = single;
    const ui::Node total = screen.AddChild("TotalValue");
    values.m_TotalCardValueText = ValuePlate(total, ui::kTop, "Pack Value", 48);
    values.m_TotalCardValueTextGrp = total;
    values.m_FoilRainbowGlowingBG = BuildRainbow(stage);
    screen.GetObject().SetActive(false);
    opening.m_CardOpeningSequenceUI = values;
}

void BuildMarkers(CardOpeningSequence& opening, Object& interface)
{
    const ui::Node canvas = kit::ScreenCanvas(interface, "PackOpeningUI", kit::kHudOrder + 1);
    const ui::Node group = canvas.AddChild("Opening");
    group->Fill();
    opening.m_CardOpeningUIGroup = group;
    // Just above the card on show.
    const auto marker = [&](std::string name, std::string_view key, Color color, Icon icon) -> Object& {
        const ui::Node row = kit::Pin(kit::Plate(group), ui::kTop, kMarkerFromTop);
        row.GetObject().SetName(std::move(name));
        kit::Symbol(row, icon, color, 34);
        kit::Text(row, key, kit::Type::Banner).SetFontSize(34).SetWraps(false).SetColor(color);
        return row.GetObject();
    };
    opening.m_NewCardIcon = marker("NewCard", "New Card!", kit::kGold, Icon::Star);
    opening.m_HighValueCardIcon = marker("HighValue", "High Value!", Rgb(0x7AF0C8), Icon::Diamond);

    ui::Button& done = kit::Button(canvas, "Done", {opening, &CardOpeningSequence::OnPressFinishGetCard},
                                   kit::Style::Reward, Icon::Check);
    kit::Pin(done, ui::kBottom); // where the card value stood, clear of the touch buttons
    opening.m_FinishButton = done.GetObject();
}

} // namespace

void BuildPackOpening(InteractionPlayerController& player)
{
    const Object::Wiring wiring;
    Object& stage = player.m_CameraFOVController->m_PosLocScalerGrp->AddChild("PackOpening", kStage);
    stage.Add<ViewingLight>();
    auto& opening = stage.Add<CardOpeningSequence>();
    BuildPack(opening, stage);
    BuildCards(opening, stage);
    Object& interface = Object::Create("PackOpeningInterface");
    BuildValues(opening, interface, stage);
    BuildMarkers(opening, interface);
}

} // namespace foil
