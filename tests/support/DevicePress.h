#pragma once

#include "drive/Driver.h"
#include "engine/ui/Inspect.h"

#include <gtest/gtest.h>

namespace foil
{

// What each device presses for an action. On a touch screen the key hints are the buttons, so a tap names the hint.
struct Press
{
    Key key;
    PadButton button;
    const char* hint;
};

inline void Do(Driver& play, Device device, const Press& press)
{
    switch (device)
    {
    case Device::KeyboardAndMouse:
        return play.Tap(press.key);
    case Device::Gamepad:
        return play.Tap(press.button);
    case Device::Touch:
        return play.Press(press.hint);
    }
}

// Holds the control down for a while: a key, a pad button, or a finger on the hint's button.
inline void Hold(Driver& play, Device device, const Press& press, float seconds)
{
    constexpr int kHoldingFinger = 9;
    const auto edge = [&](bool isDown) {
        switch (device)
        {
        case Device::KeyboardAndMouse:
            return play.Send(KeyEvent{press.key, isDown});
        case Device::Gamepad:
            return play.Send(PadButtonEvent{press.button, isDown});
        case Device::Touch:
            return play.Send(TouchEvent{kHoldingFinger, isDown ? TouchEvent::Kind::Down : TouchEvent::Kind::Up,
                                        ui::FindPressPoint(press.hint)});
        }
    };
    edge(true);
    play.Wait(seconds);
    edge(false);
}

// Names the cases of a test that is run once for each device.
inline std::string DeviceName(const testing::TestParamInfo<Device>& info)
{
    constexpr const char* kNames[] = {"KeyboardAndMouse", "Touch", "Gamepad"};
    return kNames[static_cast<int>(info.param)];
}

} // namespace foil
