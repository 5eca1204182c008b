#include "engine/render/Occluder.h"
#include "scenes/shop/furniture/Furniture.h"
#include "scenes/shop/furniture/FurnitureKit.h"
#include "shopfloor/shelves/Shelf.h"

// Shelves for goods, and the trophy shelves that hold what is not for sale. Each is a frame of sides and dividers
// with boards between them, in one of a few finishes.
namespace foil::furniture
{

namespace
{

constexpr float kGoodsWidth = 0.4f; // four slots
constexpr float kGoodsDepth = 0.4f; // eight slots
constexpr float kFrame = 0.035f;
constexpr float kBoard = 0.025f;
constexpr float kBack = 0.02f;
constexpr float kLip = 0.03f;     // from the front of the frame to the front of the goods
constexpr float kPitch = 0.33f;   // from board to board
constexpr float kHeadroom = 0.3f; // above the top board's goods
constexpr float kBevel = 0.008f;
// A shelf this small on screen, a few metres off, shows no bevel, so it is drawn without.
constexpr float kFarBelow = 0.35f;

enum class Finish
{
    Shop,    // oak with a teal back
    Painted, // cream paint with a coral back
    Fancy,   // plum lacquer and brass
    Grand,   // walnut with a lit header
    Cabinet, // painted cabinet with drawers
    Rustic,  // dark planks on iron brackets
    Trophy,  // dark wood, velvet and brass
};

struct Palette
{
    Color frame, board, back, accent;
    float gloss;
};

Palette PaletteOf(Finish finish)
{
    switch (finish)
    {
    case Finish::Shop:
        return {kOak, kLightOak, kTeal, kWalnut, 0.2f};
    case Finish::Painted:
        return {kCream, kLightOak, kCoral, kOak, 0.35f};
    case Finish::Fancy:
        return {kPlum, kCream, Rgb(0xE7D8F0), kBrass, 0.55f};
    case Finish::Grand:
        return {kWalnut, kOak, kCream, kBrass, 0.3f};
    case Finish::Cabinet:
        return {Rgb(0xF6F1E8), kLightOak, Rgb(0x2C6F6B), kBrass, 0.4f};
    case Finish::Rustic:
        return {kDarkWalnut, kOak, kWalnut, kIron, 0.1f};
    case Finish::Trophy:
        return {kDarkWalnut, kWalnut, kVelvet, kBrass, 0.45f};
    }
    return {};
}

std::optional<Color> EdgingOf(Finish finish)
{
    switch (finish)
    {
    case Finish::Shop:
        return kWalnut;
    case Finish::Fancy:
    case Finish::Grand:
    case Finish::Trophy:
        return kBrass;
    default:
        return std::nullopt;
    }
}

struct ShelfDesign
{
    EObjectType type;
    const char* name;
    int columns;
    int levels;
    Finish finish;
    bool isForSale = true;
    bool isIsland = false; // goods on both faces
    float firstBoard = 0.16f;
};

constexpr ShelfDesign kDesigns[] = {
    {EObjectType::Shelf, "Shop Shelf", 2, 4, Finish::Shop},
    {EObjectType::ShelfSmall, "Small Shelf", 1, 3, Finish::Shop},
    {EObjectType::ShelfSmallB, "Small Display Shelf", 2, 2, Finish::Painted},
    {EObjectType::PersonalShelfA, "Small Trophy Shelf", 1, 3, Finish::Trophy, false},
    {EObjectType::PersonalShelfB, "Trophy Shelf", 2, 3, Finish::Trophy, false},
    {EObjectType::PersonalShelfC, "Grand Trophy Shelf", 3, 4, Finish::Trophy, false},
    {EObjectType::FancyShelfA, "Boutique Shelf", 2, 4, Finish::Fancy},
    {EObjectType::FancyShelfB, "Deluxe Boutique Shelf", 3, 4, Finish::Fancy},
    {EObjectType::HugeShelfA, "Grand Shelf", 4, 5, Finish::Grand},
    {EObjectType::HugeShelfB, "Grand Island Shelf", 3, 4, Finish::Grand, true, true},
    {EObjectType::CabinetA, "Cabinet", 2, 3, Finish::Cabinet, true, false, 0.42f},
    {EObjectType::LongShelfA, "Long Shelf", 5, 2, Finish::Painted},
    {EObjectType::RusticShelfA, "Rustic Shelf", 3, 3, Finish::Rustic},
};

// Where things are, worked out once from the design.
struct ShelfLayout
{
    explicit ShelfLayout(const ShelfDesign& design) : design(design)
    {
        const float face = kLip + kGoodsDepth;
        size.x = static_cast<float>(design.columns) * (kGoodsWidth + kFrame) + kFrame;
        size.z = design.isIsland ? 2 * face + kBack : face + kBack;
        top = BoardTop(design.levels - 1) + kHeadroom;
        size.y = top + kBoard;
    }

    float BoardTop(int level) const { return design.firstBoard + kPitch * static_cast<float>(level); }
    float ColumnMiddle(int column) const
    {
        return -size.x / 2 + kFrame + kGoodsWidth / 2 + static_cast<float>(column) * (kGoodsWidth + kFrame);
    }
    // The middle of the goods, along z, on either face.
    float GoodsMiddle(bool isBackFace) const
    {
        const float front = -size.z / 2 + kLip + kGoodsDepth / 2;
        return isBackFace ? -front : front;
    }

    const ShelfDesign& design;
    Vec3 size;
    float top;
};

void AddFrame(MeshBuilder& model, const ShelfLayout& layout, const Palette& palette)
{
    const Vec3 size = layout.size;
    model.Gloss(palette.gloss).Gradient(palette.frame.Scaled(0.82f), palette.frame);
    for (int column = 0; column <= layout.design.columns; ++column)
    {
        const float x = -size.x / 2 + kFrame / 2 + static_cast<float>(column) * (kGoodsWidth + kFrame);
        const bool isSide = column == 0 || column == layout.design.columns;
        const float depth = isSide ? size.z : size.z - 2 * kLip;
        model.Box({x, size.y / 2, 0}, {kFrame, size.y, depth}, kBevel);
    }
    // The top, slightly proud of the sides, and the plinth, set back for the toes.
    model.Paint(palette.frame).Box({0, size.y - kBoard / 2, 0}, {size.x + 0.02f, kBoard, size.z + 0.02f}, kBevel);
    const float plinth = layout.design.firstBoard - kBoard;
    model.Paint(palette.accent.Scaled(0.9f)).Box({0, plinth / 2, 0}, {size.x - 0.01f, plinth, size.z - 0.05f}, kBevel);
    // The back, or the spine of an island.
    model.Paint(palette.back)
        .Gloss(0.1f)
        .Box({0, size.y / 2, layout.design.isIsland ? 0 : size.z / 2 - kBack / 2},
             {size.x - 2 * kFrame, size.y - 0.02f, kBack});
}

void AddBoards(MeshBuilder& model, const ShelfLayout& layout, const Palette& palette)
{
    const float width = layout.size.x - 2 * kFrame;
    const float depth = layout.size.z - (layout.design.isIsland ? 0.01f : kBack);
    const float z = layout.design.isIsland ? 0 : -kBack / 2;
    for (int level = 0; level < layout.design.levels; ++level)
    {
        const float y = layout.BoardTop(level) - kBoard / 2;
        model.Gloss(palette.gloss * 0.5f).Gradient(palette.board.Scaled(0.9f), palette.board);
        if (layout.design.finish == Finish::Rustic)
        {
            // Two planks with a gap, on iron brackets.
            for (const float half : {-0.25f, 0.25f})
                model.Box({0, y, z + half * depth}, {width, kBoard, depth / 2 - 0.008f}, 0.004f);
            model.Paint(palette.accent).Gloss(0.4f);
            for (int column = 0; column <= layout.design.columns; ++column)
                model.Box({layout.ColumnMiddle(0) - kGoodsWidth / 2 - kFrame / 2 +
                               static_cast<float>(column) * (kGoodsWidth + kFrame),
                           y - 0.05f, z},
                          {kFrame + 0.01f, 0.08f, depth * 0.8f});
            continue;
        }
        model.Box({0, y, z}, {width, kBoard, depth}, 0.004f);
        // Edging strips, on the faces that goods are sold from.
        const std::optional<Color> edging = EdgingOf(layout.design.finish);
        if (!edging)
            continue;
        model.Paint(*edging).Gloss(0.6f);
        for (const bool isBack : {false, true})
            if (!isBack || layout.design.isIsland)
                model.Box({0, y - 0.004f, (isBack ? 1 : -1) * (layout.size.z / 2 - 0.008f)},
                          {width, kBoard + 0.01f, 0.012f});
    }
}

void AddCrown(MeshBuilder& model, const ShelfLayout& layout, const Palette& palette)
{
    const Vec3 size = layout.size;
    switch (layout.design.finish)
    {
    case Finish::Grand: {
        // A header board, lit from within, on both faces of an island.
        model.Paint(palette.frame).Gloss(0.3f).Box({0, size.y + 0.11f, 0}, {size.x, 0.22f, size.z * 0.5f}, 0.02f);
        model.Paint(kTeal).Glow(0.35f);
        for (const float side : {-1.0f, 1.0f})
            if (side < 0 || layout.design.isIsland)
                model.Box({0, size.y + 0.11f, side * size.z * 0.25f}, {size.x - 0.12f, 0.14f, 0.01f}, 0.004f);
        // Gold stars along it.
        model.Paint(kBrass).Glow(0.6f);
        for (float x = -size.x / 2 + 0.2f; x < size.x / 2 - 0.1f; x += 0.3f)
            for (const float side : {-1.0f, 1.0f})
                if (side < 0 || layout.design.isIsland)
                    model.At({x, size.y + 0.11f, side * (size.z * 0.25f + 0.006f)}, Euler(0, side < 0 ? 0 : 180, 0),
                             [&] { model.Extrude({}, StarOutline(5, 0.04f, 0.018f), 0.004f); });
        model.Glow(0).Paint(kBrass).Gloss(0.7f).Box({0, size.y + 0.23f, 0}, {size.x + 0.02f, 0.02f, size.z * 0.5f});
        break;
    }
    case Finish::Fancy:
    case Finish::Trophy: {
        model.Paint(kBrass).Gloss(0.7f).Box({0, size.y + 0.015f, 0}, {size.x + 0.04f, 0.03f, size.z + 0.04f}, 0.01f);
        model.Paint(palette.frame).Gloss(palette.gloss);
        model.Box({0, size.y + 0.06f, 0}, {size.x * 0.6f, 0.06f, size.z * 0.6f}, 0.02f);
        // Feet.
        model.Paint(kBrass);
        for (const float x : {-size.x / 2 + 0.05f, size.x / 2 - 0.05f})
            for (const float z : {-size.z / 2 + 0.05f, size.z / 2 - 0.05f})
                model.Sphere({x, 0.03f, z}, 0.03f);
        break;
    }
    case Finish::Cabinet: {
        // Drawers under the lowest board, with brass knobs.
        const float drawer = layout.design.firstBoard - kBoard - 0.06f;
        for (int column = 0; column < layout.design.columns; ++column)
        {
            const float x = layout.ColumnMiddle(column);
            model.Paint(palette.frame.Scaled(0.95f)).Gloss(0.4f);
            model.Box({x, 0.05f + drawer / 2, -size.z / 2 - 0.005f}, {kGoodsWidth - 0.02f, drawer, 0.02f}, 0.006f);
            model.Paint(kBrass).Gloss(0.8f).Sphere({x, 0.05f + drawer / 2, -size.z / 2 - 0.025f}, 0.018f);
        }
        model.Paint(palette.frame).Box({0, size.y + 0.03f, 0}, {size.x + 0.05f, 0.04f, size.z + 0.04f}, 0.015f);
        break;
    }
    case Finish::Shop: {
        // A coral strip along the top, like a shop's fascia.
        model.Paint(kCoral).Gloss(0.3f).Box({0, size.y - 0.06f, -size.z / 2 - 0.004f}, {size.x - 0.02f, 0.07f, 0.01f},
                                            0.004f);
        break;
    }
    case Finish::Painted:
    case Finish::Rustic:
        break;
    }
}

// The sides and the back, within their bevels: from behind or from the side they hide the goods of other shelves.
std::vector<Bounds> SolidPartsOf(const ShelfLayout& layout)
{
    const Vec3 size = layout.size;
    const auto solid = [](Vec3 center, Vec3 extent) {
        const Vec3 half = glm::max(extent / 2.0f - kBevel, 0.0f);
        return Bounds{center - half, center + half};
    };
    const float side = size.x / 2 - kFrame / 2;
    return {solid({-side, size.y / 2, 0}, {kFrame, size.y, size.z}),
            solid({side, size.y / 2, 0}, {kFrame, size.y, size.z}),
            solid({0, size.y / 2, layout.design.isIsland ? 0 : size.z / 2 - kBack / 2},
                  {size.x - 2 * kFrame, size.y - 0.02f, kBack + 2 * kBevel})};
}

MeshPtr BuildModel(const ShelfLayout& layout, bool isBevelled = true)
{
    const Palette palette = PaletteOf(layout.design.finish);
    MeshBuilder model;
    model.Bevelled(isBevelled);
    AddFrame(model, layout, palette);
    AddBoards(model, layout, palette);
    AddCrown(model, layout, palette);
    if (isBevelled)
        model.Far(BuildModel(layout, false), kFarBelow);
    return model.Build();
}

void AddShelf(Catalogue& catalogue, const ShelfDesign& design)
{
    const ShelfLayout layout(design);
    const MeshPtr model = BuildModel(layout);
    const auto build = [design, model](Object& root) -> InteractableObject& {
        const ShelfLayout layout(design);
        Shelf& shelf = root.Add<Shelf>();
        shelf.m_ObjectType = design.type;
        shelf.m_ItemNotForSale = !design.isForSale;
        FitPiece(shelf, model, layout.size);
        shelf.m_Mesh->GetObject().Add<Occluder>(SolidPartsOf(layout));
        for (const bool isBackFace : {false, true})
        {
            if (isBackFace && !design.isIsland)
                continue;
            for (int level = design.levels - 1; level >= 0; --level)
                for (int column = 0; column < design.columns; ++column)
                {
                    const float x = layout.ColumnMiddle(isBackFace ? design.columns - 1 - column : column);
                    AddGoodsCompartment(shelf, {.floor = {x, layout.BoardTop(level), layout.GoodsMiddle(isBackFace)},
                                                .isForSale = design.isForSale,
                                                .isFacingBack = isBackFace});
                }
        }
        return shelf;
    };
    catalogue.Add(design.type, design.name, model, build);
}

} // namespace

void AddShelves(Catalogue& catalogue)
{
    for (const ShelfDesign& design : kDesigns)
        AddShelf(catalogue, design);
}

} // namespace foil::furniture
