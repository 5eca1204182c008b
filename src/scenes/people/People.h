#pragma once

#include "characters/looks/CharacterCustomization.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Template.h"

#include <array>

// The bodies of customers and workers: a male and a female skinned body with faces and blend shapes, their hair and
// clothes, the preset looks and the animator that makes them walk, carry, reach, sit, pay and play.
//
//     CC::CharacterCustomization& look = CustomerBody(isFemale).Spawn(parent);
//     look.CharacterName = "Female7";
//     look.Initialize();                        // while the body is switched off, as in a pool
//     look.GetObject().Get<Animator>()->SetFloat(people::kMoveSpeed, 1.1f);
//
// A body stands at its object's origin and faces +z. Its Animator is on the same object as its look.
namespace foil
{

namespace people
{

// The animator's parameters. Floats and bools are states; triggers play once.
inline constexpr std::string_view kMoveSpeed = "MoveSpeed"; // metres per second; about 1 is a walk
inline constexpr std::string_view kHoldingBag = "HoldingBag";
inline constexpr std::string_view kIsHoldingBox = "IsHoldingBox";
inline constexpr std::string_view kHandingOverCash = "HandingOverCash";
inline constexpr std::string_view kIsBeingSprayed = "IsBeingSprayed";
inline constexpr std::string_view kIsSitting = "IsSitting";
inline constexpr std::string_view kIsPlaying = "IsPlaying";
inline constexpr std::string_view kRandomPlayIndex = "RandomPlayIndex"; // 0 to 4, which emote PlayGameEmote plays
inline constexpr std::string_view kGrabItem = "GrabItem";
inline constexpr std::string_view kShakeHead = "ShakeHead";
inline constexpr std::string_view kPlayGameEmote = "PlayGameEmote";
inline constexpr std::string_view kScanItem = "ScanItem";
inline constexpr int kPlayEmoteCount = 5;

// Points on every body, found by name below it: where a bag, the cash and a carried box are held, and the wrists.
inline constexpr std::string_view kBagPoint = "BagPoint";
inline constexpr std::string_view kCashPoint = "CashPoint";
inline constexpr std::string_view kBoxPoint = "BoxPoint";
inline constexpr std::string_view kLookAtPoint = "LookAtPoint";
inline constexpr std::string_view kLeftWrist = "LeftHand";
inline constexpr std::string_view kRightWrist = "RightHand";

// Tags of the body's own mesh and of hair, which looks use to colour skin and hair without touching clothes.
inline constexpr std::string_view kBodyTag = "Body";
inline constexpr std::string_view kHairTag = "Hair";

// The preset looks of each body kind. A name that is not among them gets the first.
inline constexpr int kMaleCustomerLooks = 24;
inline constexpr int kFemaleCustomerLooks = 13;
inline constexpr int kWorkerLooks = 9; // eight profiles and the one-day worker
bool IsFemaleWorker(int index);

// Pictures a look may put on the body's face: prints laid over the skin by "_Print", the first bare, and details that
// tint it by "_Texture", the first plain.
inline constexpr std::array<std::string_view, 5> kFacePrints{"T_Transparent", "T_Face_Freckles", "T_Face_Blush",
                                                             "T_Face_Stripe", "T_Face_Star"};
inline constexpr std::array<std::string_view, 3> kSkinDetails{"T_Skin_Plain", "T_Skin_SunKissed", "T_Skin_Rosy"};

} // namespace people

// A pooled body for customers: its look is put on by name later. Autoload is off and UI is empty.
Template<CC::CharacterCustomization> CustomerBody(bool isFemale);
// The body of the worker with that index, of the kind its look needs.
Template<CC::CharacterCustomization> WorkerBody(int index);
// The same bodies, built below an object that already exists.
CC::CharacterCustomization& BuildBody(Object& root, bool isFemale);

// What a saved look may name: the bodies by template name and the textures of the tables.
const CC::CharacterResources& CharacterResources();

} // namespace foil
