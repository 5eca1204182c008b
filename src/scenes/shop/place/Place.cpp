/*
 * Puts the whole place together in two ways. BuildPlace makes the one to play in and hands the
 * label of the shop's name from the shop front to the daylight and then to its caller.
 * BuildPlaceBackdrop makes one to look at, with locked rooms that have no manager, a sunset and a
 * camera of its own.
 */
#include "scenes/shop/place/Place.h"

#include "economy/expansion/UnlockRoomManager.h"
#include "engine/render/Camera.h"
#include "scenes/shop/place/Daylight.h"
#include "scenes/shop/place/Fixtures.h"
#include "scenes/shop/place/Interior.h"
#include "scenes/shop/place/Rooms.h"
#include "scenes/shop/place/ShopFront.h"
#include "scenes/shop/place/Street.h"
#include "scenes/shop/place/Structure.h"

namespace foil
{

using namespace place;

namespace
{

void BuildDriftingCamera(Object& parent)
{
    constexpr float kHalfway = 18;
    constexpr Vec3 kFrom{16.2f, 1.6f, 0.4f};
    constexpr Vec3 kTo{16, 1.8f, 2.4f};
    constexpr Vec3 kFromAngles{-9, -69, 0};
    constexpr Vec3 kToAngles{-8, -81, 0};

    Object& camera = parent.AddChild("Camera", kFrom, Euler(kFromAngles));
    camera.Add<Camera>().m_FieldOfView = 54;
    // The last key repeats the first at 36 s, so the loop has no jump.
    const ClipPtr drift = Clip("Drift")
                              .Position("", {{0, kFrom}, {kHalfway, kTo}, {2 * kHalfway, kFrom}})
                              .Rotation("", {{0, kFromAngles}, {kHalfway, kToAngles}, {2 * kHalfway, kFromAngles}})
                              .Loop();
    camera.Add<ClipPlayer>(std::vector{drift}, ClipPlayer::Start::OnEnable).m_UsesRealTime = true;
}

} // namespace

ui::Label& BuildPlace()
{
    Object& root = Object::Create("Place");
    const Scenery scenery;
    BuildStructure(root);
    BuildStreet(root, scenery);
    BuildInterior(root, scenery);
    ui::Label& shopName = BuildShopFront(root, scenery);
    // The shop front has to come first, because the daylight needs its label.
    BuildDaylight(root, scenery, shopName);
    // BuildRooms leaves the manager's sign unset, so it is filled in here.
    BuildRooms(root, scenery).m_WarehouseNoEntrySign = BuildWarehouseSign(root, scenery);
    BuildFixtures(root, scenery);
    return shopName;
}

void BuildPlaceBackdrop()
{
    Object& root = Object::Create("Backdrop");
    const Scenery scenery;
    BuildStreet(root, scenery);
    BuildInterior(root, scenery);
    BuildShopFront(root, scenery).SetKey("Trading Cards");
    BuildLockedRoomScenery(root, scenery);
    BuildSunset(root, scenery);
    BuildDriftingCamera(root);
}

} // namespace foil
