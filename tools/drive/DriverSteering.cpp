/*
 * Turns the view and walks the player to a target with whichever device was used last. Nudge gives
 * one piece of look input and measures the turn in degrees; TurnTo works out the scale from two
 * such probes and repeats until the error is small. Walks follow a found path leg by leg, each leg
 * first turning with TurnTo and then holding forward until it arrives or stalls. Turning may
 * quietly stop short, so Aim and WalkTo check the outcome themselves and throw.
 */
#include "drive/Driver.h"

#include "engine/nav/PathFinder.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/TouchPad.h"

// The driver knows nothing of the game's sensitivity or smoothing. Like a player, it moves, sees what that did, and
// corrects. Angles here are (yaw, pitch), and an amount of look input is (right, up) in the device's own units.
namespace foil
{

namespace
{

// Separate touches, so that looking and walking do not end each other or a tap.
constexpr int kLookFinger = 101;
constexpr int kWalkFinger = 102;
constexpr float kProbeAmount = 20;
// One frame of the stick at full tilt counts as this many units of look input.
constexpr float kAmountPerStickFrame = 20;
constexpr float kCloseEnoughDegrees = 0.05f;
constexpr float kArmsReach = 1.3f;

const Object& Eye()
{
    if (!Camera::Main())
        throw std::runtime_error("there is no camera");
    return Camera::Main()->GetObject();
}

Vec2 AnglesOf(Vec3 direction)
{
    const Vec3 euler = EulerAngles(LookRotation(direction));
    // Pitch is brought to a signed angle, 350 becoming -10, so that TurnBetween can simply
    // subtract it.
    return {euler.y, DeltaAngle(0, euler.x)};
}

Vec2 TurnBetween(Vec2 from, Vec2 to)
{
    // Yaw takes the short way round, so from 350 to 10 is 20 and not -340.
    return {DeltaAngle(from.x, to.x), to.y - from.y};
}

Vec2 ViewAngles()
{
    return AnglesOf(Eye().Forward());
}

float DistanceAcrossFloor(Vec3 point)
{
    const Vec3 offset = point - Eye().Position();
    // Height is left out, since the eye is above the floor that the points lie on.
    return std::hypot(offset.x, offset.z);
}

template <class Control>
Rect RectOf(std::string_view what)
{
    const Ref<Control> control = Scene::Find<Control>();
    if (!control)
        throw std::runtime_error(fmt::format("there is no {} on the screen", what));
    return control->ScreenRect();
}

} // namespace

void Driver::DragTouchPad(Vec2 pixels)
{
    const Rect pad = RectOf<ui::TouchPad>("touch pad");
    const Vec2 start = pad.Center();
    // A drag cannot leave the pad, so from its middle it covers half the pad at most: on one 400
    // wide, 300 to the right becomes 200. TurnTo makes up the rest in further rounds.
    const Vec2 end = glm::clamp(start + pixels, pad.min, pad.max);
    Send(TouchEvent{kLookFinger, TouchEvent::Kind::Down, start});
    Send(TouchEvent{kLookFinger, TouchEvent::Kind::Move, end});
    Send(TouchEvent{kLookFinger, TouchEvent::Kind::Up, end});
}

// Spreads the amount over whole frames and tilts less to fit: 50 units are 2.5 full frames, so the
// stick is held for 3 at 0.83 of the way from dead zone to full. The amount must not be zero, as
// its direction is needed; TurnTo sees to that.
void Driver::TiltRightStick(Vec2 amount)
{
    const float fullFrames = glm::length(amount) / kAmountPerStickFrame;
    const int frames = std::max(1, CeilToInt(fullFrames));
    const Vec2 tilt =
        Vec2(Normalized(Vec3(amount, 0))) * Lerp(Input::kStickDeadZone, 1, fullFrames / static_cast<float>(frames));
    // Pushed without a frame in between, so both axes change together.
    Input::Push(PadAxisEvent{PadAxis::RightX, tilt.x});
    Input::Push(PadAxisEvent{PadAxis::RightY, tilt.y});
    Step(frames);
    // The release is only queued; the first settling frame in Nudge delivers it.
    Input::Push(PadAxisEvent{PadAxis::RightX, 0});
    Input::Push(PadAxisEvent{PadAxis::RightY, 0});
}

// Gives some look input, lets the view settle and returns how far it turned.
Vec2 Driver::Nudge(Vec2 amount)
{
    constexpr int kLongestSettling = 60;
    const Vec2 before = ViewAngles();
    if (Input::LastDevice() == Device::Touch)
        DragTouchPad(amount);
    else if (Input::LastDevice() == Device::Gamepad)
        TiltRightStick(amount);
    else
        Send(MouseMoveEvent{Input::PointerPosition(), amount});

    // Smoothing can carry the turn on after the input, so frames run until one turns the view by
    // less than 0.005 degrees, or 60 have passed.
    for (int i = 0; i < kLongestSettling; ++i)
    {
        const Vec2 last = ViewAngles();
        Step();
        if (glm::length(TurnBetween(last, ViewAngles())) < kCloseEnoughDegrees / 10)
            break;
    }
    return TurnBetween(before, ViewAngles());
}

void Driver::TurnTo(Vec2 angles)
{
    constexpr int kMostRounds = 24;
    constexpr float kNoTurn = 1e-3f;
    const auto error = [angles] { return TurnBetween(ViewAngles(), angles); };
    // Leaves before probing, since the probes themselves move the view.
    if (glm::length(error()) < kCloseEnoughDegrees)
        return;

    // At a limit the view turns only the other way.
    Vec2 degreesPerUnit = Nudge(Vec2(kProbeAmount)) / kProbeAmount;
    const Vec2 back = Nudge(Vec2(-kProbeAmount)) / -kProbeAmount;
    // With the pitch at its upper limit the first probe may turn 0 degrees and the second -3,
    // giving 0 and 0.15 degrees per unit; the larger one is the true response.
    for (const int axis : {0, 1})
        if (std::abs(back[axis]) > std::abs(degreesPerUnit[axis]))
            degreesPerUnit[axis] = back[axis];

    for (int round = 0; round < kMostRounds && glm::length(error()) >= kCloseEnoughDegrees; ++round)
    {
        Vec2 amount{0};
        // An axis that answered neither probe is left alone, which avoids dividing by almost zero.
        // Otherwise an error of 30 degrees at 0.15 per unit asks for 200 units.
        for (const int axis : {0, 1})
            if (std::abs(degreesPerUnit[axis]) > kNoTurn)
                amount[axis] = error()[axis] / degreesPerUnit[axis];
        // No input left to give, or no turn from it, means the view is at a limit, and more rounds
        // would not help.
        if (amount == Vec2(0) || glm::length(Nudge(amount)) < kNoTurn)
            return;
    }
}

void Driver::Look(float yaw, float pitch)
{
    // In quarter turns, since a target half a turn away could be reached either way round.
    const int parts = std::max(1, CeilToInt(std::abs(yaw) / 90));
    // Each part aims from this first view, so small errors do not add up. A yaw of 200 is done in
    // 3 parts of 67 degrees.
    const Vec2 start = ViewAngles();
    for (int part = 1; part <= parts; ++part)
        TurnTo(start + Vec2(yaw, pitch) * (static_cast<float>(part) / static_cast<float>(parts)));
}

void Driver::Aim(const Object& target)
{
    const Ref<Collider> collider = target.Get<Collider>();
    Aim(collider ? collider->WorldBox().center : target.Position());
}

void Driver::Aim(Vec3 point)
{
    constexpr float kMissDegrees = 1;
    TurnTo(AnglesOf(point - Eye().Position()));
    // The eye's position is read again because frames have run while turning.
    if (const float miss = Angle(Eye().Forward(), point - Eye().Position()); miss > kMissDegrees)
        throw std::runtime_error(fmt::format("the view stops {:.0f} degrees short of the target", miss));
}

// The release goes to the device used last, so that must still be the one that began the hold.
void Driver::HoldForward(bool isWalking)
{
    if (Input::LastDevice() == Device::KeyboardAndMouse)
        return Send(KeyEvent{Key::W, isWalking});
    if (Input::LastDevice() == Device::Gamepad)
        return Send(PadAxisEvent{PadAxis::LeftY, isWalking ? 1.0f : 0.0f});
    if (!isWalking)
        return Send(TouchEvent{kWalkFinger, TouchEvent::Kind::Up, {}});

    const Rect stick = RectOf<ui::Joystick>("joystick");
    Send(TouchEvent{kWalkFinger, TouchEvent::Kind::Down, stick.Center()});
    // Sliding from the middle to the top edge pushes the joystick straight forward.
    Send(TouchEvent{kWalkFinger, TouchEvent::Kind::Move, {stick.Center().x, stick.max.y}});
}

// Faces the waypoint and walks for as long as that brings it nearer. Returns whether it was reached.
bool Driver::WalkLeg(Vec3 waypoint, const std::function<bool()>& hasArrived)
{
    constexpr float kReached = 0.18f;
    constexpr int kPatienceFrames = 12;
    constexpr int kBrakingFrames = 10;
    const auto isThere = [&] { return hasArrived() || DistanceAcrossFloor(waypoint) < kReached; };
    if (isThere())
        return true;

    // Only the yaw turns; the pitch stays as it is.
    TurnTo({AnglesOf(waypoint - Eye().Position()).x, ViewAngles().y});
    HoldForward(true);
    float nearest = kInfinity;
    for (int stalled = 0; !isThere() && stalled < kPatienceFrames; Step())
    {
        const float distance = DistanceAcrossFloor(waypoint);
        // Progress means at least a millimetre nearer than ever before on this leg. After 12
        // frames without it the leg ends, whether the player is blocked or has walked past.
        stalled = distance < nearest - 1e-3f ? 0 : stalled + 1;
        nearest = std::min(nearest, distance);
    }
    // Taken before letting go, since the player may slide on while braking.
    const bool isReached = isThere();
    HoldForward(false);
    Step(kBrakingFrames);
    return isReached;
}

void Driver::WalkTo(Vec3 point, float within)
{
    constexpr int kAttempts = 4;
    const auto hasArrived = [&] { return DistanceAcrossFloor(point) <= within; };
    // Each attempt plans a new path from where the last one ended. A leg that fails is tried once
    // more, facing the waypoint afresh, before the path is given up. Once the target is within
    // range the remaining legs return at once.
    for (int attempt = 0; attempt < kAttempts; ++attempt)
    {
        // The player may go where no path does, so the last leg is straight.
        Path path = FindPath(Eye().Position(), point);
        path.push_back(point);
        for (const Vec3& waypoint : path)
            if (!WalkLeg(waypoint, hasArrived) && !WalkLeg(waypoint, hasArrived))
                break;
        if (hasArrived())
            return;
    }
    throw std::runtime_error(fmt::format("the walk ends {:.1f} m from the target", DistanceAcrossFloor(point)));
}

void Driver::Walk(const Object& target)
{
    const Ref<Collider> collider = target.Get<Collider>();
    if (!collider)
        return WalkTo(target.Position());
    // The nearest point of the box is chosen once, from where the walk begins, and being within
    // arm's reach of it is enough.
    WalkTo(collider->WorldBox().ClosestPoint(Eye().Position()), kArmsReach);
    Aim(target);
}

} // namespace foil
