/*
 * Turns a small table of designs into spawnable cleansers, and builds the status panel and floor
 * ring that go with them. Each design becomes an inventory row holding a build function, which
 * sets up the component, its can slots and its spray whenever a piece is spawned. The status
 * display is built separately and has room for the largest design's cans, so the two halves share
 * the can limit.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "scenes/kit/Kit.h"
#include "scenes/shop/furniture/Furniture.h"
#include "scenes/shop/furniture/FurnitureKit.h"
#include "shopfloor/cleanser/AutoCleanserStatusUI.h"
#include "shopfloor/cleanser/InteractableAutoCleanser.h"

// The auto-cleansers: a pedestal with a glass dome of deodorant cans and a nozzle on top, in three sizes.
namespace foil::furniture
{

namespace
{

using Method = InteractableAutoCleanser::DispenseMethod;

// Also the number of can columns on the status panel, so a design with more cans than this would
// have slots without a bar.
constexpr int kMostCans = 6;
// Where the pedestal ends and the cans stand, measured from the floor; the glass reaches from here
// to 0.35 above.
constexpr float kDomeHeight = 0.82f;

struct CleanserDesign
{
    EObjectType type;
    const char* name;
    int cans;
    int potency;
    Method method;
    float range;
    float cooldown;
    Color body;
};

// Each larger size holds more cans, is more potent, reaches further and waits less between sprays.
// The smallest sprays by the timer, the other two at a smelly customer.
constexpr CleanserDesign kDesigns[] = {
    {EObjectType::AutoCleanser1, "Scent Mister", 2, 5, Method::OnTimer, 2.5f, 4, kTeal},
    {EObjectType::AutoCleanser2, "Scent Mister Plus", 4, 8, Method::AtSmellyCustomer, 3.5f, 3, kPlum},
    {EObjectType::AutoCleanser3, "Scent Mister Max", kMostCans, 12, Method::AtSmellyCustomer, 5, 2, kCoral},
};

// The body widens with its cans: 0.20 for two, 0.24 for four and 0.28 for six.
float RadiusOf(const CleanserDesign& design)
{
    return 0.16f + 0.02f * static_cast<float>(design.cans);
}

// The width takes in the pedestal's foot, which stands out 0.05 beyond the radius on each side:
// six cans give 2 * 0.28 + 0.1 = 0.66. The height is 1.27 for every design.
Vec3 SizeOf(const CleanserDesign& design)
{
    const float width = 2 * RadiusOf(design) + 0.1f;
    return {width, kDomeHeight + 0.45f, width};
}

MeshPtr BuildModel(const CleanserDesign& design)
{
    const float radius = RadiusOf(design);
    const float top = kDomeHeight + 0.35f;
    MeshBuilder model;
    model.Sides(20).Gloss(0.4f);
    // A stepped pedestal.
    model.Gradient(design.body.Scaled(0.75f), design.body)
        .Lathe({}, {{radius + 0.05f, 0},
                    {radius + 0.05f, 0.05f},
                    {radius, 0.08f},
                    {radius * 0.7f, 0.15f},
                    {radius * 0.7f, kDomeHeight - 0.1f},
                    {radius, kDomeHeight - 0.04f},
                    {radius, kDomeHeight}});
    model.Paint(kBrass).Gloss(0.7f).Ring({0, kDomeHeight, 0}, radius, 0.02f);
    model.Ring({0, 0.08f, 0}, radius + 0.01f, 0.015f);
    // The glass sleeve round the cans, a lid and the nozzle.
    model.Paint(Rgb(0xCFEFF0)).Gloss(0.9f);
    // The posts stand at 45, 135, 225 and 315 degrees, which leaves the front, towards -z, open
    // below the nozzle.
    for (int post = 0; post < 4; ++post)
        model.At({}, Euler(0, 45.0f + 90.0f * static_cast<float>(post), 0), [&] {
            model.Cylinder({0, kDomeHeight, radius - 0.01f}, {0, top, radius - 0.01f}, 0.012f);
        });
    model.Paint(design.body)
        .Gloss(0.4f)
        .Lathe({0, top, 0}, {{radius + 0.02f, 0}, {radius, 0.06f}, {0.06f, 0.12f}, {0.05f, 0.2f}});
    model.Paint(kIron).Cylinder({0, top + 0.18f, 0}, {0, top + 0.18f, -0.09f}, 0.02f);
    // A little screen that glows.
    model.Paint(Rgb(0x8CF2C8)).Glow(0.7f).At({0, kDomeHeight * 0.6f, -radius * 0.7f - 0.005f}, kNoRotation, [&] {
        model.Quad({}, {0.12f, 0.07f});
    });
    return model.Build();
}

// The mesh is built once here and shared by every piece spawned from the row. The build function
// captures the design and the mesh by value, so it does not depend on this call's locals.
ObjectData CleanserRow(const CleanserDesign& design)
{
    const MeshPtr model = BuildModel(design);
    const auto build = [design, model](Object& root) -> InteractableObject& {
        const Vec3 size = SizeOf(design);
        auto& cleanser = root.Add<InteractableAutoCleanser>();
        cleanser.m_ObjectType = design.type;
        cleanser.m_Potency = design.potency;
        cleanser.m_DispenseMethod = design.method;
        cleanser.m_CleanserRange = design.range;
        cleanser.m_CooldownTime = design.cooldown;
        // Comes to 1.72 for all three designs, since their height does not vary with the cans.
        cleanser.m_UIPosYOffset = size.y + 0.45f;
        FitPiece(cleanser, model, size);
        cleanser.m_GameActionInputDisplayList = {EGameAction::StartMoveObject};

        // The cans stand in a ring inside the glass.
        const float ring = design.cans > 1 ? RadiusOf(design) * 0.55f : 0;
        for (int can = 0; can < design.cans; ++can)
        {
            // Two cans stand at 0 and 180 degrees, 0.11 from the middle; six stand 60 degrees
            // apart, 0.154 out. The same turn places a slot and faces it outwards.
            const Quat turn = Euler(0, 360.0f * static_cast<float>(can) / static_cast<float>(design.cans), 0);
            cleanser.m_PosList.emplace_back(root.AddChild("CanSlot", turn * Vec3(0, kDomeHeight, ring), turn));
        }
        const ParticleEffect mist{.rate = 120,
                                  .duration = 0.5f,
                                  .spread = 70,
                                  .speed = {1.2f, 2.2f},
                                  .drag = 1.4f,
                                  .life = {0.6f, 1.2f},
                                  .size = {0.05f, 0.09f},
                                  .growth = 6,
                                  .colors = {Rgb(0xFFFFFF, 0.35f), Rgb(0xC9F4EE, 0.35f), Rgb(0xF3D9FF, 0.3f)}};
        cleanser.m_DeodorantSprayVFX =
            root.AddChild("Mist", {0, size.y - 0.05f, -0.1f}, Euler(-20, 0, 0)).Add<ParticleSystem>(mist);
        return cleanser;
    };
    return {design.name, design.type, {std::string(design.name), build}};
}

} // namespace

// Appends in table order and leaves the rows already in the list alone.
void AddCleanserTemplates(std::vector<ObjectData>& rows)
{
    for (const CleanserDesign& design : kDesigns)
        rows.push_back(CleanserRow(design));
}

void BuildCleanserStatus(Object& root)
{
    constexpr Vec2 kPanelSize{360, 210};
    // The panel's width in the world: 360 canvas units over 0.6 m make 600 units to the metre.
    constexpr float kPanelMetres = 0.6f;
    AutoCleanserStatusUI& status = root.Add<AutoCleanserStatusUI>();

    // The panel faces the camera, and so is read along its +z.
    Object& screen = root.AddChild("Screen");
    status.m_ScreenGrp = screen;
    const ui::Node canvas = screen.Add<ui::Canvas>(kPanelSize, kPanelMetres);
    const ui::Node plate = kit::Plate(canvas, ui::Flow::Column);
    plate->Fill();
    // All three state labels are made here and none is hidden, so choosing which to show is left
    // to the status component.
    const ui::Node states = kit::Row(plate, kit::kSmallGap, ui::Align::Center);
    status.m_TurnOnText = kit::Text(states, "Spraying", kit::Type::Light).GetObject();
    status.m_TurnOffText = kit::Text(states, "Switched off", kit::Type::Light).GetObject();
    status.m_NeedRefillText = kit::Text(states, "Needs deodorant", kit::Type::Light).GetObject();
    status.m_TimerFillBar = kit::ProgressBar(plate, kit::kGold);

    const ui::Node cans = kit::Row(plate, kit::kSmallGap, ui::Align::Center);
    // The three lists grow together, so one index means the same can in each: its column, its fill
    // bar and its cross for an empty slot.
    for (int can = 0; can < kMostCans; ++can)
    {
        const ui::Node slot = kit::Column(cans, 2);
        slot.GetObject().SetName("Can");
        status.m_FillBarGrpList.emplace_back(slot.GetObject());
        status.m_FillBarList.emplace_back(kit::ProgressBar(slot, kit::kGood));
        status.m_BarNoItemList.emplace_back(kit::Symbol(slot, Icon::Close, kit::kBad).GetObject());
    }

    // A disc on the floor of radius 1, scaled to the reach.
    Object& range = root.AddChild("Range");
    // The group and the ring inside it are handed over separately. The ring lies 1 cm up so that
    // it does not flicker against the floor, and its radius of 1 lets the scale equal the range,
    // such as 2.5 for the smallest design.
    status.m_RangeGrp = range;
    Object& disc = range.AddChild("Disc", kUp * 0.01f);
    disc.Add<MeshRenderer>(MeshBuilder().Sides(48).Ring({}, 1, 0.03f).Build(),
                           Material::Transparent(kTeal.WithAlpha(0.7f)));
    status.m_RangeImage = disc;
}

} // namespace foil::furniture
