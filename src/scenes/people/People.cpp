/*
 * Assembles customers and workers from data that is built once per run and shared by all bodies of
 * a kind. BuildBody spawns the skeleton first, binds the shared mesh to it, and then adds the
 * customization, the animator and the smaller helpers. The templates only wrap BuildBody, and the
 * resource table lists them by name together with the textures. Bodies point into this shared
 * data, so it has to outlive them.
 */
#include "scenes/people/People.h"

#include "characters/bones/BoneHelpers.h"
#include "engine/core/PerRun.h"
#include "engine/render/LensGuard.h"
#include "engine/render/Light.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "scenes/people/PeopleParts.h"
#include "shopfloor/Layers.h"

// Putting a body together: its skeleton with the scale and foot helpers, its mesh, tables, presets and animator.
namespace foil
{

namespace
{

using namespace people;

// Bones that a late step moves on top of the pose; the animator puts them back every frame.
const char* const kOffsetBones[] = {"Hips", "LeftFoot", "RightFoot", "LeftToes", "RightToes"};
constexpr float kHeadCounterScale = 0.5f;  // tall people's heads grow half as much as they do
constexpr float kFacePrintMipBias = -0.5f; // freckles and blush stay visible from across the shop

// What every body of a kind shares.
struct Kind
{
    explicit Kind(bool isFemale)
        : mesh(BodyMesh(isFemale)), hair(HairTables(isFemale)), apparel(ApparelTables(isFemale)),
          presets(Presets(isFemale, hair, apparel))
    {
    }

    MeshPtr mesh;
    std::vector<CC::scrObj_Hair> hair;
    std::vector<CC::scrObj_Apparel> apparel;
    // Has to stay below hair and apparel: members are initialised in the order of their
    // declaration, and the presets are made from those two tables.
    CC::scrObj_Presets presets;
};

struct Kinds
{
    Kind male{false};
    Kind female{true};
};

const Kind& KindOf(bool isFemale)
{
    // The first request builds both kinds, whichever is asked for. Later calls return references
    // to the same data.
    const Kinds& kinds = PerRun<Kinds>();
    return isFemale ? kinds.female : kinds.male;
}

// Four columns by two rows give room for eight skin parts. Mask and SkinRegion both use this grid,
// so a mask's cell lies where the mesh reads that part.
constexpr Int2 kSkinCells{4, 2};

// Makes a picture with one pixel for each skin cell, opaque except for the hidden parts, whose
// alpha is 0. A part with index 5 lands in column 5 % 4 = 1 and row 5 / 4 = 1.
TexturePtr Mask(std::initializer_list<Skin> hidden)
{
    Bitmap cells(kSkinCells.x, kSkinCells.y, Pixel{255, 255, 255, 255});
    for (const Skin skin : hidden)
    {
        const int index = static_cast<int>(skin);
        cells.At(index % kSkinCells.x, index / kSkinCells.x).a = 0;
    }
    return Texture::FromBitmap(std::move(cells));
}

struct Textures
{
    // The transparent comparator lets PeopleTexture search by string_view without making a string.
    std::map<std::string, TexturePtr, std::less<>> named{
        {std::string(kTransparent), Texture::FromBitmap(Bitmap(1, 1))},
        {std::string(kMaskTop), Mask({Skin::Torso})},
        {std::string(kMaskShirt), Mask({Skin::Torso, Skin::UpperArms})},
        {std::string(kMaskSweater), Mask({Skin::Torso, Skin::UpperArms, Skin::Forearms})},
        {std::string(kMaskTrousers), Mask({Skin::Thighs, Skin::Shins})},
        {std::string(kMaskShoes), Mask({Skin::Feet})},
    };
    Textures()
    {
        // Runs after the entries above are in place, and emplace keeps an existing entry, so a
        // face picture cannot replace a mask of the same name.
        for (auto& [name, picture] : FacePictures())
            named.emplace(std::move(name), std::move(picture));
    }
};

// Scale bones grow along their local z, so each sits turned with z up between two plain joints.
Object& AddScaleBone(Object& parent, std::string name, CC::ScaleCharacter::mode mode)
{
    Object& scale = parent.AddChild(std::move(name), {}, Euler(-90, 0, 0));
    auto& helper = scale.Add<CC::ScaleCharacter>();
    helper.Mode = mode;
    helper.CounterScaleLerp = kHeadCounterScale;
    return scale;
}

void AddFootHelper(Object& bone, CC::TransformBone::mode mode, CC::TransformBone::axis axis)
{
    auto& helper = bone.Add<CC::TransformBone>();
    helper.Mode = mode;
    helper.Axis = axis;
}

// root / Scale / Rig / Hips ...; Head / HeadScale / HeadTop, which the face and hair follow.
Object& BuildRig(Object& root, bool isFemale)
{
    Object& scale = AddScaleBone(root, "Scale", CC::ScaleCharacter::mode::Scale);
    // Undoes the scale bone's turn of -90 degrees, so the skeleton below stands in the root's own
    // axes.
    Object& rig = scale.AddChild("Rig", {}, Euler(90, 0, 0));
    Object& hips = SkeletonOf(isFemale).Spawn(rig);

    // The lookups here are dereferenced directly, so both skeletons must have bones with exactly
    // these names.
    Object& head = *hips.FindDescendant("Head");
    Object& headTop = *head.FindDescendant("HeadTop");
    // Puts the counter-scaling bone between Head and HeadTop. Keeping the world pose stops the new
    // parent's turn from tipping over everything that hangs on HeadTop.
    headTop.SetParent(AddScaleBone(head, "HeadScale", CC::ScaleCharacter::mode::CounterScale), Keep::WorldPose);

    AddFootHelper(hips, CC::TransformBone::mode::Height, CC::TransformBone::axis::Y);
    for (const char* side : {"Left", "Right"})
    {
        // A std::string, so that the bone names can be joined: "Left" gives "LeftFoot" and
        // "LeftToes".
        const std::string name = side;
        AddFootHelper(*hips.FindDescendant(name + "Foot"), CC::TransformBone::mode::FootRotation,
                      CC::TransformBone::axis::X);
        AddFootHelper(*hips.FindDescendant(name + "Toes"), CC::TransformBone::mode::BallRotation,
                      CC::TransformBone::axis::X);
    }

    // Where things are held.
    const Frame& f = FrameOf(isFemale);
    hips.FindDescendant("LeftHand")->AddChild(std::string(kBagPoint), {0, -0.1f, 0});
    hips.FindDescendant("RightHand")->AddChild(std::string(kCashPoint), {0, -0.09f, 0.03f});
    hips.FindDescendant("Chest")->AddChild(std::string(kBoxPoint), {0, -0.1f, 0.32f});
    // Worked out from the frame's measures, so it suits each kind's proportions, and hung below
    // HeadScale, so it moves with the head's counter-scaling.
    headTop.AddChild(std::string(kLookAtPoint), {0, f.headCenter - f.neckHeight - 0.08f, 0.08f});
    return hips;
}

} // namespace

namespace people
{

Rect SkinRegion(Skin skin)
{
    // Inset, so that no corner of the stretch reads its neighbour's cell.
    const Rect cell = TextureCell(static_cast<int>(skin), kSkinCells);
    // A cell of 0.25 by 0.5 loses 0.0375 and 0.075 on each side, which leaves the middle 0.175 by
    // 0.35.
    const Vec2 margin = cell.Size() * 0.15f;
    return {cell.min + margin, cell.max - margin};
}

Rect HeadRegion()
{
    const Rect cells{{0.5f, 0.5f}, {1, 1}};
    // The quarter is 0.5 wide, so the margin is 0.04 and the region runs from 0.54 to 0.96 both
    // ways.
    const Vec2 margin = cells.Size() * 0.08f;
    return {cells.min + margin, cells.max - margin};
}

const std::map<std::string, TexturePtr, std::less<>>& PeopleTextures()
{
    return PerRun<Textures>().named;
}

// An unknown name gives an empty pointer, not an error.
TexturePtr PeopleTexture(std::string_view name)
{
    const auto& named = PeopleTextures();
    const auto found = named.find(name);
    return found == named.end() ? TexturePtr() : found->second;
}

} // namespace people

CC::CharacterCustomization& BuildBody(Object& root, bool isFemale)
{
    const Kind& kind = KindOf(isFemale);
    root.SetLayer(layers::kCustomer);
    // Comes before the mesh, which is bound to the bones under these hips.
    Object& hips = BuildRig(root, isFemale);

    Object& bodyObject = root.AddChild("Body");
    bodyObject.SetTag(kBodyTag);
    auto& body = bodyObject.Add<SkinnedMeshRenderer>(kind.mesh, CharacterMaterial());
    body.BindTo(hips);

    auto& look = root.Add<CC::CharacterCustomization>();
    look.MainMesh = body;
    look.Autoload = false;
    look.HairTables = kind.hair;
    look.ApparelTables = kind.apparel;
    // The presets and resources are plain pointers to per-run data, which the body does not own.
    look.Presets = &kind.presets;
    look.Resources = &CharacterResources();

    auto& animator = root.Add<Animator>(PeopleGraph());
    animator.KeepAwake();
    animator.HoldAtRest({std::begin(kOffsetBones), std::end(kOffsetBones)});
    root.Add<ContactShadow>(Vec2(0.5f, 0.45f), 0.25f);
    root.Add<LensGuard>(); // people do not bump into the player, and may walk through the eye

    auto& sharpen = root.Add<CC::MipBiasAdjust>();
    for (size_t i = 1; i < kFacePrints.size(); ++i) // the first is no print at all
    {
        // Textures and MipBias are matched by position, so each print adds one entry to both.
        sharpen.Textures.push_back(people::PeopleTexture(kFacePrints[i]));
        sharpen.MipBias.push_back(kFacePrintMipBias);
    }
    return look;
}

Template<CC::CharacterCustomization> CustomerBody(bool isFemale)
{
    // The flag is captured by value, so the template can be kept and spawned from after this call.
    return {isFemale ? "FemaleBody" : "MaleBody",
            [isFemale](Object& root) -> CC::CharacterCustomization& { return BuildBody(root, isFemale); }};
}

Template<CC::CharacterCustomization> WorkerBody(int index)
{
    return CustomerBody(IsFemaleWorker(index));
}

// Filled on first use. The constructor only stores the builders and does not run them; that
// matters because BuildBody itself asks for these resources, which would lead back here before the
// table was finished.
const CC::CharacterResources& CharacterResources()
{
    struct Table
    {
        CC::CharacterResources resources;
        Table()
        {
            resources.textures = PeopleTextures();
            for (const bool isFemale : {false, true})
            {
                const Template<CC::CharacterCustomization> body = CustomerBody(isFemale);
                // Wraps BuildBody to return the root, since this table holds templates of plain
                // objects, not of the customization component.
                resources.bodies[body.Name()] = {body.Name(), [isFemale](Object& root) -> Object& {
                                                     BuildBody(root, isFemale);
                                                     return root;
                                                 }};
            }
        }
    };
    return PerRun<Table>().resources;
}

} // namespace foil
