#pragma once

#include "engine/render/MeshBuilder.h"
#include "shopfloor/objects/InteractableObject.h"
#include "shopfloor/shelves/ShelfCompartment.h"

// What every piece of furniture is put together from. A piece stands on its origin, centred in x and z, and is used
// from its -z side; its footprint box is its size.
namespace foil::furniture
{

inline constexpr Color kOak = Rgb(0xC08A55);
inline constexpr Color kLightOak = Rgb(0xDDB27D);
inline constexpr Color kWalnut = Rgb(0x74492F);
inline constexpr Color kDarkWalnut = Rgb(0x4E3020);
inline constexpr Color kCream = Rgb(0xF2E6CF);
inline constexpr Color kTeal = Rgb(0x2F8580);
inline constexpr Color kPlum = Rgb(0x4A3366);
inline constexpr Color kBrass = Rgb(0xE9B44C);
inline constexpr Color kCoral = Rgb(0xDD6552);
inline constexpr Color kSteel = Rgb(0x8D99A8);
inline constexpr Color kIron = Rgb(0x343A48);
inline constexpr Color kSafetyOrange = Rgb(0xE8833A);
inline constexpr Color kVelvet = Rgb(0x8E2F3C);

// Body, footprint with snap corners, path cut-out, contact shadow and key hints. `model` is seen from -z.
void FitPiece(InteractableObject& piece, const MeshPtr& model, Vec3 size);

// A grid of goods standing on a board whose top is at `floor` (in the piece's space), facing -z or, `facingBack`, +z.
// Without `isForSale` it has no price tags.
struct GoodsSpace
{
    Vec3 floor;
    Vec3 slots{4, 8, 1};
    bool isForSale = true;
    bool isFacingBack = false;
    float tagAhead = 0.045f; // from the front of the goods to the face of their label
};
ShelfCompartment& AddGoodsCompartment(InteractableObject& piece, const GoodsSpace& space);

// A bay of a storage rack, of 8 x 8 x 2 slot units, on a deck whose top is at `floor`.
ShelfCompartment& AddBay(InteractableObject& piece, Vec3 floor);

// Where a customer stands to reach what is at `front` (the middle of its front edge, in the piece's space).
Object& AddStandPoint(InteractableObject& piece, Vec3 front, bool isFacingBack = false);

} // namespace foil::furniture
