/*
 * Builds the flats above the shop and the rows of houses around the street from small tables of
 * widths, floors, colours and roofs. For each row a RowBuilder sets the houses side by side in one
 * mesh, adding walls, roof, windows and a door or shop front to each, and BuildHouses then turns
 * and moves the whole row into place. Lit panes go into the night glass part, whose material other
 * code can recolour by the hour, while dark panes are plainly painted.
 */
#include "scenes/shop/place/Houses.h"

#include "engine/core/Random.h"
#include "scenes/shop/place/FloorPlan.h"
#include "scenes/shop/place/ShopFront.h"

#include <span>

namespace foil::place
{

namespace
{

using namespace plan;

constexpr float kStorey = 2.7f;
constexpr float kWindowPitch = 2.1f;
constexpr Vec2 kWindow{0.95f, 1.4f};
// The chance for each window by itself, so a row may end up with more or fewer lit than this
// share.
constexpr float kLitShare = 0.6f;
constexpr Color kSlate = Rgb(0x5A5F78);
constexpr Color kRoofTile = Rgb(0xB45C44);

enum class Roof
{
    Flat,
    Pitched,
    Gabled,
};

struct House
{
    float width;
    // Storeys above the ground floor, which has a height of its own. A terrace house with 1 has
    // its eaves at 3.1 + 2.7 = 5.8.
    int upperFloors;
    Surface surface;
    Color wall;
    Color accent; // shutters, doors and awnings
    Roof roof;
    // With None the ground floor gets a door and windows; any other value gives it a display
    // window, an awning and a signboard instead.
    Signboard shop = Signboard::None;
};

// Rows run from left to right as the street sees them.
constexpr House kFlats[] = {
    {2 * kCellWidth + 0.1f, 1, kBricks, Rgb(0xB06A52), kIron, Roof::Flat},
    {3 * kCellWidth, 1, kPainted, Rgb(0xEBC98E), kTeal, Roof::Gabled},
    {2 * kCellWidth, 2, kPainted, Rgb(0xD9968A), kPlum, Roof::Flat},
    {3 * kCellWidth + 0.1f, 1, kBricks, Rgb(0x9DB5BE), Rgb(0x3F6288), Roof::Pitched},
};
constexpr House kFirstNeighbours[] = {
    {6.6f, 2, kBricks, Rgb(0xC99A6E), Rgb(0x3F6288), Roof::Flat, Signboard::Books},
    {6, 1, kPainted, Rgb(0xE8B4A0), Rgb(0x9A5238), Roof::Gabled, Signboard::Bakery},
};
constexpr House kSecondNeighbours[] = {
    {6, 2, kPainted, Rgb(0xB5C79A), Rgb(0x4C7F55), Roof::Gabled, Signboard::Flowers},
    {6, 1, kBricks, Rgb(0xB8705A), kPlum, Roof::Flat, Signboard::Records},
};
constexpr House kTerrace[] = {
    {8, 1, kBricks, Rgb(0xB8705A), kTeal, Roof::Pitched},   {7, 1, kPainted, Rgb(0xA9C4D4), kPlum, Roof::Gabled},
    {8, 1, kPainted, Rgb(0xEBD3A4), kCoral, Roof::Pitched}, {8.5f, 1, kBricks, Rgb(0xC4846A), kIron, Roof::Flat},
    {7, 1, kPainted, Rgb(0xE6AFA6), kTeal, Roof::Gabled},   {8.5f, 1, kPainted, Rgb(0xB9CBA4), kWalnut, Roof::Pitched},
    {7, 1, kBricks, Rgb(0xD8B88C), kCoral, Roof::Gabled},   {9, 1, kPainted, Rgb(0xC3B2D6), kPlum, Roof::Pitched},
};
constexpr House kCrossStreet[] = {
    {6.5f, 2, kPainted, Rgb(0xE9C27E), Rgb(0xA8434E), Roof::Gabled, Signboard::Coffee},
    {6.5f, 1, kBricks, Rgb(0xA9B8CC), Rgb(0x3F6288), Roof::Pitched, Signboard::Books},
};

// Builds houses side by side. Each is seen looking along +z, round the middle of its foot.
class RowBuilder
{
public:
    RowBuilder(float groundFloor, float depth) : m_GroundFloor(groundFloor), m_Depth(depth) {}

    // Without a ground floor the houses stand on the shop.
    const MeshBuilder& Build(std::span<const House> houses, bool hasGroundFloor = true)
    {
        float left = 0;
        for (const House& house : houses)
        {
            // Each house is drawn round its own middle, so the row's left end stays at x = 0.
            // Widths of 6.6 and 6 give middles at 3.3 and 9.6.
            m_Model.At({left + house.width / 2, 0, 0}, [&] { AddHouse(house, hasGroundFloor); });
            left += house.width;
        }
        // This refers to the builder's own model, so it must be used while the builder lives, as
        // in the calls below, where both last until the end of the statement. A second Build on
        // the same builder would draw its row over the first.
        return m_Model;
    }

private:
    void AddHouse(const House& house, bool hasGroundFloor)
    {
        const float half = house.width / 2;
        const float eaves = m_GroundFloor + kStorey * static_cast<float>(house.upperFloors);
        // Leaving out the ground floor only raises the foot of the walls. Heights are still
        // counted from the street, so windows and eaves stay where they would be.
        AddTiledBox(m_Model, house.surface, house.wall, {-half, hasGroundFloor ? 0 : m_GroundFloor, 0},
                    {half, eaves, m_Depth});
        m_Model.At(kUp * eaves, [&] { AddRoof(house); });

        // Rounding down keeps bays at least kWindowPitch apart, and the width left over is shared
        // out. A house 6.6 wide has 3 bays, at -2.2, 0 and 2.2; one 9 wide has 4, spaced 2.25.
        const int windows = FloorToInt(house.width / kWindowPitch);
        for (int i = 0; i < windows; ++i)
        {
            const float x = house.width * (static_cast<float>(i) + 0.5f) / static_cast<float>(windows) - half;
            for (int floor = 0; floor < house.upperFloors; ++floor)
                AddWindow(house, {x, m_GroundFloor + kStorey * static_cast<float>(floor) + 1.35f, 0});
            // The second bay from the left takes the door, so a home has to be at least 4.2 wide
            // to have one.
            if (hasGroundFloor && house.shop == Signboard::None)
                i == 1 ? AddDoor(house, x) : AddWindow(house, {x, 1.7f, 0});
        }
        if (!hasGroundFloor)
            return;
        m_Model.Paint(kTrim).Box({0, m_GroundFloor, 0}, {house.width, 0.14f, 0.16f});
        m_Model.Paint(kStone.Scaled(0.85f)).Box({0, 0.2f, 0}, {house.width, 0.4f, 0.08f});
        if (house.shop != Signboard::None)
            AddShop(house);
    }

    void AddRoof(const House& house)
    {
        const float half = house.width / 2;
        if (house.roof == Roof::Gabled)
            return AddGable(house);
        m_Model.Paint(kTrim).Box({0, 0, 0}, {house.width + 0.1f, 0.22f, 0.5f}, 0.05f);
        if (house.roof == Roof::Flat)
        {
            // The parapet stands along the front edge only, as the roof behind it is not meant to
            // be seen from the street.
            m_Model.Paint(house.wall.Scaled(0.92f)).Box({0, 0.35f, 0.15f}, {house.width, 0.6f, 0.3f});
            m_Model.Paint(kTrim).Box({0, 0.68f, 0.15f}, {house.width + 0.06f, 0.1f, 0.42f});
            return;
        }
        // The outline is a side view, and the turn of -90 makes its x run back from the street.
        // The roof starts 0.3 in front of the wall and has its ridge 3 behind it, 2.1 above the
        // eaves.
        m_Model.Paint(kSlate).At({}, Euler(0, -90, 0), [&] {
            m_Model.Extrude({}, {{-0.3f, 0.1f}, {3, 2.1f}, {6.3f, 0.1f}}, house.width);
        });
        // The chimney's foot is at 1, below the slope, which is about 1.5 high at this depth, so
        // no gap shows under it.
        m_Model.Paint(kRoofTile).Box({half - 1, 1.8f, 2}, {0.8f, 1.6f, 0.55f});
        m_Model.Paint(kStone).Box({half - 1, 2.6f, 2}, {0.94f, 0.12f, 0.7f});
    }

    void AddGable(const House& house)
    {
        const float half = house.width / 2;
        // Tied to the width, so that all gables have the same pitch: a house 6 wide rises 1.65.
        const float ridge = half * 0.55f;
        m_Model.Paint(house.wall).Extrude({0, 0, 0.1f}, {{-half, 0}, {0, ridge}, {half, 0}}, 0.2f);
        // A bent band that follows the gable, between two heights above its slope. The eaves reach
        // 0.2 past the wall, and at a pitch of 0.55 that lowers them by 0.11, which keeps the band
        // parallel to the wall's edge.
        const auto slopes = [&](float from, float to) -> Outline {
            const float edge = half + 0.2f;
            return {{-edge, from - 0.11f}, {-edge, to - 0.11f},  {0, ridge + to},
                    {edge, to - 0.11f},    {edge, from - 0.11f}, {0, ridge + from}};
        };
        m_Model.Paint(kTrim).Extrude({0, 0, -0.1f}, slopes(-0.14f, 0.06f), 0.3f);
        // The tiles begin at 0.06, where the trim ends, so they rest on it. They also start at z =
        // -0.4, ahead of the trim's -0.25, and so overhang it.
        m_Model.Paint(kRoofTile).Extrude({0, 0, m_Depth / 2 - 0.4f}, slopes(0.06f, 0.22f), m_Depth);
        m_Model.Paint(kTrim).Extrude({0, ridge * 0.38f, 0}, CircleOutline(0.42f, 12), 0.08f);
        m_Model.At({0, ridge * 0.38f, 0}, [&] {
            m_Model.Part(kNightGlass).Paint(kWhite).Glow(1).Extrude({}, CircleOutline(0.32f, 12), 0.1f);
        });
    }

    void AddPane(Vec3 middle, Vec2 size, bool isLit)
    {
        m_Model.At(middle, [&] {
            // Lit panes are painted nearly white because the night glass material brings the
            // colour of the hour. Dark ones keep this gradient all day.
            if (isLit)
                m_Model.Part(kNightGlass).Glow(1).Gradient(kWhite, kWhite.Scaled(0.78f));
            else
                m_Model.Gradient(Rgb(0x6F8FAE), Rgb(0x44587A));
            m_Model.Quad({}, size);
        });
    }

    void AddWindow(const House& house, Vec3 middle)
    {
        m_Model.At(middle, [&] {
            m_Model.Paint(kTrim).Box({}, Vec3(kWindow + 0.16f, 0.08f));
            m_Model.Box({0, -kWindow.y / 2 - 0.08f, 0}, {kWindow.x + 0.3f, 0.08f, 0.24f});
            // Frame, pane and bars have their fronts at -0.04, -0.055 and -0.07. Keep them apart
            // and in this order, or they flicker or hide each other.
            m_Model.Quad({0, 0, -0.07f}, {0.05f, kWindow.y}).Quad({0, 0.2f, -0.07f}, {kWindow.x, 0.05f});
            // Each window draws one number from the row's dice, so adding a window or a house can
            // change which of the later ones are lit.
            AddPane({0, 0, -0.055f}, kWindow, m_Chance.Float(0, 1) < kLitShare);
            // Brick houses get a lintel, the others a pair of shutters. A shutter's inner edge is
            // at 0.57, just outside the frame's 0.555.
            if (house.surface == kBricks)
                m_Model.Paint(kStone).Box({0, kWindow.y / 2 + 0.17f, 0}, {kWindow.x + 0.36f, 0.18f, 0.12f});
            else
                m_Model.Paint(house.accent).Mirrored([&] { m_Model.Box({0.74f, 0, 0}, {0.34f, 1.5f, 0.07f}); });
        });
    }

    void AddDoor(const House& house, float x)
    {
        m_Model.Paint(kTrim).Box({x, 1.3f, 0}, {1.3f, 2.6f, 0.12f});
        m_Model.Paint(house.accent).Box({x, 1.08f, 0}, {1, 2.1f, 0.16f});
        m_Model.Paint(kBrass).Box({x + 0.36f, 1.05f, -0.08f}, Vec3(0.07f));
        AddPane({x, 2.34f, -0.075f}, {1, 0.28f}, true);
    }

    void AddShop(const House& house)
    {
        const float half = house.width / 2;
        const Vec3 display{-0.8f, 1.6f, 0};
        // The display keeps clear of the door on the right. At a width of 6.6 the glass runs from
        // -2.8 to 1.2, and the door's frame starts at 1.6.
        const Vec2 size{house.width - 2.6f, 1.8f};
        AddDoor(house, half - 1.05f);
        m_Model.Paint(house.accent).Box(display, Vec3(size + 0.24f, 0.12f));
        AddPane(display - kForward * 0.075f, size, true);
        for (const float shelf : {0.85f, 1.5f})
        {
            m_Model.Paint(kWalnut).Quad({display.x, shelf, -0.09f}, {size.x, 0.05f});
            // Goods are 0.24 wide and 0.33 apart, and the limits at both ends keep them inside the
            // glass. A display 4 wide holds 11 on each shelf.
            for (float x = 0.25f - size.x / 2; x < size.x / 2 - 0.15f; x += 0.33f)
            {
                // At most 0.42, so that goods on the lower shelf end at 1.295, under the upper one
                // at 1.5.
                const float height = m_Chance.Float(0.2f, 0.42f);
                m_Model.Paint(kFestive[m_Chance.Int(0, Count(kFestive))].Scaled(0.85f));
                m_Model.Quad({display.x + x, shelf + 0.025f + height / 2, -0.09f}, {0.24f, height});
            }
        }
        AddAwning(m_Model, {0, 3.2f, 0}, house.width - 0.5f, house.accent);
        AddSignboard(m_Model, {0, 3.78f, -0.03f}, 3, house.shop);
    }

    MeshBuilder m_Model;
    RandomSource m_Chance; // its own, so that scenery leaves the game's dice alone
    float m_GroundFloor;
    float m_Depth;
};

} // namespace

void BuildHouses(Object& parent, const Scenery& scenery)
{
    constexpr float kHouseDepth = 8;
    constexpr float kHomeGroundFloor = 3.1f;
    const auto place = [&](const char* name, Vec3 leftEnd, float yaw, const MeshBuilder& row) {
        scenery.Show(parent, name, row).SetPose(leftEnd, Euler(0, yaw, 0));
    };
    // A new builder for each row, as its model keeps all that was drawn before.
    const auto shops = [] { return RowBuilder(kShopFrontHeight, kHouseDepth); };

    // The widths add up to the building's 32 and 0.2 more, so the flats reach 0.1 past its grid at
    // both ends and at the front, level with the outer faces of the walls.
    place("Flats", {kFront + 0.1f, 0, kBuilding.min.y - 0.1f}, kFrontYaw,
          RowBuilder(kShopFrontHeight, kBuilding.Size().x).Build(kFlats, false));
    place("Neighbours", {kFront, 0, kFirstCrossStreet}, kFrontYaw, shops().Build(kFirstNeighbours));
    place("Neighbours", {kFront, 0, kLanes[1].max.y}, kFrontYaw, shops().Build(kSecondNeighbours));
    // Yaw 90 makes left to right run towards lower z, so the terrace is placed by its end at the
    // second cross street.
    place("Terrace", {kTerraceFront, 0, kSecondCrossStreet}, 90,
          RowBuilder(kHomeGroundFloor, kHouseDepth).Build(kTerrace));
    // The same two houses close off both ends: at yaw 180 they look towards higher z, at yaw 0
    // towards lower z.
    place("CrossStreet", {kTerraceFront, 0, kFirstCrossStreet}, 180, shops().Build(kCrossStreet));
    place("CrossStreet", {kFront, 0, kSecondCrossStreet}, 0, shops().Build(kCrossStreet));
}

} // namespace foil::place
