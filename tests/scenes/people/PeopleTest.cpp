/*
 * Tests the bodies of customers and workers: their looks and triangle budget, animation, footing,
 * fit of clothes and hair, coarser looks at a distance, and looks read from a file. Nearly all
 * bodies come from the fixture's Body, which dresses one under a switched-off pool and then
 * switches it on. A test then runs frames and reads bones, materials, animator states or the
 * renderer's counts. Tests that go through many bodies destroy the pool, which is the body's
 * parent, after each round.
 */
#include "scenes/people/People.h"
#include "characters/looks/BlendshapeManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/Json.h"
#include "support/EngineTest.h"

#include <set>

namespace foil
{
namespace
{

// A person's share of the late shop's drawing: about 2,000 triangles, a few more for the most dressed.
constexpr int kTrianglesOnAverage = 2000;
constexpr int kTrianglesAtMost = 2200;

struct PeopleTest : EngineTest
{
    // A body with that look, put on while it waits switched off, as in a pool, then switched on.
    CC::CharacterCustomization& Body(const std::string& name, bool isFemale)
    {
        // Name and body are chosen apart, so a test can ask for a name that has no preset on that
        // body.
        return Body(name, CustomerBody(isFemale));
    }

    CC::CharacterCustomization& Body(const std::string& name, const Template<CC::CharacterCustomization>& body)
    {
        Object& pool = Object::Create("Pool");
        // The pool has to be off before the body is spawned, so that the body isn't active until
        // it has its name and its look.
        pool.SetActive(false);
        CC::CharacterCustomization& look = body.Spawn(pool);
        look.CharacterName = name;
        look.Initialize();
        pool.SetActive(true);
        // Gives the new body time to start and take its first pose before a test measures it.
        RunFrames(2);
        return look;
    }

    static Object& Bone(const CC::CharacterCustomization& look, std::string_view name)
    {
        return *look.GetObject().FindDescendant(name);
    }

    static int Triangles(const CC::CharacterCustomization& look)
    {
        // Counts whole meshes, including skin hidden under clothes. The test of hidden skin
        // depends on this when it compares the sum with what the renderer drew.
        int triangles = 0;
        for (const Ref<SkinnedMeshRenderer>& mesh : look.GetObject().GetAllInChildren<SkinnedMeshRenderer>())
            triangles += mesh->GetMesh()->TriangleCount();
        return triangles;
    }
};

struct Preset
{
    std::string name;
    Template<CC::CharacterCustomization> body;
};

std::vector<Preset> AllPresets()
{
    // Names count up from 0 and have to match those in the presets of the body they are paired
    // with. A worker's index also chooses the body.
    std::vector<Preset> all;
    for (int n = 0; n < people::kMaleCustomerLooks; ++n)
        all.push_back({"Male" + std::to_string(n), CustomerBody(false)});
    for (int n = 0; n < people::kFemaleCustomerLooks; ++n)
        all.push_back({"Female" + std::to_string(n), CustomerBody(true)});
    for (int index = 0; index < people::kWorkerLooks; ++index)
        all.push_back({"Worker" + std::to_string(index), WorkerBody(index)});
    return all;
}

// What one sees of a person across the shop: hair and its colour, skin, and the colours and cut of the clothes.
std::vector<std::string> SeenFromAfar(const CC::CC_CharacterData& look)
{
    // Only the first colour of a list counts, and an empty list gives an empty text, so two looks
    // without a colour are alike in that feature.
    const auto colour = [&](const std::vector<CC::CC_Property>& list) {
        return list.empty() ? std::string() : list.front().stringValue;
    };
    // Five features. A garment's name is joined with its material number, so the same garment in
    // another material counts as a difference, though as one only.
    return {look.HairNames[0] + look.HairNames[1], colour(look.HairColor), colour(look.ColorProperties),
            look.ApparelNames[0] + std::to_string(look.ApparelMaterials[0]),
            look.ApparelNames[1] + std::to_string(look.ApparelMaterials[1])};
}

TEST_F(PeopleTest, EveryPresetWearsItsOwnLookWithinTheBudget)
{
    std::vector<std::pair<std::string, std::vector<std::string>>> seen;
    int most = 0;
    int total = 0;
    for (const auto& [name, body] : AllPresets())
    {
        SCOPED_TRACE(name);
        CC::CharacterCustomization& look = Body(name, body);
        const std::vector<CC::CC_CharacterData>& presets = look.Presets->Presets;
        // Exactly one: 0 would mean a missing preset, which falls back to another look, and 2 a
        // duplicate.
        EXPECT_EQ(std::ranges::count(presets, name, &CC::CC_CharacterData::CharacterName), 1);

        // Every slot it names is worn, and anything it wears has the body's bones.
        const CC::CC_CharacterData& worn = look.StoredCharacterData;
        for (int slot = 0; slot < Count(look.ApparelTables); ++slot)
        {
            const auto& items = look.ApparelTables[slot].Items;
            const auto item = std::ranges::find(items, worn.ApparelNames[slot], &CC::Apparel::Name);
            // Stops the test when the item isn't in the table, because the next line reads through
            // the iterator.
            ASSERT_NE(item, items.end());
            // An item may have no mesh, meaning that nothing is worn there. Such a slot must be
            // without an object, and an item with a mesh must have one.
            EXPECT_EQ(static_cast<bool>(look.ApparelObjects[slot]), static_cast<bool>(item->Mesh));
        }
        EXPECT_TRUE(look.HairObjects[0] || worn.HairNames[0] == "Bald");
        for (const Ref<SkinnedMeshRenderer>& mesh : look.GetObject().GetAllInChildren<SkinnedMeshRenderer>())
            for (const Ref<Object>& bone : mesh->m_Bones)
                EXPECT_TRUE(bone && bone->IsWithin(*look.GetObject().FindDescendant("Rig")));

        most = std::max(most, Triangles(look));
        total += Triangles(look);
        seen.emplace_back(name, SeenFromAfar(worn));
        look.GetObject().Parent()->Destroy();
        RunFrames(1);
    }
    EXPECT_LE(most, kTrianglesAtMost);
    // The average is over persons, one entry in seen for each, and the integer division drops the
    // fraction.
    EXPECT_LE(total / Count(seen), kTrianglesOnAverage);

    // Any two differ in at least two things one notices at five metres.
    for (size_t a = 0; a < seen.size(); ++a)
        for (size_t b = a + 1; b < seen.size(); ++b)
        {
            int differences = 0;
            // A comparison adds 0 or 1. Two people alike in hair, hair colour and skin still pass
            // when both top and trousers differ; if only the top differs, the sum is 1 and the
            // test fails.
            for (size_t feature = 0; feature < seen[a].second.size(); ++feature)
                differences += seen[a].second[feature] != seen[b].second[feature];
            EXPECT_GE(differences, 2) << seen[a].first << " and " << seen[b].first;
        }
}

TEST_F(PeopleTest, ANameWithoutAPresetGetsTheFirstOfItsKind)
{
    EXPECT_EQ(Body("Male99", false).StoredCharacterData.ApparelNames,
              Body("Male0", false).StoredCharacterData.ApparelNames);
    // The fallback goes by the body and not by the name: a worker's name on a woman's body gets
    // the hair of Female0. The name itself is kept as asked.
    const CC::CharacterCustomization& stranger = Body("Worker42", true);
    EXPECT_EQ(stranger.StoredCharacterData.CharacterName, "Worker42");
    EXPECT_EQ(stranger.StoredCharacterData.HairNames, Body("Female0", true).StoredCharacterData.HairNames);
}

struct Motion
{
    const char* what;
    std::string_view parameter;
    float value; // a trigger when 0 is not what it is set to
    bool isTrigger;
    // The animator layer on which the state must appear: 0 for the whole body, 1 for the bag, 2
    // for what the hands do and 3 for the head.
    int layer;
    const char* state;
};

const Motion kMotions[] = {
    {"walk", people::kMoveSpeed, 1.1f, false, 0, "Move"},
    {"sit", people::kIsSitting, 1, false, 0, "Sit"},
    {"play", people::kIsPlaying, 1, false, 0, "Play"},
    {"be sprayed", people::kIsBeingSprayed, 1, false, 0, "Sprayed"},
    {"carry a bag", people::kHoldingBag, 1, false, 1, "Bag"},
    {"carry a box", people::kIsHoldingBox, 1, false, 2, "Box"},
    {"hand over cash", people::kHandingOverCash, 1, false, 2, "Cash"},
    {"grab", people::kGrabItem, 1, true, 2, "Grab"},
    {"scan", people::kScanItem, 1, true, 2, "Scan"},
    {"shake the head", people::kShakeHead, 1, true, 3, "Shake"},
};

TEST_F(PeopleTest, TheAnimatorServesEveryParameterOfCustomersAndWorkers)
{
    for (const Motion& motion : kMotions)
    {
        SCOPED_TRACE(motion.what);
        CC::CharacterCustomization& look = Body("Male1", false);
        Animator& animator = *look.GetObject().Get<Animator>();
        // One call serves all three kinds of parameter, which lets the table stay uniform: 1
        // switches a bool on and also pulls a trigger.
        animator.SetFloat(motion.parameter, motion.value);
        // Long enough for the change of state, yet short enough that a motion played once is still
        // running. The two seconds further down then let it end.
        RunSeconds(0.4f);
        EXPECT_EQ(animator.CurrentState(motion.layer), motion.state);
        if (motion.isTrigger)
        {
            EXPECT_FALSE(animator.GetBool(motion.parameter)); // used up
            RunSeconds(2);
            EXPECT_NE(animator.CurrentState(motion.layer), motion.state); // and played once
        }
        look.GetObject().Parent()->Destroy();
    }

    // The five emotes at a table, chosen by index, each going back to playing.
    CC::CharacterCustomization& player = Body("Female2", true);
    Animator& animator = *player.GetObject().Get<Animator>();
    // The emotes branch off from playing and return to it, so this state has to be reached before
    // the first one.
    animator.SetBool(people::kIsPlaying, true);
    RunSeconds(0.6f);
    for (int index = 0; index < people::kPlayEmoteCount; ++index)
    {
        // The index is set before the trigger, so that it is in place when the trigger makes the
        // animator choose an emote.
        animator.SetInt(people::kRandomPlayIndex, index);
        animator.SetTrigger(people::kPlayGameEmote);
        RunSeconds(0.3f);
        EXPECT_EQ(animator.CurrentState(), "Emote" + std::to_string(index));
        // Waits for the emote to end. The next round starts from "Play", so an emote that failed
        // to return would also spoil the one after it.
        RunSeconds(2.5f);
        EXPECT_EQ(animator.CurrentState(), "Play");
    }
}

// The lowest of the body's ankles and toes, over a second of that motion.
struct Footing
{
    // Both extremes start far outside any real height, so the first frame replaces them.
    float lowest = 1e9f;
    float highestLowest = -1e9f; // of each frame's lower foot
};

TEST_F(PeopleTest, FeetStayOnTheFloorWalkingStandingAndSitting)
{
    const std::pair<std::string_view, float> motions[] = {
        {people::kMoveSpeed, 0}, {people::kMoveSpeed, 1.1f}, {people::kIsSitting, 1}, {people::kIsPlaying, 1}};
    for (const bool isFemale : {false, true})
        for (const auto& [parameter, value] : motions)
        {
            SCOPED_TRACE(fmt::format("{} {} {}", isFemale ? "woman" : "man", parameter, value));
            CC::CharacterCustomization& look = Body(isFemale ? "Female3" : "Male3", isFemale);
            Animator& animator = *look.GetObject().Get<Animator>();
            animator.SetFloat(parameter, value);
            // Lets the blend into the motion finish, so that the frames measured below show only
            // the motion itself.
            RunSeconds(1);
            Footing footing;
            for (int frame = 0; frame < 60; ++frame)
            {
                RunFrames(1);
                float lower = 1e9f;
                for (const char* bone : {"LeftToes", "RightToes", "LeftFoot", "RightFoot"})
                    lower = std::min(lower, Bone(look, bone).Position().y);
                footing.lowest = std::min(footing.lowest, lower);
                footing.highestLowest = std::max(footing.highestLowest, lower);
            }
            EXPECT_GT(footing.lowest, 0.0f);         // never through the floor
            EXPECT_LT(footing.highestLowest, 0.06f); // and never both feet off it
            look.GetObject().Parent()->Destroy();
        }
}

TEST_F(PeopleTest, HeelsLiftTheBodyOnceAndHeightScalesItUpwards)
{
    CC::CharacterCustomization& look = Body("Female3", true);
    // Measured in the preset's own shoes and at its own height; everything below is compared with
    // these three values.
    const float hips = Bone(look, "Hips").Position().y;
    const float head = Bone(look, "HeadTop").Position().y;
    const float shoulder = Bone(look, "RightArm").Position().x;

    // Slot 2 holds the shoes; the last argument is the material. The heels should lift the hips by
    // 0.04 and pitch the foot by 14 degrees.
    look.setApparelByName("Heels", 2, 0);
    Animator& animator = *look.GetObject().Get<Animator>();
    // While the animator stands still nothing may rewrite the pose between frames. An offset added
    // to the previous frame's result would grow: 0.04 over some sixty frames would come to about
    // 2.4.
    animator.SetSpeed(0); // paused, the offsets must still not pile up
    RunSeconds(1);
    EXPECT_NEAR(Bone(look, "Hips").Position().y, hips + 0.04f, 0.002f);
    EXPECT_NEAR(EulerAngles(Bone(look, "RightFoot").Rotation()).x, 14, 0.5f);
    animator.SetSpeed(1);

    // Flat shoes take away the heels' lift, so that the height alone explains the hips' new
    // position.
    look.setApparelByName("Sneakers", 2, 0);
    look.setFloatProperty({.propertyName = "Width", .floatValue = 1});
    look.setFloatProperty({.propertyName = "Height", .floatValue = 1.1f});
    RunSeconds(0.5f);
    // The first measurements already contain the preset's height, so the expected growth is the
    // ratio of the two. A preset of 1 gives 1.1, one of 0.98 about 1.12. This needs the stored
    // look to keep its old value after setFloatProperty.
    const float scale = 1.1f / look.StoredCharacterData.FloatProperties[0].floatValue; // from the preset's height
    EXPECT_NEAR(Bone(look, "Hips").Position().y, hips * scale, 0.01f);
    EXPECT_GT(Bone(look, "HeadTop").Position().y, head * scale - 0.02f);
    // The shoulder has moved outwards by the same factor, so at a width of 1 the height scales the
    // body sideways too.
    EXPECT_NEAR(Bone(look, "RightArm").Position().x, shoulder * scale, 0.01f);
}

TEST_F(PeopleTest, ClothesAndHairTakeTheBodysShape)
{
    CC::CharacterCustomization& look = Body("Male5", false);
    look.setBlendshapeByName("Heavy", 0.8f);
    for (const Ref<Object>& part : look.ApparelObjects)
        if (part && !part->GetInChildren<SkinnedMeshRenderer>()->GetMesh()->blendShapes.empty())
        {
            const SkinnedMeshRenderer& mesh = *part->GetInChildren<SkinnedMeshRenderer>();
            // The look takes a fraction from 0 to 1, the renderer a percentage, so 0.8 arrives as
            // 80.
            EXPECT_FLOAT_EQ(mesh.BlendShapeWeight(mesh.FindBlendShape("Heavy")), 80) << part->Name();
        }
    // Skin is coloured on the body alone, hair on the hair alone.
    const Color skin = look.MainMesh->Materials()[0]->GetColor("_Tint");
    const SkinnedMeshRenderer& top = *look.ApparelObjects[0]->GetInChildren<SkinnedMeshRenderer>();
    EXPECT_NE(top.Materials()[0]->GetColor("_Tint"), skin);
    const SkinnedMeshRenderer& hair = *look.HairObjects[0]->GetInChildren<SkinnedMeshRenderer>();
    // The stored colour is hex digits without the leading sign, which is added here for
    // ParseColor.
    EXPECT_EQ(hair.Materials()[0]->GetColor("_BaseColor"),
              *ParseColor("#" + look.StoredCharacterData.HairColor[0].stringValue));
    EXPECT_EQ(top.Materials()[0]->GetColor("_BaseColor"), kWhite);

    // The hair shades the skin below its line, until there is none; a beard leaves that shade alone.
    const Material& body = *look.MainMesh->Materials()[0];
    const auto& styles = look.HairTables[0].Hairstyles;
    const auto worn = std::ranges::find(styles, look.StoredCharacterData.HairNames[0], &CC::Hairstyle::Name);
    // The shade is a texture of the hairstyle but is set on the body's material, so a change of
    // hair has to update the body as well.
    EXPECT_EQ(body.GetTexture("_ShadowMap"), worn->ShadowMap);
    look.setHairByName("Beard", 1);
    EXPECT_EQ(body.GetTexture("_ShadowMap"), worn->ShadowMap);
    look.setHairByName("Bald", 0);
    EXPECT_EQ(body.GetTexture("_ShadowMap"), nullptr);
}

TEST_F(PeopleTest, ClothesHideTheSkinTheyCoverAndNoMore)
{
    CC::CharacterCustomization& look = Body("Male1", false);
    look.setApparelByName("Sweater", 0, 0);
    look.setApparelByName("Jeans", 1, 0);
    Object& tripod = Object::Create("Camera");
    tripod.SetPosition({0, 1, 4});
    tripod.LookAt({0, 1, 0});
    const Camera& camera = tripod.Add<Camera>();
    const auto drawn = [&] {
        // The frame lets a change of clothes take effect before the picture is taken. A picture of
        // 32 by 32 is enough, since only the triangle count is used.
        RunFrames(1);
        Renderer::Capture(camera, {32, 32});
        return Renderer::LastStats().triangles;
    };
    const int dressed = drawn();
    const int sweater = look.ApparelObjects[0]->GetInChildren<SkinnedMeshRenderer>()->GetMesh()->TriangleCount();
    EXPECT_LT(dressed, Triangles(look) - 200); // torso, arms and legs go undrawn

    look.setApparelByName("NoTop", 0, 0);
    const int bare = drawn();
    // Dressed minus the sweater is what would be drawn if no skin came back. Say 1500 were drawn
    // and the sweater had 400: then 1100 would remain, and more than 1300 shows that hidden skin
    // has returned.
    EXPECT_GT(bare, dressed - sweater + 200); // the torso and arms show again
    look.setApparelByName("Shorts", 1, 0);
    EXPECT_GT(drawn(), bare); // and the legs
}

// Where a person stands on screen: the box round their pixels and how many there are, in metres at that distance.
struct Silhouette
{
    Vec2 size;
    float area = 0;
};

TEST_F(PeopleTest, FromAfarPeopleWearCoarserLooksThatStandAndMoveAsTheNearOneDoes)
{
    CC::CharacterCustomization& look = Body("Male1", false);
    look.setApparelByName("Shirt", 0, 0);
    Object& tripod = Object::Create("Camera");
    Camera& camera = tripod.Add<Camera>();
    camera.m_FieldOfView = 50;
    constexpr Int2 kPicture{320, 320};
    // Posed as no rest pose is, with an arm out and a heavier build, so that a look that missed the bones or the
    // shapes would stand apart from the others.
    const auto drawnFrom = [&](float metres, Silhouette* seen = nullptr) {
        tripod.SetPosition({0, 0.9f, metres});
        tripod.LookAt({0, 0.9f, 0});
        // The frame has to run before the arm and the shapes are set, because the animator would
        // overwrite the arm's pose. The capture follows with no frame in between.
        RunFrames(1);
        Bone(look, "LeftArm").SetLocalRotation(Euler(0, 0, -70));
        for (const Ref<SkinnedMeshRenderer>& mesh : look.GetObject().GetAllInChildren<SkinnedMeshRenderer>())
            mesh->SetBlendShapeWeight(mesh->FindBlendShape("Heavy"), 100);
        const Bitmap picture = Renderer::Capture(camera, kPicture);
        if (seen)
        {
            // Starting beyond the opposite edges lets the first pixel of the person set both
            // corners.
            Int2 lowest(kPicture), highest(-1);
            int pixels = 0;
            for (int y = 0; y < picture.height; ++y)
                for (int x = 0; x < picture.width; ++x)
                    if (picture.At(x, y) != ToPixel(camera.m_Background))
                    {
                        lowest = glm::min(lowest, Int2(x, y));
                        highest = glm::max(highest, Int2(x, y));
                        ++pixels;
                    }
            // The picture's height covers 2 * distance * tan(25), where 25 is half the field of
            // view set above and must change with it. At 3.6 metres that is about 3.36 metres over
            // 320 pixels, so roughly 1 cm a pixel. In these units sizes from different distances
            // can be compared.
            const float metresPerPixel = 2 * metres * std::tan(glm::radians(25.0f)) / static_cast<float>(kPicture.y);
            *seen = {Vec2(highest - lowest + 1) * metresPerPixel,
                     static_cast<float>(pixels) * metresPerPixel * metresPerPixel};
        }
        return Renderer::LastStats().triangles;
    };

    // Just nearer and just farther than where each coarser look takes over.
    Silhouette nearer, farther;
    const int near = drawnFrom(3.6f, &nearer);
    const int far = drawnFrom(4.4f, &farther);
    const int farthest = drawnFrom(9);
    // Multiplied before dividing, because 6 / 10 alone would be 0 in integers. With 2,000
    // triangles near, the limits are 1,200 and 800.
    EXPECT_LT(far, near * 6 / 10);
    EXPECT_LT(farthest, near * 4 / 10);
    EXPECT_NEAR(farther.size.x, nearer.size.x, 0.06f);
    EXPECT_NEAR(farther.size.y, nearer.size.y, 0.04f);
    EXPECT_NEAR(farther.area / nearer.area, 1, 0.08f);

    Silhouette stillNear, farthestSeen;
    drawnFrom(7.6f, &stillNear);
    drawnFrom(8.4f, &farthestSeen);
    // Wider margins than at the first change, since a pixel at 8.4 metres covers about 2.4 cm.
    EXPECT_NEAR(farthestSeen.size.x, stillNear.size.x, 0.08f);
    EXPECT_NEAR(farthestSeen.size.y, stillNear.size.y, 0.06f);
    EXPECT_NEAR(farthestSeen.area / stillNear.area, 1, 0.12f);
}

TEST_F(PeopleTest, ALookInTheCharactersFileChangesThatPersonAndADamagedOneStopsNobody)
{
    // A copy, so the edits below reach other bodies only through the file.
    CC::CC_CharacterData saved = Body("Male4", false).StoredCharacterData;
    saved.HairNames[0] = "Curly";
    saved.ApparelNames[0] = "Hoodie";
    saved.ApparelMaterials[0] = 2;
    DataFiles::Write(CC::CharacterCustomization::kSaveFile,
                     Json::Write(CC::CC_SaveData{{saved}}, Json::Layout::Pretty));

    // The same name as before, but created after the file was written, so the look in the file
    // must win over the preset.
    CC::CharacterCustomization& changed = Body("Male4", false);
    EXPECT_EQ(changed.HairObjects[0]->Name(), "M_Curly");
    EXPECT_EQ(changed.ApparelObjects[0]->Name(), "M_Hoodie");

    // The body it was saved from is made again by name.
    Object& shop = Object::Create("Shop");
    changed.InstantiateCharacter("Male4", shop);
    // Stops here unless there is exactly one child, since the next line reads it.
    ASSERT_EQ(shop.ChildCount(), 1);
    EXPECT_EQ(shop.Child(0).Get<CC::CharacterCustomization>()->ApparelObjects[0]->Name(), "M_Hoodie");

    // Broken in two ways: the text ends in the middle of an object, and the name is a number
    // instead of a string.
    const std::string damage = "{\"SavedCharacters\": [{\"CharacterName\": 4";
    DataFiles::Write(CC::CharacterCustomization::kSaveFile, damage);
    CC::CharacterCustomization& arriving = Body("Male4", false);
    EXPECT_EQ(arriving.ApparelObjects[0]->Name(), "M_" + Body("Male4", false).StoredCharacterData.ApparelNames[0]);
    // Shows that the earlier saved look is gone too, so the clothes are the preset's and not left
    // over from the first file.
    EXPECT_NE(arriving.StoredCharacterData.ApparelNames[0], "Hoodie");
    // The damaged file must stay as it is, character for character: loading may ignore it but not
    // write over it.
    EXPECT_EQ(*DataFiles::Read(CC::CharacterCustomization::kSaveFile), damage);
}

} // namespace
} // namespace foil
