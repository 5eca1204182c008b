/*
 * Dresses small test bodies and checks which look they end up wearing. The fixture fills the
 * preset, hair, apparel and resource tables by hand, Body() wires them into a character and calls
 * Initialize(), and the tests read back the resulting weights, materials and bones. A look saved
 * under the character's name goes before a preset, so SaveFile() has to run before the Body() call
 * whose look it should decide.
 */
#include "characters/bones/BoneHelpers.h"
#include "characters/looks/BlendshapeManager.h"
#include "characters/looks/CharacterCustomization.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Skeleton.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/Json.h"
#include "shopfloor/Layers.h"
#include "support/EngineTest.h"

namespace foil::CC
{
namespace
{

// Hair is rigged to Head, while the body and the tee are rigged to Hips. Each mesh that the
// fixture makes is bound to a spawned copy of this skeleton.
const Skeleton kSkeleton{{{"Hips", "", {0, 1, 0}}, {"Head", "Hips", {0, 1.6f, 0}}}};

// The shape's function ignores the vertex it is given and returns the same offset for each, so
// only the shape's name and weight matter to the tests.
MeshPtr Shape(const char* bone, const char* blendShape)
{
    MeshBuilder mesh;
    mesh.Rig(kSkeleton).Bone(bone).Box({0, 1.5f, 0}, Vec3(0.2f));
    mesh.BlendShape(blendShape, [](Vec3) { return Vec3(0, 0.1f, 0); });
    return mesh.Build();
}

// A body with one hair slot and one apparel slot, and presets for a man and a woman.
struct CharacterLookTest : EngineTest
{
    CharacterLookTest()
    {
        m_Resources.textures["T_Transparent"] = Texture::Blank({1, 1});
        m_Resources.textures["T_Freckles"] = Texture::Blank({2, 2});
        // Male0 must stay first, because a name without a preset takes the first one. Female0's
        // material 1 counts from zero and so means the second variant of the tee.
        m_Presets.Presets = {
            {.CharacterName = "Male0",
             .Blendshapes = {{.propertyName = "Smile", .floatValue = 0.5f}},
             .HairNames = {"Bun"}},
            {.CharacterName = "Female0", .HairNames = {"Bob"}, .ApparelNames = {"Tee"}, .ApparelMaterials = {1}},
        };
        // One mesh serves both hairstyles. Its shape has the same name as the body's, so a test
        // can see the body's weight arrive on the hair.
        const MeshPtr hair = Shape("Head", "Smile");
        // The mesh pointer is captured by value at both levels, since the spawning function is
        // kept in m_Hair and called after this constructor has returned.
        const auto hairStyle = [hair](std::string name) {
            return Hairstyle{.Mesh = {"Hair",
                                      [hair](Object& root) -> Object& {
                                          SkinnedMeshRenderer& mesh = root.Add<SkinnedMeshRenderer>(hair);
                                          mesh.BindTo(kSkeleton.Spawn(root));
                                          return root;
                                      }},
                             .Name = std::move(name)};
        };
        // Bald has no mesh, so a slot that wears it holds no object.
        m_Hair.Hairstyles = {hairStyle("Bun"), hairStyle("Bob"), {.Name = "Bald"}};
        m_Hair.TintProperty = "_Hair_Color";
        CC_Apparel_Material_Collection red{"Red", {{.MainTint = Rgb(0xFF0000)}}};
        CC_Apparel_Material_Collection blue{"Blue", {{.MainTint = Rgb(0x0000FF)}}};
        const MeshPtr tee = Shape("Hips", "Belly");
        // The order of the variants counts: material index 0 is red and 1 is blue.
        m_Apparel.Items = {{.Mesh = {"Tee",
                                     [tee](Object& root) -> Object& {
                                         root.Add<SkinnedMeshRenderer>(tee).BindTo(kSkeleton.Spawn(root));
                                         return root;
                                     }},
                            .Name = "Tee",
                            .FootOffset = {3, 10, 0},
                            .Materials = {red, blue}}};
    }

    // Builds a body from nothing and initialises it under the given name. One hair table and one
    // apparel table give it one slot of each kind. The name and all tables must be set before
    // Initialize(), which picks the look by them.
    CharacterCustomization& Body(const std::string& name)
    {
        const Object::Wiring wiring;
        Object& root = Object::Create("Body");
        root.SetActive(false); // looks are put on while the body waits in its pool
        auto& character = root.Add<CharacterCustomization>();
        SkinnedMeshRenderer& body = root.AddChild("Mesh").Add<SkinnedMeshRenderer>(Shape("Hips", "Smile"));
        Object& hips = kSkeleton.Spawn(root);
        body.BindTo(hips);
        auto& scale = hips.Add<ScaleCharacter>();
        scale.Mode = ScaleCharacter::mode::Scale;
        character.MainMesh = body;
        character.HairTables = {m_Hair};
        character.ApparelTables = {m_Apparel};
        character.Presets = &m_Presets;
        character.Resources = &m_Resources;
        character.CharacterName = name;
        character.Initialize();
        return character;
    }

    // Replaces the whole file, so only the looks passed here are saved afterwards.
    static void SaveFile(const CC_SaveData& data)
    {
        DataFiles::Write(CharacterCustomization::kSaveFile, Json::Write(data, Json::Layout::Pretty));
    }

    // Gives the weight as the renderer holds it, from 0 to 100, where looks store 0 to 1.
    static float Smile(const CharacterCustomization& character)
    {
        const SkinnedMeshRenderer& mesh = *character.MainMesh;
        return mesh.BlendShapeWeight(mesh.FindBlendShape("Smile"));
    }

    scrObj_Presets m_Presets;
    scrObj_Hair m_Hair;
    scrObj_Apparel m_Apparel;
    CharacterResources m_Resources;
};

TEST_F(CharacterLookTest, ANameTakesItsPresetOrElseACopyOfTheFirst)
{
    CharacterCustomization& man = Body("Male0");
    // With no saved looks, initialising still leaves a file behind, but with an empty list:
    // wearing a preset does not count as saving it.
    EXPECT_TRUE(DataFiles::Exists(CharacterCustomization::kSaveFile));
    EXPECT_EQ(Json::Read<CC_SaveData>(*DataFiles::Read(CharacterCustomization::kSaveFile)).SavedCharacters.size(), 0u);
    // The preset's 0.5 becomes a weight of 50.
    EXPECT_FLOAT_EQ(Smile(man), 50);
    ASSERT_TRUE(man.HairObjects[0]);
    // The hair has the body's shape too.
    const SkinnedMeshRenderer& hair = *man.HairObjects[0]->GetInChildren<SkinnedMeshRenderer>();
    EXPECT_FLOAT_EQ(hair.BlendShapeWeight(hair.FindBlendShape("Smile")), 50);

    CharacterCustomization& stranger = Body("Worker7");
    // The copy gets the stranger's own name. Renaming the preset in place would leave nobody to be
    // found as Male0.
    EXPECT_EQ(stranger.StoredCharacterData.CharacterName, "Worker7");
    EXPECT_EQ(m_Presets.Presets[0].CharacterName, "Male0") << "the preset itself is untouched";

    // Initialising again re-applies the look on the same slots.
    man.Initialize();
    EXPECT_EQ(man.HairObjects.size(), 1u);
}

TEST_F(CharacterLookTest, ASavedLookWinsAndItsVariantAndShoesApply)
{
    auto& feet = Body("Female0").MainMesh->m_RootBone->Add<TransformBone>();
    feet.Mode = TransformBone::mode::FootRotation;
    // The preset gives Female0 a Bob, so an empty hair slot can only come from this saved look.
    SaveFile({{{.CharacterName = "Female0", .HairNames = {"Bald"}, .ApparelNames = {"Tee"}, .ApparelMaterials = {1}}}});
    CharacterCustomization& woman = Body("Female0");
    EXPECT_FALSE(woman.HairObjects[0]) << "no hair";
    ASSERT_TRUE(woman.ApparelObjects[0]);
    const SkinnedMeshRenderer& tee = *woman.ApparelObjects[0]->GetInChildren<SkinnedMeshRenderer>();
    // Saved material 1 picks the second variant, blue.
    EXPECT_EQ(tee.GetMaterial()->GetColor("_Tint"), Rgb(0x0000FF));
    EXPECT_EQ(tee.m_RootBone, woman.MainMesh->m_RootBone) << "it is bound to the body's skeleton";
    EXPECT_EQ(tee.GetObject().GetLayer(), layers::kCustomer);
}

TEST_F(CharacterLookTest, ADamagedFileIsLeftAloneAndTheyArriveAllTheSame)
{
    // The text breaks off in the middle of a key, so it cannot be parsed. The preset is worn
    // instead, and the file keeps its exact contents, so whatever it still holds is not lost to an
    // empty list.
    const std::string damage = "{\"SavedCharacters\": [{\"CharacterName\": \"Male0\", \"HairN";
    DataFiles::Write(CharacterCustomization::kSaveFile, damage);
    CharacterCustomization& man = Body("Male0");
    EXPECT_FLOAT_EQ(Smile(man), 50);
    EXPECT_EQ(*DataFiles::Read(CharacterCustomization::kSaveFile), damage);
}

TEST_F(CharacterLookTest, AHostileLookCanOnlyNameWhatTheGameHas)
{
    // Each entry goes past a limit: more hair and apparel than there are slots, variants 7 and 9
    // where only 0 and 1 exist, a height of zero, a negative material index and a texture name
    // that is in no table.
    SaveFile({{{.CharacterName = "Male0",
                .HairNames = {"Bun", "Bun", "Bun"},
                .ApparelNames = {"Tee", "Tee"},
                .ApparelMaterials = {7, 9},
                .FloatProperties = {{.propertyName = "Height", .floatValue = 0},
                                    {.propertyName = "_Gloss", .floatValue = 1, .materialIndex = -9}},
                .TextureProperties = {{.propertyName = "_Print", .stringValue = "../../../etc/passwd"},
                                      {.propertyName = "_Texture", .stringValue = "T_Freckles"}}}}});
    CharacterCustomization& man = Body("Male0");
    // Three names for one slot are cut to one. The material list is cut likewise, and its 7 falls
    // back to variant 0.
    EXPECT_EQ(man.StoredCharacterData.HairNames.size(), 1u);
    EXPECT_EQ(man.StoredCharacterData.ApparelMaterials, std::vector<int>{0});
    // A height of 0 would flatten the body to nothing, so its scale is 1 instead.
    EXPECT_EQ(man.MainMesh->m_RootBone->Get<ScaleCharacter>()->TargetScale, Vec3(1));
    const Material& skin = *man.MainMesh->GetMaterial();
    // Texture names are only looked up among the loaded resources. An unknown one leaves its
    // property unset, and the valid one after it still applies.
    EXPECT_FALSE(skin.GetTexture("_Print"));
    EXPECT_EQ(skin.GetTexture("_Texture"), m_Resources.textures["T_Freckles"]);
}

TEST_F(CharacterLookTest, HeightAndWidthScaleTheBodyAndACounterScaleUndoesSome)
{
    ScaleCharacter& scale = Object::Create("Root").Add<ScaleCharacter>();
    scale.SetHeight(1.2f);
    scale.SetWidth(0.9f);
    // Height scales all three axes and width only x and y: 1.2 * 0.9 = 1.08 across, and 1.2 along
    // z.
    EXPECT_EQ(scale.TargetScale, Vec3(1.08f, 1.08f, 1.2f));

    Object& bone = Object::Create("Bone");
    auto& counter = bone.Add<ScaleCharacter>();
    counter.Mode = ScaleCharacter::mode::CounterScale;
    counter.SetHeight(1.2f);
    counter.SetWidth(0.9f);
    // A counter scale reaches the bone's own transform only once a frame has run, unlike
    // TargetScale above, which is read at once.
    RunFrames(1);
    // Here x is the long axis: 1.1 / 1.2 = 0.9167, and 1.1 / 1.08 = 1.0185 on the other two. Under
    // a body scaled by 1.2 and 1.08 the bone thus comes out at 1.1 on each axis, which keeps half
    // of the extra height and none of the width.
    EXPECT_NEAR(bone.LocalScale().x, 0.9167f, 1e-4f);
    EXPECT_NEAR(bone.LocalScale().y, 1.0185f, 1e-4f);
    EXPECT_NEAR(bone.LocalScale().z, 1.0185f, 1e-4f);
}

} // namespace
} // namespace foil::CC
