/*
 * Turns a queue of device events into state that holds still for a frame. Push only appends;
 * BeginFrame clears the marks of the last frame and applies events from the front until one has to
 * wait, which holds back all behind it and so keeps their order. EmulateMouse then lays one finger
 * over the pointer and Key::Mouse0. The getters read the same per-run Devices that these steps
 * write.
 */
#include "engine/input/Input.h"

#include "engine/core/PerRun.h"

#include <array>
#include <deque>
#include <optional>
#include <utility>

namespace foil
{

namespace
{

using Input::kStickDeadZone;

constexpr float kTriggerThreshold = 0.5f;
constexpr int kMouseFinger = 0;

// A key or button: whether it is down, and what happened to it this frame. hasChanged with isHeld
// means it went down, and without isHeld that it went up.
struct Switch
{
    bool isHeld = false;
    bool hasChanged = false;
    bool hasRepeated = false;

    // Refuses a second change in one frame, which would hide the first.
    bool Set(bool isDown)
    {
        if (isDown != isHeld && hasChanged)
            return false;
        // A down while already held is auto-repeat. It changes nothing, so it is accepted even in
        // the frame of the press.
        hasRepeated |= isDown && isHeld;
        hasChanged |= isDown != isHeld;
        isHeld = isDown;
        return true;
    }
};

// Each Apply returns false for an event that has to wait for the next frame.
struct Devices
{
    bool Apply(const KeyEvent& event);
    bool Apply(const MouseMoveEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const TextEvent& event);
    bool Apply(const TouchEvent& event);
    bool Apply(const PadPlugEvent& event);
    bool Apply(const PadButtonEvent& event);
    bool Apply(const PadAxisEvent& event);

    void ForgetLastFrame();
    Switch& Of(PadButton button) { return padButtons[static_cast<int>(button)]; }
    Vec2 Stick(PadAxis x, PadAxis y) const;

    // A refused event stays at the front and is tried again next frame.
    std::deque<InputEvent> queue;
    Device lastDevice = Device::KeyboardAndMouse;

    std::array<Switch, kKeyLimit> keys;
    // Outside the window until the first move arrives.
    Vec2 pointerPosition{-1};
    Vec2 mouseDelta{0};
    float wheel = 0;
    bool isPointerCaptured = false;
    std::string typedText;
    bool isEnteringText = false;

    std::vector<Touch> touches;
    // The finger that EmulateMouse follows until it lifts; empty when there is none.
    std::optional<int> fingerAsMouse;
    // Kept apart from keys, so a finger's press and the real button do not overwrite each other.
    // SwitchOf chooses between them.
    Switch emulatedButton;
    bool isMouseFinger = false;
    // This and queuedMousePosition follow the mouse as events are pushed, so they may run ahead of
    // the state shown this frame.
    bool isMouseFingerDown = false;
    Vec2 queuedMousePosition{0};

    bool hasPad = false;
    PadFamily padFamily = PadFamily::Letters;
    std::array<Switch, kPadButtonCount> padButtons;
    std::array<float, kPadAxisCount> padAxes{};
    Signal<bool> onPadPlugged;
};

bool Devices::Apply(const KeyEvent& event)
{
    // Returning true drops the event. False would leave it at the front and block the queue for
    // good.
    if (event.key == Key::None || !IsIndexOf(keys, static_cast<int>(event.key)))
        return true;
    if (event.isDown)
        lastDevice = Device::KeyboardAndMouse;
    return keys[static_cast<int>(event.key)].Set(event.isDown);
}

bool Devices::Apply(const MouseMoveEvent& event)
{
    // A click must land where it was made.
    if (keys[static_cast<int>(Key::Mouse0)].hasChanged && !isPointerCaptured)
        return false;
    // A captured pointer keeps its last position, while its movement still adds up in mouseDelta.
    if (!isPointerCaptured)
        pointerPosition = event.position;
    mouseDelta += event.delta;
    if (event.delta != Vec2(0))
        lastDevice = Device::KeyboardAndMouse;
    return true;
}

bool Devices::Apply(const WheelEvent& event)
{
    wheel += event.notches;
    return true;
}

bool Devices::Apply(const TextEvent& event)
{
    if (isEnteringText)
        typedText += event.text;
    return true;
}

bool Devices::Apply(const TouchEvent& event)
{
    lastDevice = Device::Touch;
    const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
    if (touch == touches.end())
    {
        // A move or lift of a finger that is not known is dropped; only a press starts a touch.
        if (event.kind == TouchEvent::Kind::Down)
            touches.push_back({.finger = event.finger, .position = event.position, .wentDown = true});
        return true;
    }
    // After a press, any further event of that finger waits, so the touch shows where it went down
    // for a whole frame. After a lift, a new press waits until the old touch has been erased.
    if (touch->wentDown || touch->wentUp)
        return false;

    // Several moves in one frame add up, so delta covers the whole way since the last frame.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    touch->wentUp = event.kind == TouchEvent::Kind::Up;
    return true;
}

bool Devices::Apply(const PadPlugEvent& event)
{
    hasPad = event.isConnected;
    if (hasPad)
    {
        padFamily = event.family;
    }
    else
    {
        // No more events will release what was held, so do it here. Only buttons that were held
        // are marked as changed, and so report WentUp.
        padAxes = {};
        for (Switch& button : padButtons)
            button = {.hasChanged = button.isHeld};
        if (lastDevice == Device::Gamepad)
            lastDevice = Device::KeyboardAndMouse;
    }
    // Called last, so that handlers already see the new pad state.
    onPadPlugged(hasPad);
    return true;
}

bool Devices::Apply(const PadButtonEvent& event)
{
    if (!hasPad)
        return true;
    if (event.isDown)
        lastDevice = Device::Gamepad;
    return Of(event.button).Set(event.isDown);
}

bool Devices::Apply(const PadAxisEvent& event)
{
    if (!hasPad)
        return true;
    // Triggers end up as buttons and their axis values are not stored. Values of 0.6 and then 0.2
    // in one frame give a press now and a release in the next, as the button refuses the second
    // change.
    if (event.axis == PadAxis::LeftTrigger || event.axis == PadAxis::RightTrigger)
    {
        const PadButton trigger = event.axis == PadAxis::LeftTrigger ? PadButton::LeftTrigger : PadButton::RightTrigger;
        return Apply(PadButtonEvent{trigger, event.value >= kTriggerThreshold});
    }
    padAxes[static_cast<int>(event.axis)] = Clamp(event.value, -1, 1);
    // A stick has to pass 0.3, twice the dead zone, to count as use of the pad, so slight drift
    // does not take over from another device.
    if (std::abs(event.value) > 2 * kStickDeadZone)
        lastDevice = Device::Gamepad;
    return true;
}

void Devices::ForgetLastFrame()
{
    // Naming only isHeld resets the other marks to false.
    for (Switch& key : keys)
        key = {.isHeld = key.isHeld};
    for (Switch& button : padButtons)
        button = {.isHeld = button.isHeld};
    // Cleared whole, as EmulateMouse sets it anew each frame while its finger is down.
    emulatedButton = {};
    mouseDelta = {};
    wheel = 0;
    typedText.clear();

    // A lifted touch has been visible for its one frame, so it goes before new events are applied.
    std::erase_if(touches, [](const Touch& touch) { return touch.wentUp; });
    for (Touch& touch : touches)
    {
        touch.wentDown = false;
        touch.delta = {};
    }
}

Vec2 Devices::Stick(PadAxis x, PadAxis y) const
{
    const Vec2 raw{padAxes[static_cast<int>(x)], padAxes[static_cast<int>(y)]};
    const float length = glm::length(raw);
    // Rescales what lies beyond the dead zone, so the value grows from 0 instead of jumping. A
    // length of 0.575 becomes (0.575 - 0.15) / 0.85 = 0.5 in the same direction. The comparison
    // also keeps a centred stick from dividing by zero.
    return length <= kStickDeadZone ? Vec2(0) : raw * (InverseLerp(kStickDeadZone, 1, length) / length);
}

Devices& State()
{
    return PerRun<Devices>();
}

// Key-binding files may hold any number, so an unknown key is simply never pressed.
Switch SwitchOf(Key key)
{
    const Devices& devices = State();
    // hasChanged is tested too, because in the frame of the lift the button is no longer held but
    // must still report WentUp.
    if (key == Key::Mouse0 && (devices.emulatedButton.isHeld || devices.emulatedButton.hasChanged))
        return devices.emulatedButton;
    return IsIndexOf(devices.keys, static_cast<int>(key)) ? devices.keys[static_cast<int>(key)] : Switch{};
}

// Returns whether the event was the mouse's, and so has been dealt with.
bool PushMouseAsFinger(const InputEvent& event)
{
    Devices& devices = State();
    if (const auto* move = std::get_if<MouseMoveEvent>(&event))
    {
        // Remembered even with the button up, since the press event carries no position of its
        // own.
        devices.queuedMousePosition = move->position;
        if (devices.isMouseFingerDown)
            devices.queue.emplace_back(TouchEvent{kMouseFinger, TouchEvent::Kind::Move, move->position});
        return true;
    }
    const auto* key = std::get_if<KeyEvent>(&event);
    // Other keys, mouse buttons and the wheel go into the queue unchanged.
    if (!key || key->key != Key::Mouse0)
        return false;
    // Drops events that change nothing, such as auto-repeat or the release that ReleaseEverything
    // pushes for a button that is up.
    if (std::exchange(devices.isMouseFingerDown, key->isDown) == key->isDown)
        return true;
    const auto kind = key->isDown ? TouchEvent::Kind::Down : TouchEvent::Kind::Up;
    devices.queue.emplace_back(TouchEvent{kMouseFinger, kind, devices.queuedMousePosition});
    return true;
}

} // namespace

bool Input::IsHeld(Key key)
{
    return SwitchOf(key).isHeld;
}

bool Input::WentDown(Key key)
{
    const Switch state = SwitchOf(key);
    return state.hasChanged && state.isHeld;
}

bool Input::WentUp(Key key)
{
    const Switch state = SwitchOf(key);
    return state.hasChanged && !state.isHeld;
}

bool Input::Repeated(Key key)
{
    return WentDown(key) || SwitchOf(key).hasRepeated;
}

Vec2 Input::PointerPosition()
{
    return State().pointerPosition;
}

Vec2 Input::MouseDelta()
{
    return State().mouseDelta;
}

float Input::WheelNotches()
{
    return State().wheel;
}

bool Input::IsPointerCaptured()
{
    return State().isPointerCaptured;
}

void Input::SetPointerCaptured(bool isCaptured)
{
    State().isPointerCaptured = isCaptured;
}

const std::vector<Touch>& Input::Touches()
{
    return State().touches;
}

void Input::ClaimTouch(int finger)
{
    // The claim lasts as long as the touch, since ForgetLastFrame leaves it alone. To keep the
    // finger from becoming the mouse, it has to be made before EmulateMouse runs in the frame of
    // the press.
    for (Touch& touch : State().touches)
        touch.isClaimed |= touch.finger == finger;
}

bool Input::IsMouseAFinger()
{
    return State().isMouseFinger;
}

void Input::SetMouseIsFinger(bool isFinger)
{
    State().isMouseFinger = isFinger;
    if (isFinger)
        State().lastDevice = Device::Touch;
}

const std::string& Input::TypedText()
{
    return State().typedText;
}

bool Input::IsEnteringText()
{
    return State().isEnteringText;
}

void Input::SetEnteringText(bool isEntering)
{
    State().isEnteringText = isEntering;
}

bool Input::HasPad()
{
    return State().hasPad;
}

PadFamily Input::GetPadFamily()
{
    return State().padFamily;
}

Signal<bool>& Input::OnPadPlugged()
{
    return State().onPadPlugged;
}

bool Input::IsHeld(PadButton button)
{
    return State().Of(button).isHeld;
}

bool Input::WentDown(PadButton button)
{
    return State().Of(button).hasChanged && IsHeld(button);
}

bool Input::WentUp(PadButton button)
{
    return State().Of(button).hasChanged && !IsHeld(button);
}

Vec2 Input::LeftStick()
{
    return State().Stick(PadAxis::LeftX, PadAxis::LeftY);
}

Vec2 Input::RightStick()
{
    return State().Stick(PadAxis::RightX, PadAxis::RightY);
}

Device Input::LastDevice()
{
    return State().lastDevice;
}

void Input::Push(InputEvent event)
{
    if (!State().isMouseFinger || !PushMouseAsFinger(event))
        State().queue.push_back(std::move(event));
}

void Input::BeginFrame()
{
    Devices& devices = State();
    devices.ForgetLastFrame();
    const auto apply = [&devices](const auto& event) { return devices.Apply(event); };
    // Stops at the first refusal. Down, up and down of one key, pushed together, take three
    // frames.
    while (!devices.queue.empty() && std::visit(apply, devices.queue.front()))
        devices.queue.pop_front();
}

void Input::EmulateMouse()
{
    Devices& devices = State();
    for (const Touch& touch : devices.touches)
    {
        // Only a fresh press is taken up, so a second finger already resting on the screen does
        // not become the mouse when the first lifts.
        if (!devices.fingerAsMouse && touch.wentDown && !touch.isClaimed)
            devices.fingerAsMouse = touch.finger;
        if (devices.fingerAsMouse != touch.finger)
            continue;

        devices.pointerPosition = touch.position;
        // Devices::Apply never lets a touch go down and up in one frame, so a change is one or the
        // other.
        devices.emulatedButton = {.isHeld = !touch.wentUp, .hasChanged = touch.wentDown || touch.wentUp};
        // Frees the place for another finger, while emulatedButton still shows the release until
        // the next BeginFrame.
        if (touch.wentUp)
            devices.fingerAsMouse.reset();
        return;
    }
}

void Input::ReleaseEverything()
{
    // Goes through the queue, so it takes effect from the next BeginFrame, after events already
    // waiting. Releasing a key that is up does nothing.
    for (const Key key : AllKeys())
        Push(KeyEvent{key, false});
    for (const Touch& touch : Touches())
        Push(TouchEvent{touch.finger, TouchEvent::Kind::Up, touch.position});
}

} // namespace foil
