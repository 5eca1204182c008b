/*
 * Starts a late shop with customers in it and drives the player past its card showcases, timing
 * each frame and counting the card faces left blank. Every showcase first becomes a spot on the
 * floor and a yaw, and the spots are sorted so that the walk runs along the shop. One Walk object
 * then poses the player directly, draws frame after frame and accumulates the totals that are
 * returned at the end. The game must have started before a Walk is built, because it looks up the
 * player's body and camera in the scene.
 */
#include "bench/Showcases.h"

#include "bench/LateShop.h"
#include "cards/shelves/CardShelf.h"
#include "cards/shelves/InteractableCardCompartment.h"
#include "cards/world/Card3dUIGroup.h"
#include "drive/Driver.h"
#include "engine/physics/Walker.h"
#include "engine/platform/Engine.h"
#include "engine/render/FlatDrawable.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/player/LookCameraController.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace foil::bench
{

namespace
{

constexpr int kArrivalFrames = 30;
// Where the player stands before a showcase, and how they look at it: from a couple of steps off, a little down.
constexpr float kStandingOff = 1.6f;
constexpr float kPitch = 10;
// A look the other way, a quick turn of the mouse, and a look at what came into view.
constexpr int kAwayFrames = 20;
constexpr int kTurnFrames = 6;
constexpr int kLookingFrames = 20;
constexpr float kWalkingSpeed = 3.2f; // metres a second, the player's own

struct Stand
{
    // On the floor, with y at 0.
    Vec3 feet;
    float yaw;
};

// Before the showcase, facing it: its customers' stand points lie in front of it.
Stand StandBefore(const CardShelf& shelf)
{
    // Each offset from the shelf's middle to a stand point pulls the sum towards the side that
    // customers use. Slots without a stand point add nothing.
    const Vec3 middle = shelf.GetObject().Position();
    Vec3 front(0);
    for (const Ref<InteractableCardCompartment>& slot : shelf.GetCardCompartmentList())
        if (slot->m_CustomerStandLoc)
            front += slot->m_CustomerStandLoc->Position() - middle;
    // Flattened before normalising, so that a difference in height cannot shorten the distance
    // kept from the showcase.
    front.y = 0;
    // The sum is zero when no slot has a stand point or when the offsets cancel out. Normalising
    // it would then divide by zero, so the shelf's own backward direction is used instead.
    front = glm::length(front) > 0 ? glm::normalize(front) : -shelf.GetObject().Forward();
    const Vec3 feet = Vec3(middle.x, 0, middle.z) + front * kStandingOff;
    // The player looks against `front`, and yaw 0 looks along +z. With front (0, 0, -1) the feet
    // are 1.6 before the middle in z and the yaw is atan2(0, 1) = 0.
    return {feet, glm::degrees(std::atan2(-front.x, -front.z))};
}

// Tells card faces from other pictures by a Card3dUIGroup among the parents. An empty reference
// counts as no card face.
bool IsCardFace(const Ref<const FlatDrawable>& picture)
{
    return picture && picture->GetObject().GetInParents<Card3dUIGroup>();
}

class Walk
{
public:
    // Both lookups are dereferenced at once, so the scene must already hold a Walker and a
    // LookCameraController. The engine is kept by reference and must outlive the walk.
    Walk(Engine& engine, std::string shotsFolder)
        : m_Engine(engine), m_ShotsFolder(std::move(shotsFolder)), m_Walker(*Scene::Find<Walker>()),
          m_Look(*Scene::Find<LookCameraController>())
    {
    }

    void Put(Vec3 feet, float yaw)
    {
        m_Walker.GetObject().SetPosition(feet);
        m_Look.SetRotationAngles(kPitch, yaw);
    }

    // Draws one frame at the pose set last, and adds its time and counts to the totals.
    void DrawFrame()
    {
        // Declared outside the callback because the picture may be saved after the frame has
        // ended.
        Bitmap picture;
        double readBack = 0;
        const Clock::time_point start = Clock::now();
        m_Engine.RunFrame(kFrameTime, [&] {
            const Clock::time_point drawn = Clock::now();
            picture = Renderer::Capture(1, Renderer::Painting::Spread);
            // What the capture took beyond the renderer's own time. If the capture takes 9 ms and
            // the renderer reports 6, then 3 ms are taken off the whole frame below, so 20 ms
            // become 17.
            readBack = MillisecondsSince(drawn) - Renderer::LastStats().milliseconds;
        });
        const Renderer::Stats& stats = Renderer::LastStats();
        const int blank = static_cast<int>(std::ranges::count_if(stats.leftBlank, IsCardFace));
        ++m_Frames;
        m_FramesWithBlank += blank > 0 ? 1 : 0;
        m_FramesReadingPictures += stats.picturesReadNow > 0 ? 1 : 0;
        // Taken before any picture is encoded and written, so saving pictures does not lengthen
        // the frame being measured.
        const double milliseconds = MillisecondsSince(start) - readBack;
        if (std::getenv("FOILHOUSE_BENCH_VIEWS"))
            fmt::print(stderr, "frame {}: {:.1f} ms, {} calls, {} linked, {} read, {} blank\n", m_Frames, milliseconds,
                       stats.drawCalls, stats.programsLinked, stats.picturesReadNow, blank);
        m_LongestFrame = std::max(m_LongestFrame, milliseconds);
        m_MostDrawCalls = std::max(m_MostDrawCalls, stats.drawCalls);
        m_MostTriangles = std::max(m_MostTriangles, stats.triangles);
        // Frames are counted from 1, so this keeps frames 21 to 30: six of the turn and the first
        // four of the look after it.
        if (IsOfFirstTurn(m_Frames))
            Keep(picture, fmt::format("showcases-frame-{}.png", m_Frames));
        // Only a new record goes on, so the file ends up with the first frame that reached the
        // highest count. A walk without blank faces writes no such file.
        if (blank <= m_MostBlank)
            return;
        m_MostBlank = blank;
        Keep(picture, "showcases-most-blank.png");
    }

    // Looks the other way, turns to the showcase and looks on.
    void TurnTo(const Stand& stand)
    {
        constexpr float kHalfTurn = 180;
        Put(stand.feet, stand.yaw + kHalfTurn);
        for (int frame = 0; frame < kAwayFrames; ++frame)
            DrawFrame();
        for (int frame = 1; frame <= kTurnFrames; ++frame)
        {
            // Six steps of 30 degrees: the first frame is 150 degrees off, and the last faces the
            // showcase exactly.
            Put(stand.feet, stand.yaw + kHalfTurn * (1 - static_cast<float>(frame) / kTurnFrames));
            DrawFrame();
        }
        for (int frame = 0; frame < kLookingFrames; ++frame)
            DrawFrame();
    }

    // At walking pace, looking at the showcases all the way.
    void WalkBetween(const Stand& from, const Stand& to)
    {
        const float metresAFrame = kWalkingSpeed * kFrameTime;
        // Rounded down, but at least one frame, so that two stands at the same place do not lead
        // to a division by zero below.
        const int frames = std::max(1, static_cast<int>(glm::distance(from.feet, to.feet) / metresAFrame));
        // Starts at 1 because the pose at `from` has already been drawn by the turn before it. The
        // last frame lands exactly on `to`.
        for (int frame = 1; frame <= frames; ++frame)
        {
            const float along = static_cast<float>(frame) / static_cast<float>(frames);
            Put(glm::mix(from.feet, to.feet, along), glm::mix(from.yaw, to.yaw, along));
            DrawFrame();
        }
    }

    std::vector<Figure> Figures() const
    {
        return {
            {"frames", static_cast<double>(m_Frames), ""},
            {"with a card face left blank", static_cast<double>(m_FramesWithBlank), ""},
            {"most blank faces in a frame", static_cast<double>(m_MostBlank), ""},
            {"waiting for a picture's file", static_cast<double>(m_FramesReadingPictures), ""},
            {"longest frame", m_LongestFrame, "ms"},
            {"most draw calls", static_cast<double>(m_MostDrawCalls), ""},
            {"most triangles", static_cast<double>(m_MostTriangles), ""},
        };
    }

private:
    // The frames of the first turn and the look that follows it, pictured alike on every run.
    static bool IsOfFirstTurn(int frame) { return frame > kAwayFrames && frame <= kAwayFrames + kTurnFrames + 4; }

    void Keep(const Bitmap& picture, const std::string& name) const
    {
        if (!m_ShotsFolder.empty())
            std::ofstream(std::filesystem::path(m_ShotsFolder) / name, std::ios::binary) << EncodePng(picture);
    }

    Engine& m_Engine;
    std::string m_ShotsFolder;
    Walker& m_Walker;
    LookCameraController& m_Look;
    int m_Frames = 0;
    int m_FramesWithBlank = 0;
    int m_MostBlank = 0;
    int m_FramesReadingPictures = 0;
    double m_LongestFrame = 0;
    int m_MostDrawCalls = 0;
    int m_MostTriangles = 0;
};

} // namespace

std::vector<Figure> MeasureShowcaseWalk(const std::string& shotsFolder)
{
    // The folder is made first because opening a file for writing does not create its directories.
    if (!shotsFolder.empty())
        std::filesystem::create_directories(shotsFolder);
    const ScratchFolder folder;
    Engine engine({.dataFolder = folder.Path(), .screenSize = {1280, 720}});
    Driver driver(engine);
    DrawAsTheWindowHas();
    StartWithoutAdverts(driver, "late");
    FillWithCustomers(driver);
    // These frames are drawn before the Walk exists, so they enter none of its figures.
    TimeDrawnFrames(engine, kArrivalFrames);

    std::vector<Stand> stands;
    for (const Ref<CardShelf>& shelf : ShelfManager::Instance()->m_CardShelfList)
        stands.push_back(StandBefore(*shelf));
    if (stands.empty())
        throw std::runtime_error("the late shop has no card showcases");
    // Along the run, as a player walks it.
    std::ranges::sort(stands, [](const Stand& a, const Stand& b) {
        return std::pair(a.feet.x, a.feet.z) < std::pair(b.feet.x, b.feet.z);
    });

    Walk walk(engine, shotsFolder);
    for (size_t i = 0; i < stands.size(); ++i)
    {
        if (i > 0)
            walk.WalkBetween(stands[i - 1], stands[i]);
        walk.TurnTo(stands[i]);
    }
    return walk.Figures();
}

} // namespace foil::bench
