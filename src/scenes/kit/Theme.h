#pragma once

#include "engine/core/Color.h"

// The one look of every screen: warm paper, plum ink and a teal accent.
namespace foil::kit
{

// Surfaces.
inline constexpr Color kPaper = Rgb(0xFFF8EC); // dialogs and windows
inline constexpr Color kTile = Rgb(0xFFFFFF);  // entries that lie on paper
inline constexpr Color kWell = Rgb(0xF3E7D3);  // sunken areas: lists, tracks
inline constexpr Color kLine = Rgb(0xE2D1B6);  // borders and dividers
inline constexpr Color kNight = Rgb(0x2E2440); // headers, and plates over the world
inline constexpr Color kScrim = Rgb(0x1A1326, 0.62f);

// Text.
inline constexpr Color kInk = Rgb(0x33283F);
inline constexpr Color kMutedInk = Rgb(0x7A6C7E);
inline constexpr Color kLightInk = Rgb(0xFFF8EC);

// The accent, and the colours that carry a meaning.
inline constexpr Color kAccent = Rgb(0x12968C);
inline constexpr Color kGood = Rgb(0x3B9B4A);
inline constexpr Color kBad = Rgb(0xD9504A);
inline constexpr Color kGold = Rgb(0xFFC247);

// Measures, in UI units.
inline constexpr float kSmallGap = 6;
inline constexpr float kGap = 12;
inline constexpr float kMargin = 24;
inline constexpr float kRadius = 12;
inline constexpr float kLargeRadius = 22;
inline constexpr float kTouchSize = 48;
inline constexpr float kIconSize = 26;
inline constexpr float kAppIconSize = 76;
inline constexpr float kAppCaptionSize = 15;
inline constexpr float kDialogWidth = 560;
inline constexpr float kWideDialogWidth = 820;

// Which canvas lies over which.
inline constexpr int kControlsOrder = 0;
inline constexpr int kHudOrder = 10;
inline constexpr int kScreenOrder = 20;
inline constexpr int kDialogOrder = 30;
inline constexpr int kMenuOrder = 40;
inline constexpr int kKeyboardOrder = 50;
inline constexpr int kLoadingOrder = 60;
inline constexpr int kAlertOrder = 70;

} // namespace foil::kit
