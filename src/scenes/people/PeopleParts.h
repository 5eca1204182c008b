#pragma once

#include "characters/looks/CharacterTables.h"
#include "engine/anim/AnimatorGraph.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Skeleton.h"

// The pieces that the people's builders share. Everything here is made once a run and shared by every body.
namespace foil::people
{

// Where a body's parts are, so that clothes and hair are made to fit it.
struct Frame
{
    bool isFemale = false;
    float hipHeight = 0.95f; // the hip joint
    float legX = 0.09f;      // of the hip joints
    float kneeHeight = 0.5f; // of the knee joints
    float ankleHeight = 0.08f;
    float waistRadius = 0.15f;
    float hipRadius = 0.165f;
    float chestRadius = 0.18f;
    float shoulderX = 0.19f; // of the shoulder joints
    float shoulderHeight = 1.42f;
    float elbowHeight = 1.14f;
    float wristHeight = 0.88f;
    float neckHeight = 1.47f;
    float headCenter = 1.68f; // of the skull
    float headRadius = 0.11f;
    float thighRadius = 0.085f;
    float calfRadius = 0.058f;
    float upperArmRadius = 0.05f;
    float foreArmRadius = 0.04f;
    float depth = 0.66f; // the torso's depth as a share of its width

    Vec3 Shoulder(float x) const { return {shoulderX * x, shoulderHeight, 0}; }
    Vec3 Elbow(float x) const { return {(shoulderX + 0.03f) * x, elbowHeight, -0.01f}; }
    Vec3 Wrist(float x) const { return {(shoulderX + 0.05f) * x, wristHeight, 0.01f}; }
    Vec3 Hip(float x) const { return {legX * x, hipHeight - 0.03f, 0}; }
    Vec3 Knee(float x) const { return {(legX + 0.005f) * x, kneeHeight, 0.01f}; }
    Vec3 Ankle(float x) const { return {(legX + 0.01f) * x, ankleHeight, -0.01f}; }
};

const Frame& FrameOf(bool isFemale);
const Skeleton& SkeletonOf(bool isFemale);
inline constexpr std::pair<const char*, float> kSides[] = {{"Left", -1}, {"Right", 1}};

// The body's shapes, which whatever is worn on the torso and legs takes too, so that it stays on the body.
void AddFigureShapes(MeshBuilder& mesh, const Frame& frame);

enum class Skin;

// A limb through a joint, as two tapering tubes that meet in one ring at the joint, so that it bends without a seam.
// Round shapes cost many triangles on skinned meshes; tubes cost a ring per point.
// With regions, the two halves are laid in those cells of the skin masks.
void Limb(MeshBuilder& mesh, std::array<Vec3, 3> points, std::array<float, 3> radii,
          std::optional<std::array<Rect, 2>> regions = {});

MeshPtr BodyMesh(bool isFemale);
// Builds a part in four looks from the same steps, each the far mesh of the one before: as the steps make it; from
// about four metres off with half the sides; from about eight metres off with a third of them and without the
// smallest shapes (eyes, buttons, laces); from about eleven metres off with a quarter and nothing under 8 cm.
MeshPtr BuildLooks(const std::function<void(MeshBuilder&)>& steps);
std::vector<CC::scrObj_Hair> HairTables(bool isFemale);
std::vector<CC::scrObj_Apparel> ApparelTables(bool isFemale);
// The looks of a kind's customers and workers, naming their hair and clothes from the kind's tables, which building
// takes long: they are built once and handed in.
CC::scrObj_Presets Presets(bool isFemale, const std::vector<CC::scrObj_Hair>& hair,
                           const std::vector<CC::scrObj_Apparel>& apparel);
AnimatorGraphPtr PeopleGraph();

// The materials: skin, hair and cloth. Tints come from the looks.
MaterialPtr CharacterMaterial();

// A hair or apparel part: a skinned mesh of the body's skeleton, tagged for looks to find.
Template<Object> SkinnedPart(std::string name, MeshPtr mesh, bool isFemale, std::string tag = {});

// The stretches of skin that clothes hide. The body lays each in a cell of a mask's picture, and a clothing item's
// mask is clear in the cells that it covers, so that skin under it is not drawn.
enum class Skin
{
    Torso,
    UpperArms,
    Forearms,
    Thighs,
    Shins,
    Feet,
};
Rect SkinRegion(Skin skin);
// The skull lies in the last two cells, which no mask clears; a hairstyle's shadow map shades it there.
Rect HeadRegion();

// The texture resources that the tables and looks name: "T_Transparent" and the masks.
inline constexpr std::string_view kTransparent = "T_Transparent";
inline constexpr std::string_view kMaskTop = "T_Mask_Top";           // the torso
inline constexpr std::string_view kMaskShirt = "T_Mask_Shirt";       // and the upper arms
inline constexpr std::string_view kMaskSweater = "T_Mask_Sweater";   // and the whole arms
inline constexpr std::string_view kMaskTrousers = "T_Mask_Trousers"; // the legs
inline constexpr std::string_view kMaskShoes = "T_Mask_Shoes";       // the feet
// The faces' prints and details, by name.
std::vector<std::pair<std::string, TexturePtr>> FacePictures();
TexturePtr PeopleTexture(std::string_view name);
const std::map<std::string, TexturePtr, std::less<>>& PeopleTextures();

} // namespace foil::people
