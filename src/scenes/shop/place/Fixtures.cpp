/*
 * Builds the open sign, the light switch, the trash bin and the warehouse sign, each as an object
 * with a collider, an input hint and a mesh made in code. AddFixture makes the object and its
 * component, and the builder then hangs the visible parts below it and hands them to the
 * component. Both signs share one kind of board, which turns by a clip while one of two faces is
 * shown.
 */
#include "scenes/shop/place/Fixtures.h"

#include "engine/nav/NavBox.h"
#include "engine/render/Light.h"
#include "scenes/shop/place/FloorPlan.h"
#include "shopfloor/Layers.h"
#include "shopfloor/boxes/InteractableTrashBin.h"
#include "shopfloor/signs/InteractableLightSwitch.h"
#include "shopfloor/signs/InteractableOpenCloseSign.h"
#include "shopfloor/signs/InteractableWarehouseAllowEnterSign.h"

namespace foil::place
{

namespace
{

using namespace plan;

constexpr Vec2 kSignSize{0.56f, 0.32f};
constexpr Color kWelcoming = Rgb(0x2F9A58);
constexpr Color kForbidding = Rgb(0xCC4A44);

// The body is in the fixture's own space, before the spot's yaw is applied. At yaw -90 local +z
// points to world -x, so extents in z below become extents across the shop's depth.
template <class Kind>
Kind& AddFixture(Object& parent, std::string name, Spot spot, const Bounds& body, EGameAction hint)
{
    Object& object = parent.AddChild(std::move(name), spot.position, spot.Rotation());
    object.SetLayer(layers::kShopModel);
    Kind& fixture = object.Add<Kind>();
    fixture.m_BoxCollider = object.Add<Collider>(body.Size(), body.Center());
    fixture.m_GameActionInputDisplayList = {hint};
    return fixture;
}

MeshRenderer& AddModel(Object& parent, std::string name, const Scenery& scenery, const MeshBuilder& model)
{
    return parent.AddChild(std::move(name)).Add<MeshRenderer>(model.Build(), scenery.MaterialOf(kPainted));
}

// It reads the same from both sides.
Object& AddFace(Object& board, const Scenery& scenery, std::string_view text, Color color)
{
    MeshBuilder plate;
    // The plate is 0.03 thick and the board 0.022, so it stands 0.004 proud on either side and
    // hides the board's middle, leaving a rim 0.02 wide.
    plate.Paint(color).Glow(0.15f).Extrude({}, RoundedOutline(kSignSize - 0.04f, 0.045f), 0.03f);
    Object& face = AddModel(board, "Face", scenery, plate).GetObject();
    // Yaw 0 puts the lettering at z = -0.018 and yaw 180 at +0.018, each 0.003 clear of the
    // plate's surface at 0.015 so that they don't flicker.
    for (const float yaw : {0.0f, 180.0f})
        AddLettering(face, Euler(0, yaw, 0) * kForward * -0.018f, yaw, {0.46f, 0.17f}, kTrim).SetKey(text);
    return face;
}

// A board on a cord that is `cord` long. Returns the board, to add faces to.
Object& HangBoard(FlipSign& sign, const Scenery& scenery, float cord)
{
    MeshBuilder model;
    model.Paint(kTrim).Extrude({}, RoundedOutline(kSignSize, 0.06f), 0.022f);
    // The knot is 0.32 above the board's middle: two strings rise to it from the top edge and the
    // single cord goes on from there. `cord` is measured from the board's middle too, so it has to
    // be longer than 0.32.
    const Vec3 knot = kUp * (kSignSize.y / 2 + 0.16f);
    model.Paint(kBrass).Sides(4).Cylinder(knot, kUp * cord, 0.006f);
    model.Mirrored([&] { model.Cylinder({0.2f, kSignSize.y / 2, 0}, knot, 0.006f); });
    // The clip below finds this child by the name "Board", so the two names must change together.
    MeshRenderer& board = AddModel(sign.GetObject(), "Board", scenery, model);
    sign.m_Mesh = board;

    // Edge-on just as the faces are swapped.
    const ClipPtr flip =
        Clip("Flip").Rotation("Board", {{0, Vec3(0)},
                                        {FlipSign::kSwapTime, kUp * 90.0f, Ease::In},
                                        {FlipSign::kSwapTime + FlipSign::kSettleTime, kUp * 180.0f, Ease::Overshoot}});
    // The flip ends at 180 degrees, where board and faces look as they did at 0. The next flip can
    // therefore start from 0 again without a visible jump.
    sign.m_Anim = sign.GetObject().Add<ClipPlayer>(std::vector{flip});
    return board.GetObject();
}

void BuildOpenSign(Object& parent, const Scenery& scenery)
{
    // It hangs in the window by the door. Its collider reaches through the glass, to be turned from the street too.
    constexpr Spot kSpot{{kFront - 0.3f, 1.55f, kEntrance.z - 1.17f}, -90};
    // Local z from -0.44 to 0.04 becomes x from 7.66 to 8.14, just past the outer face of the
    // front wall at 8.1.
    auto& sign = AddFixture<InteractableOpenCloseSign>(
        parent, "OpenSign", kSpot, {{-0.28f, -0.22f, -0.44f}, {0.28f, 0.22f, 0.04f}}, EGameAction::Interact);
    Object& board = HangBoard(sign, scenery, kCeiling - kSpot.position.y);
    sign.m_OpenShopMesh = AddFace(board, scenery, "OPEN", kWelcoming);
    sign.m_CloseShopMesh = AddFace(board, scenery, "CLOSED", kForbidding);
    // Both faces fill the same space, so one has to be hidden. The shop begins with CLOSED
    // showing.
    sign.m_OpenShopMesh->SetActive(false);
}

void BuildLightSwitch(Object& parent, const Scenery& scenery)
{
    constexpr Spot kSpot{{kFront - 0.16f, 1.35f, ColumnEdge(2)}, 90};
    // Yaw 90 turns local -z into the room: the collider covers x from 7.79 to 7.84 and stays on
    // the inner side of the wall.
    auto& lightSwitch = AddFixture<InteractableLightSwitch>(
        parent, "LightSwitch", kSpot, {{-0.14f, -0.18f, -0.05f}, {0.14f, 0.18f, 0}}, EGameAction::Interact);
    MeshBuilder model;
    model.Paint(kTrim).Glow(0.1f).Extrude({}, RoundedOutline({0.16f, 0.22f}, 0.025f), 0.04f, 0.008f);
    // The rocker glows, to be found in the dark.
    model.Paint(kBrass).Glow(0.6f).At({0, 0, -0.02f}, Euler(10, 0, 0), [&] {
        model.Box({}, {0.07f, 0.12f, 0.03f}, 0.006f);
    });
    lightSwitch.m_Mesh = AddModel(lightSwitch.GetObject(), "Model", scenery, model);
}

MeshBuilder WheelieBin()
{
    constexpr Color kGreen = Rgb(0x3E8A5C);
    MeshBuilder bin;
    // Narrows whatever is drawn inside Bent towards the floor: x and z are scaled by 0.8 at height
    // 0 and by 1 at height 1. The badge is drawn in there as well, so that it follows the sloping
    // front.
    const auto taper = [](Vec3 p) { return p * Vec3(0.8f + 0.2f * p.y, 1, 0.8f + 0.2f * p.y); };
    bin.Gloss(0.3f).Bent(taper, [&] {
        bin.Gradient(kGreen.Scaled(0.85f), kGreen).Box({0, 0.5f, 0}, {0.66f, 0.96f, 0.66f}, 0.05f);
        bin.Paint(kTrim).Extrude({0, 0.62f, -0.33f}, CircleOutline(0.17f), 0.012f).Paint(kGreen);
        // One arrow, 0.07 below the badge's middle, is repeated at three rolls to make a ring. It
        // sits 0.005 further forward than the disc, so it is not buried in it.
        for (const float roll : {0.0f, 120.0f, 240.0f})
            bin.At({0, 0.62f, -0.335f}, Euler(0, 0, roll), [&] {
                const Outline arrow{{-0.07f, -0.014f}, {-0.07f, 0.014f},  {0.015f, 0.014f}, {0.015f, 0.036f},
                                    {0.07f, 0},        {0.015f, -0.036f}, {0.015f, -0.014f}};
                bin.Extrude({0, -0.07f, 0}, arrow, 0.012f);
            });
    });
    bin.Paint(kGreen.Scaled(0.85f)).Box({0, 0.95f, 0}, {0.72f, 0.07f, 0.72f}, 0.02f);
    // The origin is at the lid's rear edge and the boxes are set back from it by -0.37, so the
    // tilt of 4 degrees turns the lid as on a hinge, not about its middle.
    bin.Paint(kBrass).At({0, 1.02f, 0.36f}, Euler(4, 0, 0), [&] {
        bin.Box({0, 0, -0.37f}, {0.75f, 0.06f, 0.76f}, 0.025f).Box({0, 0.04f, -0.37f}, {0.52f, 0.05f, 0.5f}, 0.024f);
    });
    bin.Paint(kIron).Cylinder({-0.28f, 0.98f, 0.4f}, {0.28f, 0.98f, 0.4f}, 0.02f);
    bin.Mirrored([&] { bin.Cylinder({0.28f, 0.13f, 0.24f}, {0.35f, 0.13f, 0.24f}, 0.13f, 0.015f); });
    return bin;
}

void BuildTrashBin(Object& parent, const Scenery& scenery)
{
    // One box serves as both the collider and the hole in the walkable area, so the two stay in
    // step when its size changes.
    constexpr Bounds kBody{{-0.37f, 0, -0.37f}, {0.37f, 1.1f, 0.37f}};
    auto& bin = AddFixture<InteractableTrashBin>(parent, "TrashBin", kTrashBin, kBody, EGameAction::TrashDispose);
    bin.m_ObjectType = EObjectType::Trashbin;
    bin.m_Mesh = AddModel(bin.GetObject(), "Model", scenery, WheelieBin());
    bin.GetObject().Add<NavBox>(NavBox::Kind::CutOut, kBody.Size(), kBody.Center());
    bin.GetObject().Add<ContactShadow>(Vec2(0.6f));
}

} // namespace

void BuildFixtures(Object& parent, const Scenery& scenery)
{
    BuildOpenSign(parent, scenery);
    BuildLightSwitch(parent, scenery);
    BuildTrashBin(parent, scenery);
}

Object& BuildWarehouseSign(Object& parent, const Scenery& scenery)
{
    constexpr Spot kSpot{{kWarehouseDoor.x + 0.42f, 1.95f, kWarehouseDoor.z + 1.26f}, -90};
    // Here the collider reaches back towards the wall, over x from 2.12 to 2.46, and ends just
    // short of the wall's face at 2.1. Unlike the shop's sign it does not go through.
    auto& sign = AddFixture<InteractableWarehouseAllowEnterSign>(
        parent, "WarehouseSign", kSpot, {{-0.28f, -0.2f, -0.04f}, {0.28f, 0.2f, 0.3f}}, EGameAction::Interact);
    Object& board = HangBoard(sign, scenery, kCeiling - kSpot.position.y);
    // The same two slots as on the shop's sign, but the first now holds the forbidding face. With
    // that one hidden, the sign begins as COME IN.
    sign.m_OpenShopMesh = AddFace(board, scenery, "NO ENTRY", kForbidding);
    sign.m_CloseShopMesh = AddFace(board, scenery, "COME IN", kWelcoming);
    sign.m_OpenShopMesh->SetActive(false);
    return sign.GetObject();
}

} // namespace foil::place
