#include "cards/world/InteractableCard3d.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/nav/NavBox.h"
#include "scenes/shop/furniture/Furniture.h"
#include "scenes/shop/furniture/FurnitureKit.h"
#include "shopfloor/workbench/InteractableWorkbench.h"

// The workbench: a sturdy table with a cutting mat and a rack of tools, where spare cards are packed into bulk boxes.
// The finished boxes wait on its lower shelf.
namespace foil::furniture
{

namespace
{

constexpr Vec3 kSize{1.5f, 0.92f, 0.75f};
constexpr float kTop = kSize.y;
constexpr float kLowerShelf = 0.2f;
constexpr int kSlots = 4;
constexpr int kPackedCards = InteractableWorkbench::kPackingCards;
constexpr float kStandAside = 0.2f; // of the packing scene, which lies left of the middle

MeshPtr BuildModel()
{
    constexpr Color kMat = Rgb(0x3F8C6B);
    MeshBuilder model;
    model.Gloss(0.2f);
    // Legs and rails.
    model.Gradient(kWalnut.Scaled(0.8f), kWalnut);
    for (const float x : {-kSize.x / 2 + 0.05f, kSize.x / 2 - 0.05f})
        for (const float z : {-kSize.z / 2 + 0.05f, kSize.z / 2 - 0.05f})
            model.Box({x, (kTop - 0.06f) / 2, z}, {0.07f, kTop - 0.06f, 0.07f}, 0.01f);
    model.Paint(kWalnut).Box({0, kLowerShelf - 0.015f, 0}, {kSize.x - 0.06f, 0.03f, kSize.z - 0.06f}, 0.006f);
    model.Box({0, kTop - 0.1f, kSize.z / 2 - 0.05f}, {kSize.x - 0.1f, 0.08f, 0.03f});
    // The thick top, a cutting mat with a grid, and a back board of tools.
    model.Paint(kLightOak).Gradient(kOak, kLightOak).Box({0, kTop - 0.03f, 0}, {kSize.x, 0.06f, kSize.z}, 0.012f);
    model.Paint(kMat).Gloss(0.1f).Box({-0.15f, kTop + 0.003f, -0.04f}, {0.8f, 0.006f, 0.5f}, 0.002f);
    model.Paint(kMat.Scaled(1.3f));
    for (int line = -3; line <= 3; ++line)
        model.Box({-0.15f + 0.1f * static_cast<float>(line), kTop + 0.0065f, -0.04f}, {0.004f, 0.001f, 0.48f});
    model.Paint(kOak).Box({0, kTop + 0.3f, kSize.z / 2 - 0.02f}, {kSize.x - 0.1f, 0.6f, 0.03f}, 0.008f);
    // Tools on the board: a tape roll, scissors, a ruler, a stamp.
    model.Paint(kCoral).Gloss(0.5f).Cylinder({-0.55f, kTop + 0.42f, kSize.z / 2 - 0.06f},
                                             {-0.55f, kTop + 0.42f, kSize.z / 2 - 0.1f}, 0.06f);
    model.Paint(kIron).Gloss(0.7f).At({-0.25f, kTop + 0.35f, kSize.z / 2 - 0.045f}, Euler(0, 0, 30), [&] {
        model.Box({}, {0.02f, 0.22f, 0.008f});
    });
    model.At({-0.2f, kTop + 0.35f, kSize.z / 2 - 0.045f}, Euler(0, 0, -30), [&] {
        model.Box({}, {0.02f, 0.22f, 0.008f});
    });
    model.Paint(kBrass).Box({0.2f, kTop + 0.45f, kSize.z / 2 - 0.045f}, {0.5f, 0.04f, 0.01f});
    model.Paint(kPlum).Box({0.55f, kTop + 0.3f, kSize.z / 2 - 0.07f}, {0.07f, 0.1f, 0.07f}, 0.01f);
    // A lamp over the mat.
    model.Paint(kIron).Tube({{0.45f, kTop + 0.6f, kSize.z / 2 - 0.05f}, {0.3f, kTop + 0.68f, 0.1f}}, 0.012f);
    model.Paint(kTeal).Cone({0.3f, kTop + 0.7f, 0.08f}, {0.25f, kTop + 0.58f, 0.02f}, 0.03f, 0.09f);
    model.Paint(Rgb(0xFFF1C7)).Glow(0.8f).Sphere({0.26f, kTop + 0.59f, 0.03f}, 0.035f);
    return model.Build();
}

// A card, which the packing scene sends into the box; it wears a face from the pool of 3D cards.
ClipPtr CardIntoBox(int order)
{
    const float lean = -8.0f + 2.0f * static_cast<float>(order);
    return Clip("EnterBox")
        .Position("Card", {{0, {0.25f, 0.25f, -0.15f}}, {0.25f, {0.05f, 0.2f, 0}, Ease::Out}, {0.5f, {0, 0.04f, 0}}})
        .Rotation("Card", {{0, {60, 20, lean}}, {0.5f, {0, 0, 0}}})
        .Scale("Card", {{0.45f, 1}, {0.5f, 0.001f}});
}

void AddPackingScene(InteractableWorkbench& bench, Object& root)
{
    Object& scene = root.AddChild("PackingScene", {-0.15f, kTop, -0.05f});
    Object& box = scene.AddChild("BulkBox");
    bench.m_JankBoxSkinMesh = box.AddChild("Model").Add<MeshRenderer>();
    bench.m_JankBoxAnim = box.Add<ClipPlayer>(
        std::vector<ClipPtr>{Clip("Settle").Scale("Model", {{0, 0.2f}, {0.3f, 1, Ease::Overshoot}})},
        ClipPlayer::Start::OnEnable);
    box.SetActive(false);

    for (int card = 0; card < kPackedCards; ++card)
    {
        Object& flight = scene.AddChild("CardFlight");
        bench.m_InteractableCard3dList.emplace_back(flight.AddChild("Card").Add<InteractableCard3d>());
        bench.m_CardEnterBoxAnimList.emplace_back(
            flight.Add<ClipPlayer>(std::vector<ClipPtr>{CardIntoBox(card)}, ClipPlayer::Start::OnEnable));
        flight.SetActive(false);
    }
}

} // namespace

void AddWorkbench(Catalogue& catalogue)
{
    const MeshPtr model = BuildModel();
    const auto build = [model](Object& root) -> InteractableObject& {
        auto& bench = root.Add<InteractableWorkbench>();
        bench.m_ObjectType = EObjectType::Workbench;
        FitPiece(bench, model, kSize);
        bench.m_GameActionInputDisplayList = {EGameAction::Interact, EGameAction::StartMoveObject};

        // The player stands in front, looking down at the mat from a little to its right, so that the packing shows
        // beside the screen's panel.
        const Vec3 stand{kStandAside, 0, -kSize.z / 2 - 0.45f};
        bench.m_LockPlayerPos = root.AddChild("PlayerStand", stand);
        bench.m_PlayerLookRot = root.AddChild("PlayerLook", stand + kUp * 1.6f, Euler(45, 0, 0));
        bench.m_SpawnItemPos = root.AddChild("FinishedBox", {-0.15f, kTop + 0.1f, -0.05f});
        Object& manned = root.AddChild("MannedCutOut", stand);
        manned.Add<NavBox>(NavBox::Kind::CutOut, Vec3(0.6f, 1.8f, 0.6f), kUp * 0.9f);
        manned.SetActive(false);
        bench.m_NavMeshCutWhenManned = manned;

        // Finished boxes stand side by side on the lower shelf.
        for (int slot = 0; slot < kSlots; ++slot)
        {
            const float x = -kSize.x / 2 + 0.22f + 0.35f * static_cast<float>(slot);
            bench.m_PosList.emplace_back(root.AddChild("BoxSlot", {x, kLowerShelf, 0}));
        }
        AddPackingScene(bench, root);
        return bench;
    };
    catalogue.Add(EObjectType::Workbench, "Workbench", model, build);
}

} // namespace foil::furniture
