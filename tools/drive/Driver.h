#pragma once

#include "engine/input/Input.h"
#include "engine/platform/Engine.h"
#include "engine/scene/Object.h"

namespace foil
{

// Plays a running engine without a window, a sixtieth of a second at a time. All it does goes through the player's
// input queue, so it cannot press what a player cannot. Whatever cannot be done throws std::runtime_error.
// Press, Look, Aim and Walk use the device that was used last. Screen points are pixels from the bottom left.
class Driver
{
public:
    static constexpr float kFrameTime = 1.0f / 60;

    explicit Driver(Engine& engine) : m_Engine(engine) {}
    Engine& GetEngine() const { return m_Engine; }

    // Time.
    void Step(int frames = 1);
    void Wait(float seconds);
    void WaitUntil(const std::function<bool()>& condition, float seconds, std::string_view what);
    void WaitForText(std::string_view text, float seconds = 30);
    float MedianStepMilliseconds() const { return m_MedianStep; } // of the last Wait

    // Single inputs. Each runs frames until the game has seen it.
    void Send(InputEvent event);
    void Tap(Key key);
    void Tap(PadButton button);
    void TapScreen(Vec2 point);
    void MovePointer(Vec2 point);
    // Touches a device without doing anything with it, plugging the pad in if need be.
    void PickUp(Device device);

    // Clicks or taps the widget with that text or object name.
    void Press(std::string_view textOrName);

    // Turns the view right and down by so many degrees, as far as the game lets it.
    void Look(float yaw, float pitch);
    // An object is aimed at by the middle of its collider, if it has one.
    void Aim(const Object& target);
    void Aim(Vec3 point);
    // Walks up to an object and aims at it, or onto it if it has no collider.
    void Walk(const Object& target);
    void WalkTo(Vec3 point, float within = 0.2f);
    // Holds the walk straight ahead, or lets it go: the key, the left stick or the thumb on the joystick.
    void HoldForward(bool isWalking);

    // What is there.
    static bool IsShown(std::string_view text);
    // Whether `press` would find it shown and uncovered.
    static bool CanPress(std::string_view textOrName);
    static Object& FindNearest(std::string_view name);
    static RefList<Component> FindByClass(std::string_view className);
    void Shot(const std::filesystem::path& file);

private:
    void TurnTo(Vec2 angles);
    Vec2 Nudge(Vec2 amount);
    void DragTouchPad(Vec2 pixels);
    void TiltRightStick(Vec2 amount);
    bool WalkLeg(Vec3 waypoint, const std::function<bool()>& hasArrived);

    Engine& m_Engine;
    float m_MedianStep = 0;
};

} // namespace foil
