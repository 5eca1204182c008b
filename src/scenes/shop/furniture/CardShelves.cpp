#include "cards/shelves/CardShelf.h"
#include "cards/shelves/InteractableCardCompartment.h"
#include "cards/shelves/InteractableCardPriceTag.h"
#include "engine/core/PerRun.h"
#include "engine/physics/Collider.h"
#include "scenes/kit/Theme.h"
#include "scenes/shop/furniture/Furniture.h"
#include "scenes/shop/furniture/FurnitureKit.h"
#include "scenes/shop/stock/Compartments.h"
#include "shopfloor/Layers.h"

// The furniture that single cards are sold from: tables with a sloping felt top, and upright showcases of leaning
// boards. Every slot is a card lying on a surface with its price label just below it, on the customer's side.
namespace foil::furniture
{

namespace
{

constexpr float kSlotWidth = 0.13f;  // from slot to slot across
constexpr float kSlotLength = 0.16f; // along the surface, up the slope: a card and its label
constexpr float kCardAlong = 0.025f; // the card's middle, from the slot's middle, up the slope
constexpr float kTagAlong = -0.06f;
constexpr float kFeltTop = 0.01f; // the felt and the boards stand this proud of a row's surface line
constexpr float kCardLift = kFeltTop + 0.003f;
constexpr float kTagLift = kFeltTop + 0.002f;
constexpr float kReachLift = 0.03f; // the aimable box stands this far off the surface
constexpr float kMargin = 0.05f;    // round the slots, on a table's top
constexpr float kBevel = 0.008f;

enum class Form
{
    Table,    // a sloping top on legs
    Showcase, // leaning boards, one row each, in an upright case
};

struct CardShelfDesign
{
    EObjectType type;
    const char* name;
    Form form;
    int columns;
    int rows;    // of a table's top, or a showcase's boards
    float slope; // of the surface, in degrees from flat
    Color frame, felt, trim;
    bool hasGlass = false;
    bool isForSale = true;
};

constexpr CardShelfDesign kDesigns[] = {
    {EObjectType::CardShelf, "Card Table", Form::Table, 6, 2, 14, kOak, kTeal, kWalnut},
    {EObjectType::VintageCardTable, "Vintage Card Table", Form::Table, 7, 2, 12, kDarkWalnut, Rgb(0x2E5E3A), kBrass},
    {EObjectType::DisplayCardTableA, "Glass Card Table", Form::Table, 6, 3, 6, kSteel, Rgb(0x22304A), kBrass, true},
    {EObjectType::DisplayCardShelfA, "Card Showcase", Form::Showcase, 4, 4, 72, kPlum, kCream, kBrass, true},
    {EObjectType::DisplayCardShelfB, "Grand Card Showcase", Form::Showcase, 6, 5, 72, kWalnut, kVelvet, kBrass, true},
};

// Where everything of a design is, worked out once.
struct CardShelfLayout
{
    explicit CardShelfLayout(const CardShelfDesign& design) : design(design)
    {
        width = static_cast<float>(design.columns) * kSlotWidth + 2 * kMargin;
        const float radians = glm::radians(design.slope);
        if (design.form == Form::Table)
        {
            surfaceLength = static_cast<float>(design.rows) * kSlotLength + 2 * kMargin;
            size = {width + 0.06f, 0, surfaceLength * std::cos(radians) + 0.08f};
            frontHeight = 0.8f;
            size.y = frontHeight + surfaceLength * std::sin(radians) + (design.hasGlass ? 0.04f : 0.02f);
        }
        else
        {
            surfaceLength = kSlotLength + 0.02f;
            size = {width + 0.08f, kBaseHeight + static_cast<float>(design.rows - 1) * kLevelPitch + 0.27f, 0.42f};
            frontHeight = kBaseHeight;
        }
    }

    static constexpr float kBaseHeight = 0.42f; // of a showcase's lowest board
    static constexpr float kLevelPitch = 0.24f;

    Quat SurfaceRotation() const { return Euler(-design.slope, 0, 0); }
    Vec3 Along() const { return SurfaceRotation() * kForward; }

    // The lower front edge of the surface that a row lies on, at the middle.
    Vec3 RowEdge(int row) const
    {
        if (design.form == Form::Table)
            return {0, frontHeight, -size.z / 2 + 0.04f};
        return {0, kBaseHeight + static_cast<float>(row) * kLevelPitch, -size.z / 2 + 0.09f};
    }

    Vec3 SlotMiddle(int row, int column) const
    {
        const float x = -width / 2 + kMargin + kSlotWidth * (static_cast<float>(column) + 0.5f);
        const float along = design.form == Form::Table ? kMargin + kSlotLength * (static_cast<float>(row) + 0.5f)
                                                       : 0.01f + kSlotLength / 2;
        return RowEdge(row) + Vec3(x, 0, 0) + Along() * along;
    }

    const CardShelfDesign& design;
    float width = 0;
    float surfaceLength = 0;
    float frontHeight = 0;
    Vec3 size{0};
};

// A slab lying on the surface of a row, `along` metres from its lower edge to its middle.
void AddSurfaceSlab(MeshBuilder& model, const CardShelfLayout& layout, Vec3 edge, float along, Vec3 size, float lift)
{
    model.At(edge + layout.Along() * along, layout.SurfaceRotation(), [&] {
        model.Box({0, lift - size.y / 2, 0}, size, 0.004f);
    });
}

void AddTable(MeshBuilder& model, const CardShelfLayout& layout)
{
    const CardShelfDesign& design = layout.design;
    const Vec3 size = layout.size;
    const float front = layout.frontHeight;
    // Legs, rails and a shelf below.
    model.Gloss(0.25f).Gradient(design.frame.Scaled(0.75f), design.frame);
    for (const float x : {-size.x / 2 + 0.05f, size.x / 2 - 0.05f})
        for (const float z : {-size.z / 2 + 0.05f, size.z / 2 - 0.05f})
            model.Box({x, (front - 0.05f) / 2, z}, {0.06f, front - 0.05f, 0.06f}, 0.012f);
    model.Paint(design.frame.Scaled(0.9f)).Box({0, 0.16f, 0}, {size.x - 0.08f, 0.025f, size.z - 0.08f}, 0.005f);
    // The body under the top: a box that follows the slope, with an apron along the front.
    const Vec3 edge = layout.RowEdge(0);
    model.Paint(design.frame).Box({0, front - 0.08f, 0}, {size.x, 0.1f, size.z}, kBevel);
    AddSurfaceSlab(model, layout, edge, layout.surfaceLength / 2, {size.x, 0.05f, layout.surfaceLength + 0.08f}, 0);
    const float rise = layout.surfaceLength * std::sin(glm::radians(design.slope));
    // The sides follow the slope down to below the apron.
    const float bottom = front - 0.13f;
    const Outline side{{size.z / 2, bottom}, {-size.z / 2, bottom}, {-size.z / 2, front + rise}, {size.z / 2, front}};
    for (const float x : {-size.x / 2 + 0.012f, size.x / 2 - 0.012f})
        model.At({x, 0, 0}, Euler(0, 90, 0), [&] { model.Extrude({}, side, 0.024f, 0.004f); });
    // The felt, inset, and a trim round it.
    AddSurfaceSlab(model, layout, edge, layout.surfaceLength / 2, {layout.width, 0.006f, layout.surfaceLength - 0.02f},
                   kFeltTop - 0.002f);
    model.Paint(design.felt).Gloss(0.05f);
    AddSurfaceSlab(model, layout, edge, layout.surfaceLength / 2,
                   {layout.width - 0.02f, 0.004f, layout.surfaceLength - 0.04f}, kFeltTop);
    model.Paint(design.trim).Gloss(0.6f);
    for (const float x : {-layout.width / 2 - 0.01f, layout.width / 2 + 0.01f})
        model.At(edge + layout.Along() * (layout.surfaceLength / 2), layout.SurfaceRotation(), [&] {
            model.Box({x, 0.01f, 0}, {0.02f, 0.02f, layout.surfaceLength}, 0.004f);
        });
    for (const float along : {0.0f, layout.surfaceLength})
        model.At(edge + layout.Along() * along, layout.SurfaceRotation(), [&] {
            model.Box({0, 0.01f, 0}, {layout.width + 0.04f, 0.02f, 0.02f}, 0.004f);
        });
    // Row dividers, thin trim lines between the rows.
    model.Paint(design.trim.Scaled(0.8f));
    for (int row = 1; row < design.rows; ++row)
        AddSurfaceSlab(model, layout, edge, kMargin + kSlotLength * static_cast<float>(row),
                       {layout.width - 0.04f, 0.002f, 0.006f}, kFeltTop + 0.0005f);
}

void AddShowcase(MeshBuilder& model, const CardShelfLayout& layout)
{
    const CardShelfDesign& design = layout.design;
    const Vec3 size = layout.size;
    constexpr float kSide = 0.04f;
    model.Gloss(0.35f).Gradient(design.frame.Scaled(0.75f), design.frame);
    for (const float x : {-size.x / 2 + kSide / 2, size.x / 2 - kSide / 2})
        model.Box({x, size.y / 2, 0}, {kSide, size.y, size.z}, kBevel);
    model.Paint(design.frame).Box({0, size.y - 0.02f, 0}, {size.x + 0.02f, 0.04f, size.z + 0.02f}, kBevel);
    model.Box({0, CardShelfLayout::kBaseHeight / 2 - 0.03f, 0},
              {size.x - 0.01f, CardShelfLayout::kBaseHeight - 0.06f, size.z - 0.02f}, kBevel);
    model.Paint(design.felt.Scaled(0.8f))
        .Gloss(0.1f)
        .Box({0, size.y / 2, size.z / 2 - 0.015f}, {size.x - 2 * kSide, size.y - 0.04f, 0.02f});
    // A lit header with a row of gold stars.
    const float header = size.y + 0.07f;
    const float face = -size.z / 2 + 0.044f;
    model.Paint(design.trim).Gloss(0.7f).Box({0, header, -size.z / 2 + 0.06f}, {size.x, 0.14f, 0.03f}, 0.01f);
    model.Paint(design.felt).Glow(0.3f).Box({0, header, face}, {size.x - 0.08f, 0.09f, 0.004f}, 0.002f);
    model.Paint(kBrass).Glow(0.6f);
    for (float x = -size.x / 2 + 0.12f; x < size.x / 2 - 0.08f; x += 0.16f)
        model.At({x, header, face - 0.003f}, kNoRotation,
                 [&] { model.Extrude({}, StarOutline(5, 0.03f, 0.013f), 0.004f); });
    model.Glow(0);
    // A leaning board for each row, on a ledge that holds the cards.
    for (int row = 0; row < design.rows; ++row)
    {
        const Vec3 edge = layout.RowEdge(row);
        model.Paint(design.felt).Gloss(0.05f);
        AddSurfaceSlab(model, layout, edge, layout.surfaceLength / 2 - 0.01f,
                       {layout.width + 0.02f, 0.02f, layout.surfaceLength + 0.02f}, kFeltTop);
        model.Paint(design.trim)
            .Gloss(0.6f)
            .Box(edge + Vec3(0, -0.005f, -0.01f), {layout.width + 0.04f, 0.02f, 0.04f}, 0.004f);
        // Its back, down to the board below.
        model.Paint(design.frame.Scaled(0.9f)).Gloss(0.3f);
        const Vec3 top = edge + layout.Along() * layout.surfaceLength;
        model.BoxBetween({-layout.width / 2, edge.y - 0.02f, top.z}, {layout.width / 2, top.y, size.z / 2 - 0.03f});
    }
}

MeshPtr BuildModel(const CardShelfLayout& layout, bool isBevelled = true)
{
    // A showcase this small on screen, a few metres off, shows no bevel, so it is drawn without.
    constexpr float kFarBelow = 0.35f;
    MeshBuilder model;
    model.Bevelled(isBevelled);
    if (layout.design.form == Form::Table)
        AddTable(model, layout);
    else
        AddShowcase(model, layout);
    if (isBevelled)
        model.Far(BuildModel(layout, false), kFarBelow);
    return model.Build();
}

// Glass over a table's top, or across a showcase's front, drawn on its own so that it can be see-through.
MeshPtr BuildGlass(const CardShelfLayout& layout)
{
    MeshBuilder glass;
    const Vec3 size = layout.size;
    if (layout.design.form == Form::Table)
        AddSurfaceSlab(glass, layout, layout.RowEdge(0), layout.surfaceLength / 2,
                       {layout.width + 0.03f, 0.006f, layout.surfaceLength}, kFeltTop + 0.025f);
    else
        for (const float x : {-size.x / 2 + 0.045f, size.x / 2 - 0.045f})
            glass.Box({x, size.y / 2 + 0.1f, -0.02f}, {0.005f, size.y - 0.3f, size.z - 0.1f});
    return glass.Build();
}

struct CardTagHighlight
{
    MeshPtr mesh =
        MeshBuilder().Extrude(kForward * 0.002f, RoundedOutline(kCardTagSize + 0.012f, 0.01f), 0.002f).Build();
    MaterialPtr material = Material::Unlit(kit::kGold);
};

InteractableCardPriceTag& AddCardTag(InteractableCardCompartment& slot, Object& parent, bool isForSale)
{
    constexpr Vec3 kClickBox{kCardTagSize.x + 0.01f, kCardTagSize.y + 0.02f, 0.03f};
    Object& object = parent.AddChild("PriceTag", {0, kTagLift, kTagAlong}, Euler(90, 0, 0));
    auto& tag = object.Add<InteractableCardPriceTag>();
    slot.m_InteractablePriceTagList.emplace_back(tag);
    if (!isForSale)
        return tag;
    object.SetLayer(Layer::UI);
    object.Add<Collider>(kClickBox, kForward * (-kClickBox.z / 2)).SetTrigger(true);
    tag.m_GameActionInputDisplayList = {EGameAction::SetPrice};
    tag.m_HighlightGameObj = object.AddChild("Highlight");
    tag.m_HighlightGameObj->Add<MeshRenderer>(PerRun<CardTagHighlight>().mesh, PerRun<CardTagHighlight>().material);
    tag.m_HighlightGameObj->SetActive(false);
    return tag;
}

// One slot: its aimable box, where the card lies, its label, and where a customer stands to take it.
void AddSlot(CardShelf& shelf, Object& group, const CardShelfLayout& layout, int row, int column)
{
    const Vec3 middle = layout.SlotMiddle(row, column);
    Object& object = group.AddChild("CardSlot", middle, layout.SurfaceRotation());
    object.SetLayer(layers::kItemCompartment);
    auto& slot = object.Add<InteractableCardCompartment>();
    const Vec3 reach{kSlotWidth - 0.01f, kReachLift, kSlotLength - 0.01f};
    Collider& collider = object.Add<Collider>(reach, Vec3(0, reach.y / 2, 0));
    collider.SetTrigger(true);
    shelf.m_BoxColliderList.emplace_back(collider);

    slot.m_StoredItemListGrp = object.AddChild("Cards");
    slot.m_PutCardLocation = object.AddChild("CardPlace", {0, kCardLift, kCardAlong}, Euler(90, 0, 0));
    AddCardTag(slot, object, layout.design.isForSale);
    slot.m_CustomerStandLoc = AddStandPoint(shelf, {middle.x, 0, -layout.size.z / 2});
}

// A showcase's body for rays is only its back, behind the boards. The player's body, though, keeps clear of the whole
// case, glass front and all, rather than walking its face into the cards.
void KeepBodyOut(CardShelf& shelf, const CardShelfLayout& layout)
{
    constexpr float kBackDepth = 0.25f;
    shelf.m_BoxCollider->SetBox({layout.size.x, layout.size.y, kBackDepth},
                                {0, layout.size.y / 2, (layout.size.z - kBackDepth) / 2});
    Object& whole = shelf.GetObject().AddChild("BodyBlock");
    whole.SetLayer(layers::kBodyOnly);
    shelf.m_BoxColliderList.emplace_back(whole.Add<Collider>(layout.size, kUp * (layout.size.y / 2)));
}

void AddCardShelf(Catalogue& catalogue, const CardShelfDesign& design)
{
    const CardShelfLayout layout(design);
    const MeshPtr model = BuildModel(layout);
    const MeshPtr glass = design.hasGlass ? BuildGlass(layout) : nullptr;
    const auto build = [design, model, glass](Object& root) -> InteractableObject& {
        const CardShelfLayout layout(design);
        CardShelf& shelf = root.Add<CardShelf>();
        shelf.m_ObjectType = design.type;
        shelf.m_ItemNotForSale = !design.isForSale;
        FitPiece(shelf, model, layout.size);
        // The body that stops rays lies below a table's top and behind a showcase's boards, so that the slots are
        // found first.
        if (design.form == Form::Table)
            shelf.m_BoxCollider->SetBox({layout.size.x, layout.frontHeight - 0.06f, layout.size.z},
                                        kUp * ((layout.frontHeight - 0.06f) / 2));
        else
            KeepBodyOut(shelf, layout);
        if (glass)
            root.AddChild("Glass").Add<MeshRenderer>(glass, Material::Glass(Rgb(0xDDEEFF).WithAlpha(0.25f)));
        // Rows from the top down, as a customer reads them, each left to right.
        for (int row = design.rows - 1; row >= 0; --row)
        {
            Object& group = root.AddChild("Row");
            shelf.m_CardShelfCompartmentGrpList.emplace_back(group);
            for (int column = 0; column < design.columns; ++column)
                AddSlot(shelf, group, layout, row, column);
        }
        return shelf;
    };
    catalogue.Add(design.type, design.name, model, build);
}

} // namespace

void AddCardShelves(Catalogue& catalogue)
{
    for (const CardShelfDesign& design : kDesigns)
        AddCardShelf(catalogue, design);
}

} // namespace foil::furniture
