/*
 * Measures how long frames take with a crowd of animated customers. Both measurements set up an
 * engine on a scratch folder, build the same scene and let it settle before timing starts. One
 * times every RunFrame call by itself, the other leaves the timing to TimeDrawnFrames on an engine
 * with a screen size. An error logged by then ends the measurement with an exception.
 */
#include "bench/Crowd.h"

#include "engine/core/Log.h"
#include "engine/platform/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/people/People.h"

namespace foil::bench
{

namespace
{

constexpr int kFrames = 240;
constexpr int kColumns = 8;
constexpr float kSpacing = 1.1f;

// What each in turn is doing, so that every layer of the animator is at work somewhere.
const std::pair<std::string_view, float> kActivities[] = {
    {people::kMoveSpeed, 1.1f}, {people::kHoldingBag, 1}, {people::kIsHoldingBox, 1},   {people::kHandingOverCash, 1},
    {people::kIsPlaying, 1},    {people::kIsSitting, 1},  {people::kIsBeingSprayed, 1}, {people::kMoveSpeed, 0.6f},
};

std::string LookOf(int index, bool& isFemale)
{
    const int looks = people::kMaleCustomerLooks + people::kFemaleCustomerLooks;
    // Looks repeat once all have been used, the male ones first; female numbers start again from
    // 0.
    const int n = index % looks;
    isFemale = n >= people::kMaleCustomerLooks;
    return isFemale ? "Female" + std::to_string(n - people::kMaleCustomerLooks) : "Male" + std::to_string(n);
}

void BuildCrowd(int count)
{
    Object& sky = Object::Create("Sky");
    sky.Add<Environment>();
    sky.Add<Light>(Light::Kind::Ambient, Rgb(0xE4ECFF), 0.5f);
    sky.AddChild("Sun", {}, Euler(50, 30, 0)).Add<Light>(Light::Kind::Sun, Rgb(0xFFF0D6), 1.8f).m_Shadows =
        Shadows::Soft;
    // Rounds up, so 20 people make 3 rows, the last one partly filled.
    const int rows = (count + kColumns - 1) / kColumns;
    MeshBuilder floor;
    floor.Paint(Rgb(0xB88A5E)).Floor({}, {kColumns * kSpacing + 2, rows * kSpacing + 2});
    Object::Create("Floor").Add<MeshRenderer>(floor.Build());

    Object& pool = Object::Create("Pool");
    // The parent stays inactive until every body has its look, place and activity, and then the
    // whole crowd is switched on together.
    pool.SetActive(false);
    for (int i = 0; i < count; ++i)
    {
        bool isFemale = false;
        const std::string look = LookOf(i, isFemale);
        CC::CharacterCustomization& body = CustomerBody(isFemale).Spawn(pool);
        body.CharacterName = look;
        body.Initialize();
        // Centres the grid on the origin: with 8 columns, the first stands at -3.5 * 1.1 = -3.85
        // and the last at 3.85.
        const Vec2 place = (Vec2(i % kColumns, i / kColumns) - Vec2(kColumns - 1, rows - 1) * 0.5f) * kSpacing;
        body.GetObject().SetPosition({place.x, 0, place.y});
        // The activities repeat along the crowd, so a count below the length of the table leaves
        // some of them out.
        const auto& [parameter, value] = kActivities[i % std::size(kActivities)];
        body.GetObject().Get<Animator>()->SetFloat(parameter, value);
    }
    pool.SetActive(true);

    Object& eye = Object::Create("Eye");
    // Height and distance grow with the number of rows, so the camera backs away from a larger
    // crowd.
    eye.SetPose({0, rows * kSpacing * 0.9f, -rows * kSpacing * 1.1f}, Euler(35, 0, 0));
    eye.Add<Camera>();
}

void Settle(Engine& engine)
{
    // These frames are not timed, which keeps the work of starting up out of the figures.
    for (int frame = 0; frame < 30; ++frame)
        engine.RunFrame(kFrameTime);
    if (Log::ErrorCount() > 0)
        throw std::runtime_error("the crowd logged an error: " + Log::Errors().front());
}

} // namespace

std::vector<Figure> MeasureCrowdFrames(int count)
{
    // Declared before the engine, so it is destroyed after it and the data folder outlasts its
    // user.
    const ScratchFolder folder;
    Engine engine({.dataFolder = folder.Path()});
    BuildCrowd(count);
    Settle(engine);
    Samples samples;
    for (int frame = 0; frame < kFrames; ++frame)
    {
        const Clock::time_point start = Clock::now();
        engine.RunFrame(kFrameTime);
        samples.milliseconds.push_back(MillisecondsSince(start));
    }
    return FiguresOf(samples);
}

std::vector<Figure> MeasureCrowdDrawn(int count)
{
    const ScratchFolder folder;
    Engine engine({.dataFolder = folder.Path(), .screenSize = {1280, 720}});
    BuildCrowd(count);
    Settle(engine);
    // Drawn frames are measured over a quarter of the count, 60 instead of 240.
    return TimeDrawnFrames(engine, kFrames / 4);
}

} // namespace foil::bench
