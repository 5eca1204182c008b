#include "bench/ViewClearance.h"
#include "customers/visit/Customer.h"
#include "customers/visit/CustomerManager.h"
#include "engine/physics/Walker.h"
#include "engine/scene/Scene.h"
#include "scenes/shop/place/FloorPlan.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/player/LookCameraController.h"
#include "support/DevicePress.h"
#include "support/PlayTest.h"

namespace foil
{
namespace
{

// Every doorway is walked through along x; the shop side of the street doors, and of the storeroom door, is -x.
struct Doorway
{
    const char* name;
    Vec3 middle;
};

constexpr Doorway kDoorways[] = {
    {"the shop's door", plan::kEntrance},
    {"the storeroom door", plan::kWarehouseDoor},
    {"a glass door", plan::GlassDoor(0)},
};

// A player who aims roughly: up to 30 degrees off the doorway's axis, and a quarter of its width off its middle.
constexpr float kAngles[] = {-30, 0, 30};
constexpr float kOffsets[] = {-plan::kDoorWidth / 4, 0, plan::kDoorWidth / 4};

constexpr float kRunUp = 1.2f; // from the start to the doorway, along the way walked
// Through: the whole body is past the wall, with room to spare.
constexpr float kThrough = plan::kWallThickness / 2 + 0.5f;
// The walk takes well under a second; a body that snags takes longer, or never gets through.
constexpr float kPatience = 1.5f;

struct Walk
{
    const Doorway* doorway;
    float way; // -1 into the building, +1 out
    float angle;
    float offset;

    std::string Describe() const
    {
        return fmt::format("{} {}, {:+.0f} degrees, {:+.1f} m off the middle", way < 0 ? "in through" : "out through",
                           doorway->name, angle, offset);
    }

    // The way walked, level: the doorway's axis turned by the angle.
    Vec3 Direction() const
    {
        const float radians = glm::radians(angle);
        return {way * std::cos(radians), 0, std::sin(radians)};
    }

    // Where the walk crosses the doorway.
    Vec3 Crossing() const { return doorway->middle + Vec3(0, 0, offset); }
};

std::vector<Walk> EveryWalk()
{
    std::vector<Walk> walks;
    for (const Doorway& doorway : kDoorways)
        for (const float way : {-1.0f, 1.0f})
            for (const float angle : kAngles)
                for (const float offset : kOffsets)
                    walks.push_back({&doorway, way, angle, offset});
    return walks;
}

// The late shop has every room, so every kind of doorway. In each doorway, on the player's way, a customer has
// stopped, as one of a crowd does.
class DoorwayPlayTest : public PlayTest, public testing::WithParamInterface<Device>
{
protected:
    DoorwayPlayTest()
    {
        Start("late");
        Play().PickUp(GetParam());
    }

    static Object& Body() { return Scene::Find<Walker>()->GetObject(); }

    // With FOILHOUSE_SHOTS set, what the player saw when a walk went wrong is kept there.
    void Shoot(const Walk& walk, std::string_view what)
    {
        if (const char* folder = std::getenv("FOILHOUSE_SHOTS"))
            Play().Shot(std::filesystem::path(folder) / fmt::format("doorway-{}-{}-{}{:+.0f}{:+.1f}.png", what,
                                                                    DeviceName({GetParam(), 0}), walk.way, walk.angle,
                                                                    walk.offset));
    }

    Customer& StoppedCustomer()
    {
        CustomerManager& customers = *CustomerManager::Instance();
        while (customers.GetCustomerList().empty() || !customers.GetCustomerList().back()->GetObject().IsActive())
        {
            customers.CustomerEnterShop();
            Play().Step();
        }
        Customer& customer = *customers.GetCustomerList().back();
        customer.SetEnabled(false);
        return customer;
    }

    // Stands before the doorway facing along the walk, holds forward, and says what went wrong, if anything: the body
    // did not get through in time, or the view went into something on the way.
    std::optional<std::string> Fault(const Walk& walk, Customer& inTheWay)
    {
        const Vec3 direction = walk.Direction();
        inTheWay.GetObject().SetPose(walk.Crossing(), LookRotation(-direction));
        // Put there and turned as the sweep puts the player; the walk itself is the device's.
        InteractionPlayerController::SetPlayerPos(walk.Crossing() - direction * kRunUp);
        Scene::Find<LookCameraController>()->SetRotationAngles(0, glm::degrees(std::atan2(direction.x, direction.z)));
        Play().Step();

        const auto isThrough = [&] { return (Body().Position().x - walk.doorway->middle.x) * walk.way > kThrough; };
        bench::LensWatch lens;
        std::optional<std::string> intrusion;
        Play().HoldForward(true);
        for (float waited = 0; waited < kPatience && !isThrough(); waited += Driver::kFrameTime)
        {
            Play().Step();
            if (!intrusion && (intrusion = lens.Intrusion()))
                Shoot(walk, "lens");
        }
        Play().HoldForward(false);
        const bool isThroughInTime = isThrough();
        if (!isThroughInTime)
            Shoot(walk, "stuck");
        Play().Wait(0.2f);
        if (!isThroughInTime)
            return "stuck";
        return intrusion ? std::optional("the view " + *intrusion) : std::nullopt;
    }
};

// Held forward through any doorway, roughly aimed, the player never sticks on its frame, on what hangs beside it or
// on a customer in the way, and the view never goes into anything.
TEST_P(DoorwayPlayTest, APlayerHoldingForwardWalksThroughEveryDoorway)
{
    Customer& inTheWay = StoppedCustomer();
    std::vector<std::string> faults;
    for (const Walk& walk : EveryWalk())
        if (const std::optional<std::string> fault = Fault(walk, inTheWay))
            faults.push_back(walk.Describe() + ": " + *fault);
    EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryDevice, DoorwayPlayTest,
                         testing::Values(Device::KeyboardAndMouse, Device::Touch, Device::Gamepad), DeviceName);

} // namespace
} // namespace foil
