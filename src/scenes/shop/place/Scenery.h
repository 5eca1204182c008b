#pragma once

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"

// What all the models of the place share: their paints, their materials and a few pieces that recur.
namespace foil::place
{

inline constexpr Color kCream = Rgb(0xF1E1C4);
inline constexpr Color kTrim = Rgb(0xF8F1E4);
inline constexpr Color kTeal = Rgb(0x2F8580);
inline constexpr Color kPlum = Rgb(0x3A2C52);
inline constexpr Color kBrass = Rgb(0xE9B44C);
inline constexpr Color kCoral = Rgb(0xDD6552);
inline constexpr Color kOak = Rgb(0xB9834F);
inline constexpr Color kWalnut = Rgb(0x74492F);
inline constexpr Color kIron = Rgb(0x343A48);
inline constexpr Color kStone = Rgb(0xC9BDAC);
inline constexpr Color kLeaf = Rgb(0x4C8C4A);
inline constexpr Color kYoungLeaf = Rgb(0x97C25A);
inline constexpr Color kLampLight = Rgb(0xFFDFAE);
inline constexpr Color kFestive[] = {kCoral, kBrass, Rgb(0x3FB0A6), Rgb(0x9A78CC), Rgb(0xF2A0B4)};

// The parts of a model, for MeshBuilder::Part.
enum Surface
{
    kPainted,
    kPlanks,
    kBricks,
    kPaving,
    kSignboards,
    kNightGlass, // dark by day, lit from dusk
    kBulbs,      // lit with the shop's lamps
    kGlass,
    kSurfaceCount,
};

enum class Signboard
{
    Bakery,
    Books,
    Flowers,
    Coffee,
    Records,
    ToLet,
    None,
};

class Scenery
{
public:
    Scenery();

    const MaterialPtr& MaterialOf(Surface surface) const { return m_Materials[surface]; }
    Object& Show(Object& parent, std::string name, const MeshBuilder& model, bool castsShadow = true) const;
    Object& Show(Object& parent, std::string name, MeshPtr mesh) const;

    // Flat things, seen looking along the yaw. Any number picks a design.
    void AddPoster(Object& parent, Vec3 middle, float yaw, int design) const;
    void AddCreature(Object& parent, Vec3 middle, float yaw, float size, int design) const;
    void AddLogo(Object& parent, Vec3 middle, float yaw, float width) const;
    Object& AddSheet(Object& parent, Vec3 middle, float yaw, Vec2 size, MaterialPtr material) const;

private:
    std::vector<MaterialPtr> m_Materials;
    std::vector<MaterialPtr> m_Backdrops;
    std::vector<MaterialPtr> m_Creatures;
    MeshPtr m_Sheet;
    MeshPtr m_PosterFrame;
};

// One line of lettering that fills `size` metres, seen looking along the yaw.
ui::Label& AddLettering(Object& parent, Vec3 middle, float yaw, Vec2 size, Color color);

// Pieces of models. Each is seen looking along +z and leaves the brush as it was.
void AddTiledBox(MeshBuilder& model, Surface surface, Color color, Vec3 corner, Vec3 oppositeCorner);
void AddSignboard(MeshBuilder& model, Vec3 middle, float width, Signboard sign);
void AddAwning(MeshBuilder& model, Vec3 top, float width, Color color);
void AddFoliage(MeshBuilder& model, Vec3 middle, Vec3 radii);
void AddFlowerBox(MeshBuilder& model, Vec3 foot, float width, Color blossom);

} // namespace foil::place
