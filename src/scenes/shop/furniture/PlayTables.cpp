#include "cards/play/CardGameProps.h"
#include "cards/play/InteractablePlayTable.h"
#include "engine/physics/Collider.h"
#include "engine/render/Texture.h"
#include "scenes/cards/Card3d.h"
#include "scenes/cards/PlayCards.h"
#include "scenes/shop/furniture/Furniture.h"
#include "scenes/shop/furniture/FurnitureKit.h"
#include "shopfloor/Layers.h"

// The play table: a felt-topped card table with a stool on each long side. While a game runs each player's side has
// a play mat with a deck, a row of cards face down and one creature face up.
namespace foil::furniture
{

namespace
{

constexpr Vec3 kTable{1.2f, 0.76f, 0.8f};
constexpr float kStoolZ = 0.72f;
constexpr float kStoolRadius = 0.17f;
constexpr float kStoolHeight = 0.46f;
constexpr Vec3 kSize{1.3f, kTable.y, 2 * (kStoolZ + kStoolRadius + 0.02f)};
constexpr float kStandBehind = 0.45f; // from the stool, where a customer waits to sit
constexpr Vec2 kStandBeside{0.5f, 0.32f};
constexpr Color kFelt = Rgb(0x2E6B4F);
constexpr float kTop = kTable.y;
// The far look, without the brass, the counter, the dice and the stools' rings, from across a room.
constexpr float kFarBelow = 0.3f;

// Seat 0 is on the -z side, looking along +z at the table; seat 1 faces it.
Quat SeatFacing(int seat)
{
    return seat == 0 ? kNoRotation : Euler(0, 180, 0);
}

void AddStool(MeshBuilder& model, float z, bool isNear)
{
    model.Paint(kIron).Gloss(0.6f);
    model.At({0, 0, z}, [&] {
        model.Around(3, [&] {
            model.Tube({{0, kStoolHeight - 0.06f, 0.04f}, {0, 0.2f, 0.11f}, {0, 0.01f, 0.15f}}, 0.012f);
        });
        if (isNear)
            model.Ring({0, 0.22f, 0}, 0.12f, 0.01f);
        model.Paint(kWalnut).Gloss(0.3f).Cylinder({0, kStoolHeight - 0.07f, 0}, {0, kStoolHeight - 0.03f, 0},
                                                  kStoolRadius, 0.01f);
        model.Paint(kVelvet).Gloss(0.15f).Lathe(
            {0, kStoolHeight - 0.03f, 0},
            {{kStoolRadius - 0.01f, 0}, {kStoolRadius - 0.02f, 0.03f}, {kStoolRadius - 0.06f, 0.045f}, {0, 0.05f}});
    });
}

MeshPtr BuildModel(bool isNear = true)
{
    MeshBuilder model;
    model.Gloss(0.25f).Sides(isNear ? 10 : 5);
    // Turned legs, and a rail under the top.
    model.Gradient(kWalnut.Scaled(0.8f), kWalnut);
    for (const float x : {-kTable.x / 2 + 0.08f, kTable.x / 2 - 0.08f})
        for (const float z : {-kTable.z / 2 + 0.08f, kTable.z / 2 - 0.08f})
            model.Lathe({x, 0, z}, {{0.035f, 0},
                                    {0.03f, 0.08f},
                                    {0.022f, 0.3f},
                                    {0.03f, 0.45f},
                                    {0.022f, 0.6f},
                                    {0.035f, kTop - 0.06f},
                                    {0, kTop - 0.05f}});
    model.Paint(kWalnut).Box({0, kTop - 0.09f, 0}, {kTable.x - 0.12f, 0.07f, kTable.z - 0.12f}, 0.01f);
    // The top: an oak frame round green felt, with a brass line where they meet.
    model.Paint(kOak).Gradient(kOak, kLightOak).Box({0, kTop - 0.03f, 0}, {kTable.x, 0.06f, kTable.z}, 0.015f);
    model.Paint(kFelt).Gloss(0.05f).Box({0, kTop + 0.002f, 0}, {kTable.x - 0.12f, 0.004f, kTable.z - 0.12f}, 0.002f);
    if (!isNear)
    {
        for (const float z : {-kStoolZ, kStoolZ})
            AddStool(model, z, false);
        return model.Build();
    }
    model.Paint(kBrass).Gloss(0.7f);
    for (const float z : {-1.0f, 1.0f})
        model.Box({0, kTop + 0.003f, z * (kTable.z / 2 - 0.065f)}, {kTable.x - 0.12f, 0.004f, 0.006f});
    for (const float x : {-1.0f, 1.0f})
        model.Box({x * (kTable.x / 2 - 0.065f), kTop + 0.003f, 0}, {0.006f, 0.004f, kTable.z - 0.12f});
    // The middle line of the field, and a life counter and dice at one end.
    model.Paint(kFelt.Scaled(1.35f)).Box({0, kTop + 0.0045f, 0}, {kTable.x - 0.2f, 0.001f, 0.008f});
    model.Paint(kCream).Gloss(0.4f).Box({kTable.x / 2 - 0.14f, kTop + 0.025f, 0}, {0.1f, 0.045f, 0.06f}, 0.01f);
    model.Paint(kIron).Box({kTable.x / 2 - 0.14f, kTop + 0.03f, -0.0305f}, {0.07f, 0.025f, 0.002f});
    model.Paint(kCoral).Faceted().Sphere({kTable.x / 2 - 0.13f, kTop + 0.018f, 0.09f}, 0.018f);
    model.Paint(kTeal).Sphere({kTable.x / 2 - 0.17f, kTop + 0.018f, -0.1f}, 0.018f);
    model.Faceted(false);
    for (const float z : {-kStoolZ, kStoolZ})
        AddStool(model, z, true);
    return model.Far(BuildModel(false), kFarBelow).Build();
}

MeshPtr BuildPlayMat()
{
    constexpr Vec2 kMat{0.62f, 0.3f};
    MeshBuilder mat;
    mat.Paint(kPlum).Gloss(0.1f).Box({}, {kMat.x, 0.003f, kMat.y}, 0.0015f);
    mat.Paint(kBrass.Scaled(0.9f)).Gloss(0.4f);
    for (const float z : {-1.0f, 1.0f})
        mat.Box({0, 0.0017f, z * (kMat.y / 2 - 0.012f)}, {kMat.x - 0.02f, 0.0005f, 0.004f});
    for (const float x : {-1.0f, 1.0f})
        mat.Box({x * (kMat.x / 2 - 0.012f), 0.0017f, 0}, {0.004f, 0.0005f, kMat.y - 0.02f});
    // Card zones.
    mat.Paint(kPlum.Scaled(1.4f));
    for (int zone = 0; zone < 4; ++zone)
        mat.Box({-0.18f + 0.12f * static_cast<float>(zone), 0.0016f, 0.03f}, {0.075f, 0.0004f, 0.1f});
    return mat.Build();
}

MeshPtr BuildDeck()
{
    MeshBuilder deck;
    deck.Paint(Rgb(0xE9E1D2)).Gloss(0.2f).Box({0, 0.012f, 0}, {0.063f, 0.024f, 0.088f}, 0.002f);
    deck.Paint(kWhite).Printed().Floor({0, 0.0245f, 0}, {0.06f, 0.085f});
    return deck.Build();
}

// One side's cards and mat. The face-up card is a real card face; the rest are face down.
Card3dUIGroup& AddSeatProps(InteractablePlayTable& table, Object& root, int seat)
{
    static const MeshPtr mat = BuildPlayMat();
    static const MeshPtr deck = BuildDeck();
    const std::vector<MaterialPtr>& backs = PlayCardMaterials();
    const Quat facing = SeatFacing(seat);
    Object& props = root.AddChild("GameProps", facing * Vec3(0, kTop + 0.005f, -0.2f), facing);
    table.m_TableGameItemSetList.emplace_back(props.Add<TableGameItemSet>());
    props.AddChild("Mat").Add<MeshRenderer>(mat);
    props.AddChild("Deck", {0.24f, 0.002f, -0.09f}, Euler(0, 8, 0))
        .Add<MeshRenderer>(deck, backs.at(static_cast<std::size_t>(seat) % backs.size()));
    // Three cards laid face down in the zones, turned a little by hand.
    const float turns[] = {-3, 2, -1};
    for (int card = 0; card < 3; ++card)
        props.AddChild("Laid", {-0.18f + 0.12f * static_cast<float>(card), 0.003f, 0.03f}, Euler(-90, turns[card], 0))
            .Add<MeshRenderer>(PlayCardMesh(), backs.at(static_cast<std::size_t>(seat) % backs.size()));
    Object& shown = props.AddChild("FaceUp", {0.18f, 0.004f, 0.03f}, Euler(90, 0, 0));
    Card3dUIGroup& card = BuildCard3d(shown);
    card.m_IgnoreCulling = true;
    return card;
}

Card3dUIGroup& AddSeat(InteractablePlayTable& table, Object& root, int seat)
{
    const Quat facing = SeatFacing(seat);
    table.m_SitLocList.emplace_back(root.AddChild("SitPoint", facing * Vec3(0, 0, -kStoolZ), facing));
    table.m_StandLocList.emplace_back(
        root.AddChild("StandPointA", facing * Vec3(0, 0, -kStoolZ - kStandBehind), facing));
    table.m_StandLocBList.emplace_back(
        root.AddChild("StandPointB", facing * Vec3(kStandBeside.x, 0, -kStoolZ - kStandBeside.y), facing));
    return AddSeatProps(table, root, seat);
}

} // namespace

void AddPlayTables(Catalogue& catalogue)
{
    const MeshPtr model = BuildModel();
    const auto build = [model](Object& root) -> InteractableObject& {
        auto& table = root.Add<InteractablePlayTable>();
        table.m_ObjectType = EObjectType::PlayTable;
        FitPiece(table, model, kSize);
        table.m_GameActionInputDisplayList = {EGameAction::StartMoveObject};

        // Another table's customers cannot wait on top of this one.
        Object& blocker = root.AddChild("StandBlocker", kUp * 0.9f);
        blocker.SetLayer(layers::kPlayTableStandLocBlockedArea);
        blocker.Add<Collider>(Vec3(kSize.x, 1.8f, kSize.z)).SetTrigger(true);

        RefList<Card3dUIGroup> faceUpCards;
        for (int seat = 0; seat < table.m_MaxSeatCount; ++seat)
            faceUpCards.emplace_back(AddSeat(table, root, seat));
        // The first side's props deal every face-up card, so that the row takes no frames between games.
        table.m_TableGameItemSetList.front()->GetObject().Add<SetRandomCard>().m_CardList = std::move(faceUpCards);
        return table;
    };
    catalogue.Add(EObjectType::PlayTable, "PlayTable", model, build);
}

} // namespace foil::furniture
