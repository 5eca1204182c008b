/*
 * Pairs each action with its key, pad button and hint text, for Do and Hold to choose from by
 * device. Many share one input: kUse, kTakeBox and kPlace are all Mouse0 and RightTrigger, so
 * there the game's state decides what happens. By touch the hint picks the button, so its text
 * must match the one on screen.
 */
#pragma once

#include "support/DevicePress.h"

namespace foil
{

// The shop floor's actions as the key hints name them, on keyboard and mouse and on the pad.
inline constexpr Press kUse{Key::Mouse0, PadButton::RightTrigger, "Use"};
inline constexpr Press kTakeBox{Key::Mouse0, PadButton::RightTrigger, "Take Box"};
inline constexpr Press kOpenBox{Key::E, PadButton::RightShoulder, "Open Box"};
inline constexpr Press kPutItem{Key::Mouse0, PadButton::RightTrigger, "Put Item"};
// Taking is on the opposite button and trigger from putting; the cards below are split the same
// way.
inline constexpr Press kTakeItem{Key::Mouse1, PadButton::LeftTrigger, "Take Item"};
inline constexpr Press kStoreBox{Key::Mouse0, PadButton::RightTrigger, "Store Box"};
inline constexpr Press kRefill{Key::Mouse0, PadButton::RightTrigger, "Refill"};
inline constexpr Press kBin{Key::Mouse0, PadButton::RightTrigger, "Throw Away"};
inline constexpr Press kMove{Key::Q, PadButton::LeftShoulder, "Move"};
inline constexpr Press kPlace{Key::Mouse0, PadButton::RightTrigger, "Place"};
inline constexpr Press kBoxUp{Key::F, PadButton::East, "Box Up"};
inline constexpr Press kSell{Key::R, PadButton::West, "Sell"};
inline constexpr Press kViewCard{Key::Mouse0, PadButton::RightTrigger, "View Card"};
inline constexpr Press kTakeCard{Key::Mouse1, PadButton::LeftTrigger, "Take Card"};
inline constexpr Press kPutCard{Key::Mouse0, PadButton::RightTrigger, "Put Card"};

} // namespace foil
