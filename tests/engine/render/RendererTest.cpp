#include "engine/render/Renderer.h"
#include "engine/render/gl/HeldBytes.h"
#include "engine/render/gl/ShadowMap.h"

#include "engine/core/Folders.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/FlatDrawable.h"
#include "engine/render/LensGuard.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MemoryUse.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Occluder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Skeleton.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Zone.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

namespace foil
{
namespace
{

constexpr Color kRed = Rgb(0xFF0000);
constexpr Color kGreen = Rgb(0x00FF00);
constexpr Color kBlue = Rgb(0x0000FF);

MATCHER_P(Looks, color, "looks " + ToHex(color))
{
    *result_listener << "it is " << ToHex(arg);
    const Vec4 error = glm::abs(Vec4(arg.r - color.r, arg.g - color.g, arg.b - color.b, arg.a - color.a));
    return std::max({error.r, error.g, error.b, error.a}) < 0.06f;
}

// Red at its top left, and green elsewhere.
TexturePtr MarkedTexture()
{
    Bitmap picture(32, 32, ToPixel(kGreen));
    TexturePtr texture = Texture::FromBitmap(picture);
    texture->Patch({}, Bitmap(16, 16, ToPixel(kRed)));
    return texture;
}

class Sign : public FlatDrawable
{
public:
    Sign(Space space, Rect area, TexturePtr texture)
    {
        m_Space = space;
        for (const Vec2& at : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(1, 0)})
            m_List.vertices.push_back({area.min + area.Size() * at, {at.x, 1 - at.y}, {}, ToPixel(kWhite)});
        m_List.batches = {{.texture = std::move(texture), .vertexCount = 6}};
        m_List.bounds = area;
    }

    Bounds WorldBounds() override
    {
        return Bounds{{m_List.bounds.min, 0}, {m_List.bounds.max, 0}}.Transformed(GetObject().WorldMatrix());
    }
    const DrawList& Paint() override { return m_List; }

    DrawList m_List;
};

// The camera stands at z = -5 and looks at the origin.
class RendererTest : public EngineTest
{
protected:
    RendererTest()
    {
        Application::SetScreenSize({320, 240});
        m_Camera.m_Background = kBlack;
    }

    static Object& At(Vec3 position)
    {
        Object& object = Object::Create("Thing");
        object.SetPosition(position);
        return object;
    }

    MeshRenderer& Cube(Vec3 position, MaterialPtr material) { return At(position).Add<MeshRenderer>(m_Cube, material); }

    Color SeenAt(Vec3 point) { return SeenIn(Renderer::Capture(), point); }

    // A wall 2 m behind the origin in a low sun, shaded at (0, -1) by a cube before it; gives back the sun.
    static Object& SunOnAWall()
    {
        At({0, 0, 2}).Add<MeshRenderer>(MeshBuilder().Quad({}, Vec2(12)).Build());
        Object& sun = At({});
        sun.SetRotation(Euler(45, 0, 0));
        sun.Add<Light>(Light::Kind::Sun).m_Shadows = Shadows::Soft;
        return sun;
    }

    // Casters of that mesh in rows on both sides, clear of the wall and its shadow.
    static std::vector<Object*> CrowdBeside(const MeshPtr& mesh, int rows, int columns)
    {
        std::vector<Object*> crowd;
        for (const float side : {-1.0f, 1.0f})
            for (int row = 0; row < rows; ++row)
                for (int column = 0; column < columns; ++column)
                {
                    Object& caster = At({side * (7 + 1.5f * column), 0.5f, -19 + 4.0f * row});
                    caster.Add<MeshRenderer>(mesh, Material::Lit());
                    crowd.push_back(&caster);
                }
        return crowd;
    }

    bool ShadowOnTheWallAt(Vec2 at) { return SeenAt({at, 2}).r < 0.2f; }

    Color SeenIn(const Bitmap& picture, Vec3 point) const
    {
        const Int2 pixel = m_Camera.WorldToScreen(point);
        return ToColor(picture.At(pixel.x, picture.height - 1 - pixel.y));
    }

    Camera& m_Camera = At({0, 0, -5}).Add<Camera>();
    MeshPtr m_Cube = MeshBuilder().Box({}, Vec3(1), 0, {.front = kWholeTexture}).Build();
};

TEST_F(RendererTest, RaysAndScreenPointsAgreeWithThePicture)
{
    m_Camera.GetObject().SetPose({2, 3, -4}, Euler(25, -15, 5));
    const Vec3 spot{-1, 1, 1};
    Cube(spot, Material::Unlit(kRed)).GetObject().SetLocalScale(Vec3(0.2f));

    EXPECT_THAT(SeenAt(spot), Looks(kRed));
    const Ray ray = m_Camera.RayThrough(m_Camera.WorldToScreen(spot));
    EXPECT_LT(Distance(ray.At(Distance(ray.origin, spot)), spot), 1e-3f);
    EXPECT_LT(m_Camera.WorldToScreen({2, 3, -9}).z, 0);
}

// A body with a guard that comes within its clearance of the eye leaves the picture, with what it holds, and is back
// once it has moved off; one without a guard stays, however near.
TEST_F(RendererTest, ABodyTooNearTheEyeIsLeftOutOfThePicture)
{
    MeshRenderer& body = Cube({0, 0, 0}, Material::Unlit(kRed));
    body.GetObject().Add<LensGuard>();
    Object& held = body.GetObject().AddChild("Held", {0, 0, -0.6f});
    held.SetLocalScale(Vec3(0.1f));
    held.Add<MeshRenderer>(m_Cube, Material::Unlit(kGreen));
    const auto bodyAt = [&](float z) {
        body.GetObject().SetPosition({0, 0, z});
        RunFrames(1);
        return std::pair(SeenAt({0.2f, 0.2f, z - 0.5f}), SeenAt({0, 0, z - 0.65f}));
    };

    EXPECT_THAT(bodyAt(-2).first, Looks(kRed));
    EXPECT_THAT(bodyAt(-2).second, Looks(kGreen));
    const float near = -5 + LensGuard::kClearance + 0.65f - 0.1f; // what it holds 0.1 m inside the clearance
    EXPECT_THAT(bodyAt(near).first, Looks(kBlack));
    EXPECT_THAT(bodyAt(near).second, Looks(kBlack));
    EXPECT_THAT(bodyAt(-2).first, Looks(kRed));

    body.GetObject().Get<LensGuard>()->SetEnabled(false);
    EXPECT_THAT(bodyAt(near).first, Looks(kRed));
}

TEST_F(RendererTest, PicturesAreUprightOnMeshesScreensAndTargets)
{
    const TexturePtr texture = MarkedTexture();
    MeshRenderer& cube = Cube({}, Material::Unlit(kWhite, texture));
    EXPECT_THAT(SeenAt({-0.25f, 0.25f, -0.5f}), Looks(kRed));
    texture->Patch({16, 16}, Bitmap(16, 16, ToPixel(kBlue)));
    EXPECT_THAT(SeenAt({0.25f, -0.25f, -0.5f}), Looks(kBlue));

    // A second camera films the cube, and the film is shown in the screen's lower left.
    Camera& filming = At({}).Add<Camera>();
    filming.m_Target = Texture::Blank({64, 64});
    filming.Frame(cube.WorldBounds());
    At({}).Add<Sign>(Sign::Space::Screen, Rect{{0, 0}, {40, 40}}, filming.m_Target);
    const Bitmap doubled = Renderer::Capture(2);
    ASSERT_EQ(doubled.Size(), Int2(640, 480));
    EXPECT_THAT(ToColor(doubled.At(20, 420)), Looks(kRed));
    EXPECT_THAT(ToColor(doubled.At(60, 460)), Looks(kBlue));
}

// A picture's pixels count in main memory from when it is made, and on the card, with every smaller copy, from its
// first use; both are given back when it goes. Drawing holds its targets and its meshes' buffers, and a frame drawn
// again at the same size holds no more targets.
TEST_F(RendererTest, WhatIsHandedToTheCardIsCountedUntilItGoes)
{
    constexpr std::int64_t kPixel = sizeof(Pixel);
    constexpr std::int64_t kWithMips = 64 * 32 + 32 * 16 + 16 * 8 + 8 * 4 + 4 * 2 + 2 * 1 + 1;
    const MemoryUse before = RendererMemoryUse();
    TexturePtr texture = Texture::FromBitmap(Bitmap(64, 32));
    EXPECT_EQ(RendererMemoryUse().picturesInMemory - before.picturesInMemory, 64 * 32 * kPixel);
    EXPECT_EQ(RendererMemoryUse().picturesOnCard, before.picturesOnCard);
    texture->Bind(0);
    EXPECT_EQ(RendererMemoryUse().picturesOnCard - before.picturesOnCard, kWithMips * kPixel);
    texture.reset();
    EXPECT_EQ(RendererMemoryUse().picturesOnCard, before.picturesOnCard);
    EXPECT_EQ(RendererMemoryUse().picturesInMemory, before.picturesInMemory);

    Cube({}, Material::Unlit(kRed));
    Renderer::Capture();
    const MemoryUse drawn = RendererMemoryUse();
    EXPECT_GT(drawn.meshesOnCard, before.meshesOnCard);
    EXPECT_GE(drawn.targetsOnCard - before.targetsOnCard, 320 * 240 * kPixel);
    Renderer::Capture();
    EXPECT_EQ(RendererMemoryUse().targetsOnCard, drawn.targetsOnCard);
}

// Pictures bounded on the card hold no more there than their budget once out of sight, however many have been drawn,
// while what the last few frames drew stays and other pictures are left alone; one that gave up its copy is read again
// when next drawn and looks as it did.
TEST_F(RendererTest, BoundedPicturesKeepToTheirBudgetOnTheCardAndDrawAsBeforeWhenShownAgain)
{
    const std::vector<std::string> art{"Alpha",        "AncientHammer", "Angez",      "ArcMissile", "Archer", "Arena",
                                       "ArmoredSlime", "Axe",           "AxeWarrior", "Basilisk",   "BatA",   "BatB"};
    const std::int64_t picture = gl::BytesWithMips({384, 384}, sizeof(Pixel));
    constexpr int kFramesKept = Texture::OnCardBudget::kFramesKept;
    Texture::BoundOnCard({{"creatures/"}, 2 * picture});
    Sign& sign = At({}).Add<Sign>(Sign::Space::World, Rect{Vec2(-1), Vec2(1)}, nullptr);
    At({1.5f, 1, 0}).Add<Sign>(Sign::Space::World, Rect{Vec2(-0.2f), Vec2(0.2f)}, Texture::Load("pads/letters/Select"));
    const auto show = [&](const std::string& name) {
        sign.m_List.batches[0].texture = Texture::Load("creatures/" + name);
        ++sign.m_List.revision;
        return Renderer::Capture();
    };
    Renderer::Capture();
    const std::int64_t unbounded = RendererMemoryUse().picturesOnCard;

    const Bitmap first = show(art[0]);
    std::int64_t most = 0;
    for (const std::string& name : art)
    {
        show(name);
        most = std::max(most, RendererMemoryUse().picturesOnCard - unbounded);
    }
    EXPECT_EQ(most, kFramesKept * picture);
    for (int frame = 0; frame < kFramesKept; ++frame)
        show(art.back());
    EXPECT_EQ(RendererMemoryUse().picturesOnCard - unbounded, 2 * picture);
    EXPECT_TRUE(Texture::Load("pads/letters/Select")->IsOnCard());

    ASSERT_FALSE(Texture::Load("creatures/" + art[0])->IsOnCard());
    EXPECT_EQ(show(art[0]).pixels, first.pixels);
}

// A cached sign drawn whole up close, whose picture gave up its copy on the card while it was out of sight, does not
// wait for the file: it shows its cached copy while a worker reads the picture, and then the picture itself.
TEST_F(RendererTest, ACachedSignDrawnWholeShowsItsCopyWhileItsPictureIsReadAgain)
{
    constexpr int kMostFramesOfReading = 200;
    Texture::BoundOnCard({{"creatures/"}, 0});
    const TexturePtr art = Texture::Load("creatures/Alpha");
    Sign& sign = At({0, 0, 20}).Add<Sign>(Sign::Space::World, Rect{Vec2(-1), Vec2(1)}, art);
    sign.m_CachedPixels = 64; // painted from afar, drawn whole near
    Renderer::Capture();
    sign.GetObject().SetActive(false);
    for (int frame = 0; frame < Texture::OnCardBudget::kFramesKept; ++frame)
        Renderer::Capture();
    ASSERT_FALSE(art->IsOnCard());

    sign.GetObject().SetActive(true);
    sign.GetObject().SetPosition({});
    const Bitmap meanwhile = Renderer::Capture(1, Renderer::Painting::Spread);
    EXPECT_EQ(Renderer::LastStats().picturesReadNow, 0);
    EXPECT_THAT(SeenIn(meanwhile, {0.5f, 0.5f, 0}), testing::Not(Looks(kBlack)));
    for (int frame = 0; frame < kMostFramesOfReading && !art->IsOnCard(); ++frame)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Renderer::Capture(1, Renderer::Painting::Spread);
    }
    ASSERT_TRUE(art->IsOnCard());
    EXPECT_EQ(Renderer::Capture(1, Renderer::Painting::Spread).pixels, Renderer::Capture().pixels);
    EXPECT_EQ(Renderer::LastStats().picturesReadNow, 0);
}

// Pictures on the screen that gave up their copies are read again together on the reading threads, not one after
// another while the frame waits.
TEST_F(RendererTest, AScreensPicturesThatGaveUpTheirCopiesAreReadTogether)
{
    Texture::BoundOnCard({{"creatures/"}, 0});
    const std::vector<std::string> art{"Alpha", "Angez", "Archer"};
    RefList<Sign> signs;
    for (int i = 0; i < Count(art); ++i)
    {
        const Rect area{{40.0f + 80 * static_cast<float>(i), 40}, {100.0f + 80 * static_cast<float>(i), 100}};
        signs.push_back(At({}).Add<Sign>(Sign::Space::Screen, area, Texture::Load("creatures/" + art[i])));
    }
    const Bitmap first = Renderer::Capture();
    for (const Ref<Sign>& sign : signs)
        sign->GetObject().SetActive(false);
    for (int frame = 0; frame < Texture::OnCardBudget::kFramesKept; ++frame)
        Renderer::Capture();
    ASSERT_FALSE(Texture::Load("creatures/Alpha")->IsOnCard());

    for (const Ref<Sign>& sign : signs)
        sign->GetObject().SetActive(true);
    EXPECT_EQ(Renderer::Capture().pixels, first.pixels);
    EXPECT_EQ(Renderer::LastStats().picturesReadNow, 0);
}

// A picture that a frame needs now, such as a key's hint that shows as a showcase comes into view, does not wait
// behind the art that the showcase's faces had read ahead.
TEST_F(RendererTest, APictureNeededNowIsNotReadBehindWhatWasReadAhead)
{
    std::vector<TexturePtr> readAhead;
    for (const auto& file : std::filesystem::directory_iterator(Folders::Assets() / "art/creatures"))
        if (readAhead.size() < 120 && file.path().stem() != "Alpha")
            readAhead.push_back(Texture::Load("creatures/" + file.path().stem().string()));
    for (const TexturePtr& art : readAhead)
        art->ReadAhead();

    At({}).Add<Sign>(Sign::Space::Screen, Rect{{40, 40}, {100, 100}}, Texture::Load("creatures/Alpha"));
    Renderer::Capture();
    EXPECT_GT(std::ranges::count_if(readAhead, [](const TexturePtr& art) { return !art->IsAtHand(); }),
              Count(readAhead) / 2);
}

TEST_F(RendererTest, CopiesShareADrawAndWhatIsUnseenOrFarCostsLess)
{
    const MeshPtr ball = MeshBuilder().Sphere({}, 0.3f).Far(MeshBuilder().Quad({}, Vec2(0.5f)).Build()).Build();
    Renderer::Capture();
    const Renderer::Stats empty = Renderer::LastStats();
    for (const float z : {-20.0f, 0.0f, 1.0f, 20.0f, 200.0f}) // behind, near, near, far, a speck
        At({0, 0, z}).Add<MeshRenderer>(ball).OwnMaterial()->SetColor("_Color", z == 0 ? kRed : kGreen);

    // Two near copies and a far one: few enough to be written out together.
    EXPECT_GT(SeenAt({}).r, 0.6f);
    EXPECT_EQ(Renderer::LastStats().drawCalls - empty.drawCalls, 1);
    EXPECT_EQ(Renderer::LastStats().triangles - empty.triangles, ball->TriangleCount() * 2 + 2);
    EXPECT_EQ(At({}).Add<MeshRenderer>(ball).GetMaterial()->GetColor("_Color"), kWhite);
}

// Many copies of one mesh are one draw of instances; one each of many meshes are one draw too, written out.
TEST_F(RendererTest, ManyCopiesAndManyKindsEachTakeOneDraw)
{
    Renderer::Capture();
    const int empty = Renderer::LastStats().drawCalls;
    const MaterialPtr material = Material::Lit();
    const MeshPtr ball = MeshBuilder().Sphere({}, 0.1f).Build();
    for (int i = 0; i < 12; ++i)
        At({-1.5f + 0.25f * static_cast<float>(i), 0.8f, 0}).Add<MeshRenderer>(ball, material);
    Renderer::Capture();
    EXPECT_EQ(Renderer::LastStats().drawCalls - empty, 1);

    for (int i = 0; i < 6; ++i)
    {
        const MeshPtr kind = MeshBuilder().Sphere({}, 0.1f + 0.01f * static_cast<float>(i)).Build();
        At({-1.5f + 0.5f * static_cast<float>(i), -0.8f, 0}).Add<MeshRenderer>(kind, material);
    }
    Renderer::Capture();
    EXPECT_EQ(Renderer::LastStats().drawCalls - empty, 2);
}

TEST_F(RendererTest, AMirroredShapeShowsItsOutsideLikeItsTwin)
{
    Object& root = At({0.5f, 0, 0});
    const MaterialPtr material = Material::Lit(kWhite, MarkedTexture());
    for (const float x : {-1.0f, 1.0f})
    {
        Object& child = root.AddChild("Cube", {x, 0, 0});
        child.SetLocalScale({x, 1, 1});
        child.Add<MeshRenderer>(m_Cube, material);
    }
    // Green faces the camera on both: the mirrored cube is not turned inside out.
    EXPECT_GT(SeenAt({-0.3f, -0.25f, -0.5f}).g, 0.5f);
    EXPECT_GT(SeenAt({1.7f, -0.25f, -0.5f}).g, 0.5f);
}

TEST_F(RendererTest, ZonesShowOnlyWhatTheirOpeningsLetThrough)
{
    // A room in front of the camera: a cube seen through its window, one beside the window, one in its back wall.
    Zone& room = At({}).Add<Zone>(std::vector{Bounds{{-4, -3, -1}, {4, 3, 6}}});
    const std::pair<Vec3, Color> cubes[] = {{{0, 0, 2}, kRed}, {{2.5f, 1.5f, 4}, kGreen}, {{-2.2f, 0, 6}, kBlue}};
    for (const auto& [at, color] : cubes)
        Cube(at, Material::Unlit(color));
    const auto seen = [&] {
        std::string shown;
        for (const auto& [at, color] : cubes)
            shown += testing::Value(SeenAt(at - Vec3(0, 0, 0.5f)), Looks(color)) ? 'x' : '.';
        return shown;
    };
    EXPECT_EQ(seen(), "..x") << "the room has no way in";

    Opening& window = At({}).Add<Opening>(nullptr, room, Bounds{{-0.6f, -0.6f, -1.1f}, {0.6f, 0.6f, -0.9f}});
    EXPECT_EQ(seen(), "x.x") << "only what shows through the window";

    window.GetObject().SetActive(false);
    m_Camera.GetObject().SetPosition({0, 0, -0.5f});
    EXPECT_EQ(seen(), "xxx") << "from inside the room";
}

TEST_F(RendererTest, WhatStandsWhollyBehindAnOccluderIsLeftOut)
{
    Object& wall = Cube({}, Material::Unlit(kBlue)).GetObject();
    wall.SetLocalScale({2, 2, 0.1f});
    Cube({0, 0, 2}, Material::Unlit(kRed)).GetObject().SetLocalScale(Vec3(0.3f));      // wholly behind it
    Cube({1.5f, 0, 2}, Material::Unlit(kGreen)).GetObject().SetLocalScale(Vec3(0.5f)); // half beside it
    Renderer::Capture();
    const int everything = Renderer::LastStats().triangles;

    wall.Add<Occluder>(std::vector{Bounds{Vec3(-0.5f), Vec3(0.5f)}});
    Renderer::Capture();
    EXPECT_EQ(everything - Renderer::LastStats().triangles, m_Cube->TriangleCount());
    EXPECT_THAT(SeenAt({1.7f, 0, 1.75f}), Looks(kGreen));
    EXPECT_THAT(SeenAt({0, 0, 0}), Looks(kBlue));
}

TEST_F(RendererTest, ShadowsFollowWhatMovesRestsAndVanishes)
{
    SunOnAWall();
    Object& caster = Cube({-2, 1, 0}, Material::Lit()).GetObject();
    const auto shadows = [&] {
        std::string seen;
        for (const float x : {-2.0f, 0.0f, 2.0f})
            seen += ShadowOnTheWallAt({x, -1}) ? '#' : '.';
        return seen;
    };

    EXPECT_EQ(shadows(), "#..");
    caster.SetPosition({0, 1, 0});
    EXPECT_EQ(shadows(), ".#.");
    caster.SetPosition({2, 1, 0});
    EXPECT_EQ(shadows(), "..#");
    RunSeconds(3);
    EXPECT_EQ(shadows(), "..#");
    caster.SetActive(false);
    EXPECT_EQ(shadows(), "...");
}

// Resting casters all over the sun's area, clear of the wall: no frame draws them all again for one change or a turned
// sun.
TEST_F(RendererTest, ShadowsFollowTheSunAndChangesWithoutRedrawingEveryCaster)
{
    Object& sun = SunOnAWall();
    Cube({0, 1, 0}, Material::Lit());
    const std::vector<Object*> crowd = CrowdBeside(m_Cube, 10, 9);
    const int kCrowd = Count(crowd);
    const int crowdTriangles = kCrowd * m_Cube->TriangleCount();

    ASSERT_TRUE(ShadowOnTheWallAt({0, -1}));
    Renderer::Capture();
    const int settled = Renderer::LastStats().triangles;
    ASSERT_LT(settled, crowdTriangles);

    // The sun swings round: the shadow moves along within a second or so.
    sun.SetRotation(Euler(45, 30, 0));
    for (int frame = 0; frame < 40; ++frame)
        Renderer::Capture();
    EXPECT_FALSE(ShadowOnTheWallAt({0, -1}));
    EXPECT_TRUE(ShadowOnTheWallAt({1.2f, -1.3f}));

    // One caster of the crowd goes: only its patch is drawn again.
    crowd[kCrowd / 2]->SetActive(false);
    Renderer::Capture();
    EXPECT_LT(Renderer::LastStats().triangles - settled, crowdTriangles / 10);
}

// Heavy casters all over the sun's area: whatever the sun or the casters do, no frame draws more of them again than the
// two maps' shares of a frame, give or take one caster, and the shadows still follow.
TEST_F(RendererTest, NoFrameRedrawsMoreOfTheSunsMapThanItsShare)
{
    Object& sun = SunOnAWall();
    Cube({0, 1, 0}, Material::Lit());
    const MeshPtr heavy = MeshBuilder().Sides(40).Sphere({}, 0.6f).Build();
    const std::vector<Object*> crowd = CrowdBeside(heavy, 8, 6);
    ASSERT_GT(Count(crowd) * heavy->TriangleCount(), 15 * gl::ShadowMap::kMostTrianglesPerFrame);
    ASSERT_TRUE(ShadowOnTheWallAt({0, -1}));
    Renderer::Capture();
    const int settled = Renderer::LastStats().triangles;

    int most = 0;
    // While the map for a turned sun is drawn, casters keep changing, as customers take goods all day: the turn still
    // ends.
    const auto frames = [&](int count) {
        for (int frame = 0; frame < count; ++frame)
        {
            crowd[1]->SetActive(frame % 2 == 0);
            Renderer::Capture();
            most = std::max(most, Renderer::LastStats().triangles - settled);
        }
    };
    sun.SetRotation(Euler(45, 30, 0));
    frames(120);
    EXPECT_FALSE(ShadowOnTheWallAt({0, -1}));
    EXPECT_TRUE(ShadowOnTheWallAt({1.2f, -1.3f}));

    // A third of the crowd goes at once, while the sun turns again.
    for (size_t i = 0; i < crowd.size(); i += 3)
        crowd[i]->SetActive(false);
    sun.SetRotation(Euler(45, 0, 0));
    frames(120);
    EXPECT_TRUE(ShadowOnTheWallAt({0, -1}));
    EXPECT_LE(most, 2 * gl::ShadowMap::kMostTrianglesPerFrame + heavy->TriangleCount());
}

TEST_F(RendererTest, LampsLightOnlyTheirRoomAndCanBeDimmed)
{
    At({}).Add<MeshRenderer>(MeshBuilder().Quad({}, Vec2(12)).Build());
    Light& lamp = At({0, 2, -1}).Add<Light>(Light::Kind::Lamp);
    lamp.m_Room = Rect{{-9, -9}, {0.5f, 9}};

    const float full = SeenAt({-1, 0, 0}).r;
    EXPECT_GT(full, 0.6f);
    EXPECT_THAT(SeenAt({1, 0, 0}), Looks(kBlack));
    lamp.m_Intensity = 0.25f;
    EXPECT_NEAR(SeenAt({-1, 0, 0}).r, full / 2, 0.03f);
}

TEST_F(RendererTest, OutlinesSurroundOnlyTheirOwner)
{
    const MaterialPtr shared = Material::Unlit(kBlue);
    Cube({0, 2, 0}, shared);
    const MaterialPtr own = Cube({}, shared).OwnMaterial();
    own->SetFloat("_Outline", 8);
    own->SetColor("_OutlineColor", kRed);
    Application::SetScreenSize({720, 720});

    EXPECT_THAT(SeenAt({0.47f, 0, -0.5f}), Looks(kBlue));
    EXPECT_THAT(SeenAt({0.53f, 0, -0.5f}), Looks(kRed));
    EXPECT_THAT(SeenAt({0.53f, 2, -0.5f}), Looks(kBlack));
}

TEST_F(RendererTest, SeeThroughThingsAreSortedAndTheForegroundIsOverAll)
{
    At({0, 0, -2}).Add<Sign>(Sign::Space::World, Rect{Vec2(-1), Vec2(1)}, nullptr).m_Tint = kBlack.WithAlpha(0.5f);
    At({}).Add<LineRenderer>(LineRenderer::Space::World, 0.5f, Material::Additive(kGreen)).SetPoints({-kRight, kRight});
    Cube({0, 0, 1}, Material::Unlit(kRed));
    Object& held = Cube({0, 0, 3}, Material::Unlit(kBlue)).GetObject();
    EXPECT_THAT(SeenAt({}), Looks(Rgb(0x808000)));

    held.SetParent(At({}).Add<Foreground>().GetObject());
    EXPECT_THAT(SeenAt({}), Looks(kBlue));
    held.SetParent({});
    EXPECT_THAT(SeenAt({}), Looks(Rgb(0x808000)));
}

// What is held up to be looked at keeps its look however the scene's light changes, until it is put back in the world.
TEST_F(RendererTest, WhatIsBelowAViewingLightLooksTheSameInDaylightAndInTheDark)
{
    Object& sun = At({});
    sun.SetRotation(Euler(30, 20, 0));
    Light& sunlight = sun.Add<Light>(Light::Kind::Sun, kWhite, 1.5f);
    sunlight.m_Shadows = Shadows::Soft;
    Light& sky = At({}).Add<Light>(Light::Kind::Ambient, kWhite, 0.5f);
    Object& viewer = At({}).Add<ViewingLight>().GetObject();
    Object& held = Cube({-1, 0, 0}, Material::Lit()).GetObject();
    held.SetParent(viewer);
    Cube({1, 0, 0}, Material::Lit());
    const Vec3 heldFace{-1, 0, -0.5f};
    const Vec3 worldFace{1, 0, -0.5f};
    const Color byDay = SeenAt(heldFace);
    const float worldByDay = SeenAt(worldFace).r;
    EXPECT_GT(byDay.r, 0.4f);

    sunlight.m_Intensity = 0.05f;
    sky.m_Intensity = 0.05f;
    EXPECT_THAT(SeenAt(heldFace), Looks(byDay));
    EXPECT_LT(SeenAt(worldFace).r, worldByDay / 2);
    held.SetParent({});
    EXPECT_LT(SeenAt(heldFace).r, byDay.r / 2);
}

// Behind the camera when drawing is made ready, so never drawn before it turns round: a lit, printed cube in the sun's
// shadows, another below a viewing light, a see-through one, an outlined one and a sign; a glossy one switched off
// then and on later, and a foil one in the world then and held below the viewing light later. Its first sight then
// compiles nothing.
TEST_F(RendererTest, AfterPreparingTheFirstSightOfAnythingLinksNoProgram)
{
    Object& sun = At({});
    sun.SetRotation(Euler(45, 0, 0));
    sun.Add<Light>(Light::Kind::Sun).m_Shadows = Shadows::Soft;
    At({0, 2, 0}).Add<Light>(Light::Kind::Lamp);
    Renderer::Capture();
    Cube({0, 0, -8}, Material::Lit(kWhite, MarkedTexture()));
    Cube({1.5f, 0, -8}, Material::Transparent(kRed.WithAlpha(0.5f)));
    Object& viewer = At({}).Add<ViewingLight>().GetObject();
    Cube({0, -1.5f, -8}, Material::Lit(kWhite, MarkedTexture())).GetObject().SetParent(viewer);
    Cube({-1.5f, 0, -8}, Material::Unlit(kBlue)).OwnMaterial()->SetFloat("_Outline", 8);
    At({0, 1.5f, -8}).Add<Sign>(Sign::Space::World, Rect{Vec2(-0.5f), Vec2(0.5f)}, MarkedTexture()).m_IsSeenFromBehind =
        true;
    MeshRenderer& switchedOn = Cube({1.5f, 1.5f, -8}, Material::Lit(kWhite, MarkedTexture()));
    switchedOn.OwnMaterial()->m_Gloss = 1;
    switchedOn.GetObject().SetActive(false);
    MeshRenderer& pickedUp = Cube({-1.5f, 1.5f, -8}, Material::Lit(kWhite, MarkedTexture()));
    pickedUp.OwnMaterial()->m_Gloss = 1;
    pickedUp.OwnMaterial()->m_Foil = 1;
    Renderer::Prepare();
    EXPECT_GT(Renderer::LastStats().programsLinked, 0);
    switchedOn.GetObject().SetActive(true);
    pickedUp.GetObject().SetParent(viewer);

    m_Camera.GetObject().SetRotation(Euler(0, 180, 0));
    const Bitmap picture = Renderer::Capture(1, Renderer::Painting::Spread);
    EXPECT_EQ(Renderer::LastStats().programsLinked, 0);
    EXPECT_THAT(SeenIn(picture, {-1.5f, 0, -7.5f}), Looks(kBlue));
}

// The sun's shadows fade under clouds and the sun sets; a cube is then held below a viewing light. Each compiled
// program costs a fresh machine a long wait, so all of it is drawn with the programs of the day: the shadow goes and
// nothing is linked.
TEST_F(RendererTest, CloudsNightAndAViewingLightLinkNoProgramOfTheirOwn)
{
    Light& sun = *SunOnAWall().Get<Light>();
    MeshRenderer& cube = Cube({0, 1, 0}, Material::Lit(kWhite, MarkedTexture()));
    ASSERT_TRUE(ShadowOnTheWallAt({0, -1}));
    const float litWall = SeenAt({2, -1, 2}).r;
    const int linked = Renderer::ProgramsLinked();

    sun.m_ShadowStrength = 0;
    EXPECT_FALSE(ShadowOnTheWallAt({0, -1})) << "under clouds";
    EXPECT_NEAR(SeenAt({0, -1, 2}).r, litWall, 0.02f);
    EXPECT_EQ(Renderer::ProgramsLinked(), linked) << "under clouds";

    sun.m_Intensity = 0;
    EXPECT_LT(SeenAt({2, -1, 2}).r, litWall) << "by night";
    EXPECT_EQ(Renderer::ProgramsLinked(), linked) << "by night";

    cube.GetObject().SetParent(At({}).Add<ViewingLight>().GetObject());
    Renderer::Capture();
    EXPECT_EQ(Renderer::ProgramsLinked(), linked) << "below a viewing light";
}

TEST_F(RendererTest, CachedSignsShareADrawAndRepaintWhenChanged)
{
    RefList<Sign> signs;
    for (const float x : {0.0f, 1.5f, -1.5f})
    {
        signs.push_back(At({x, 0, 0}).Add<Sign>(Sign::Space::World, Rect{Vec2(-0.5f), Vec2(0.5f)}, MarkedTexture()));
        signs.back()->m_CachedPixels = 128;
    }
    EXPECT_THAT(SeenAt({-0.25f, 0.25f, 0}), Looks(kRed));
    EXPECT_THAT(SeenAt({0.25f, -0.25f, 0}), Looks(kGreen));
    EXPECT_EQ(Renderer::LastStats().drawCalls, 2); // and the pass that puts the picture on the screen

    signs[0]->m_List.batches[0].texture = nullptr;
    signs[0]->m_List.bounds.max = {}; // what overhangs must not spill onto a neighbour
    ++signs[0]->m_List.revision;
    EXPECT_THAT(SeenAt({-0.25f, 0.25f, 0}), Looks(kWhite));
    EXPECT_THAT(SeenAt({1.25f, 0.25f, 0}), Looks(kRed));
    signs[0]->GetObject().SetRotation(Euler(0, 180, 0));
    EXPECT_THAT(SeenAt({-0.25f, 0.25f, 0}), Looks(kBlack));
}

// A sign of layers painted one over another, each a quad of its own picture, as a card face is a backdrop, art and
// a frame.
void AddLayers(Sign& sign, const std::vector<TexturePtr>& layers)
{
    DrawList& list = sign.m_List;
    const std::vector<FlatVertex> quad = list.vertices;
    list.vertices.clear();
    list.batches.clear();
    for (const TexturePtr& layer : layers)
    {
        list.batches.push_back({.texture = layer, .firstVertex = Count(list.vertices), .vertexCount = Count(quad)});
        list.vertices.insert(list.vertices.end(), quad.begin(), quad.end());
    }
    ++list.revision;
}

TEST_F(RendererTest, CachedSignsPaintedTogetherTakeADrawForEachPictureTheyShare)
{
    const TexturePtr backdrop = MarkedTexture();
    const TexturePtr frame = MarkedTexture();
    const TexturePtr plate = MarkedTexture();
    const TexturePtr badge = MarkedTexture();
    constexpr int kSigns = 8;
    for (int i = 0; i < kSigns; ++i)
    {
        Sign& sign = At({-1.4f + 0.4f * static_cast<float>(i), 0, 0})
                         .Add<Sign>(Sign::Space::World, Rect{Vec2(-0.15f), Vec2(0.15f)}, nullptr);
        sign.m_CachedPixels = 128;
        // Every other sign has a plate under its art and a badge over it, so that like layers are not at like places.
        std::vector<TexturePtr> layers{backdrop, MarkedTexture(), frame};
        if (i % 2 == 1)
            layers = {backdrop, plate, layers[1], badge, frame};
        AddLayers(sign, layers);
    }
    Renderer::Capture();
    const int painting = Renderer::LastStats().drawCalls;
    EXPECT_THAT(SeenAt({-1.4f - 0.1f, 0.1f, 0}), Looks(kRed));
    const int shown = Renderer::LastStats().drawCalls;
    // One to clear the cells, one for each sign's own art, one for each layer they share.
    EXPECT_EQ(painting - shown, 1 + kSigns + 4);
}

// Six signs in a row, each farther than the one before, on a line of their own.
std::vector<Vec3> SignRow(float y)
{
    std::vector<Vec3> places;
    for (int i = 0; i < 6; ++i)
        places.push_back({-1.25f + 0.5f * static_cast<float>(i), y, 0.5f * static_cast<float>(i)});
    return places;
}

TEST_F(RendererTest, NewCachedSignsArePaintedAFewAFrameNearestFirstUnlessThePictureIsTakenAlone)
{
    const auto addSigns = [this](const std::vector<Vec3>& places) {
        for (const Vec3& place : places)
            At(place).Add<Sign>(Sign::Space::World, Rect{Vec2(-0.2f), Vec2(0.2f)}, MarkedTexture()).m_CachedPixels =
                128;
    };
    const auto shown = [this](const Bitmap& picture, const std::vector<Vec3>& places) {
        std::vector<bool> isShown;
        for (const Vec3& place : places)
            isShown.push_back(SeenIn(picture, place + Vec3(0.1f, -0.1f, 0)) == kGreen);
        return isShown;
    };
    const std::vector<Vec3> spread = SignRow(-0.5f);
    addSigns(spread);
    EXPECT_THAT(shown(Renderer::Capture(1, Renderer::Painting::Spread), spread),
                testing::ElementsAre(true, true, true, true, false, false));
    EXPECT_THAT(shown(Renderer::Capture(1, Renderer::Painting::Spread), spread), testing::Each(true));

    const std::vector<Vec3> whole = SignRow(0.5f);
    addSigns(whole);
    EXPECT_THAT(shown(Renderer::Capture(), whole), testing::Each(true));
}

TEST_F(RendererTest, ChangedCachedSignsKeepTheirOldLookUntilPaintedAgainUnlessTheyChangedOutOfSight)
{
    const std::vector<Vec3> places = SignRow(0);
    RefList<Sign> signs;
    for (const Vec3& place : places)
    {
        signs.push_back(At(place).Add<Sign>(Sign::Space::World, Rect{Vec2(-0.2f), Vec2(0.2f)}, MarkedTexture()));
        signs.back()->m_CachedPixels = 128;
    }
    Renderer::Capture();
    signs.back()->GetObject().SetActive(false);
    Renderer::Capture(1, Renderer::Painting::Spread);
    for (const Ref<Sign>& sign : signs)
    {
        sign->m_List.batches[0].texture = nullptr;
        ++sign->m_List.revision;
    }
    signs.back()->GetObject().SetActive(true);

    const auto seen = [&](const Bitmap& picture) {
        std::vector<Color> colors;
        for (const Vec3& place : places)
            colors.push_back(SeenIn(picture, place + Vec3(0.1f, -0.1f, 0)));
        return colors;
    };
    EXPECT_THAT(
        seen(Renderer::Capture(1, Renderer::Painting::Spread)),
        testing::ElementsAre(Looks(kWhite), Looks(kWhite), Looks(kWhite), Looks(kWhite), Looks(kGreen), Looks(kBlack)));
    EXPECT_THAT(seen(Renderer::Capture(1, Renderer::Painting::Spread)), testing::Each(Looks(kWhite)));
}

TEST_F(RendererTest, ACachedSignPaintedAgainAtAnotherSizeGivesBackItsRoom)
{
    Application::SetScreenSize({720, 720});
    Sign& still = At({-1, 0, 0}).Add<Sign>(Sign::Space::World, Rect{Vec2(-1), Vec2(1)}, MarkedTexture());
    Sign& moving = At({1, 0, 0}).Add<Sign>(Sign::Space::World, Rect{Vec2(-1), Vec2(1)}, MarkedTexture());
    still.m_CachedPixels = moving.m_CachedPixels = 1000;
    // Near and far by turns, it is painted again every frame; were the room it left not taken again, the atlas would
    // fill and start afresh, and paint the still one too.
    std::set<int> draws;
    for (int frame = 0; frame < 40; ++frame)
    {
        moving.GetObject().SetPosition({1, 0, frame % 2 == 0 ? 20.0f : -2.0f});
        Renderer::Capture();
        if (frame > 0)
            draws.insert(Renderer::LastStats().drawCalls);
    }
    EXPECT_EQ(draws.size(), 1);
}

TEST_F(RendererTest, SkinFollowsBonesShapesAndTints)
{
    const Skeleton skeleton{{{"Root", "", {}}, {"Arm", "Root", kUp}}};
    MeshBuilder builder;
    builder.Rig(skeleton).Bones({"Root", "Arm"}).Box({}, Vec3(0.4f)).Tint(TintSlot::R).Box({0, 2, 0}, Vec3(0.4f));
    builder.BlendShape("Long", [](Vec3 point) { return point.y > 1 ? kUp * 2.0f : Vec3(0); });
    Object& figure = At({});
    auto& skin = figure.Add<SkinnedMeshRenderer>(builder.Build(), Material::Unlit());
    skin.BindTo(skeleton.Spawn(figure));
    skin.OwnMaterial()->SetColor("_Tint", kBlue);
    skin.OwnMaterial()->SetColor("_Tint_R", kRed);
    figure.FindDescendant("Arm")->SetLocalRotation(Euler(0, 0, -90));
    skin.SetBlendShapeWeight(skin.FindBlendShape("Long"), 50);

    EXPECT_THAT(SeenAt({}), Looks(kBlue));
    EXPECT_THAT(SeenAt({2, 1, 0}), Looks(kRed));
    skin.m_Bones[1] = {};
    EXPECT_THAT(SeenAt({0, 2.85f, 0.2f}), Looks(kRed));
}

TEST_F(RendererTest, AnIconShowsItsSubjectOnAClearBackground)
{
    Cube({0, 0, -2}, Material::Unlit(kBlue));
    m_Camera.m_Subject = Cube({}, Material::Transparent(kRed.WithAlpha(0.5f))).GetObject();
    m_Camera.m_Background = kClear;
    const Bitmap icon = Renderer::Capture(m_Camera, {64, 64});

    EXPECT_THAT(ToColor(icon.At(32, 32)), Looks(kRed.WithAlpha(0.5f)));
    EXPECT_EQ(icon.At(1, 1).a, 0);
}

TEST_F(RendererTest, ParticlesStreamShowAndDieOut)
{
    auto& sparks = At({}).Add<ParticleSystem>(
        ParticleEffect{.burst = 5, .rate = 20, .speed = Vec2(0), .life = Vec2(1), .size = Vec2(1), .colors = {kRed}});
    sparks.Play();
    RunSeconds(0.5f);
    EXPECT_NEAR(sparks.ParticleCount(), 15, 1);
    EXPECT_THAT(SeenAt({}), Looks(kRed));

    sparks.Stop();
    EXPECT_TRUE(sparks.IsPlaying());
    RunSeconds(1.1f);
    EXPECT_FALSE(sparks.IsPlaying());
    EXPECT_THAT(SeenAt({}), Looks(kBlack));
}

} // namespace
} // namespace foil
