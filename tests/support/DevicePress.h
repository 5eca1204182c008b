#pragma once

#include "drive/Driver.h"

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

// Names the cases of a test that is run once for each device.
inline std::string DeviceName(const testing::TestParamInfo<Device>& info)
{
    constexpr const char* kNames[] = {"KeyboardAndMouse", "Touch", "Gamepad"};
    return kNames[static_cast<int>(info.param)];
}

} // namespace foil
