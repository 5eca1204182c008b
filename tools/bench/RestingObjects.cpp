#include "bench/RestingObjects.h"

#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"

#include <chrono>
#include <cstdlib>
#include <optional>

namespace foil::bench
{

namespace
{

constexpr float kSettlingTime = 4; // bodies fall asleep after two seconds at rest
constexpr int kFramesWithoutDrawing = 1000;
constexpr int kFramesDrawn = 100;
constexpr float kSpacing = 0.45f;
constexpr Vec3 kBoxSize{0.3f, 0.2f, 0.25f};
constexpr Color kPaints[] = {Rgb(0xD2A066), Rgb(0xE2574C), Rgb(0x3F88C5), Rgb(0x6CB86A), Rgb(0x9466B8)};

// Boxes in rows on a floor, twice as deep as wide, under a sun and seen from above. Like goods, they are bevelled
// near and a dozen triangles far.
void BuildRestingScene(int count)
{
    const int columns = std::max(1, static_cast<int>(std::sqrt(count / 2.0f)));
    const int rows = (count + columns - 1) / columns;
    const Vec2 extent = Vec2(columns, rows) * kSpacing;

    Object& sky = Object::Create("Sky");
    sky.Add<Environment>().m_ShadowArea = {{-extent.x / 2 - 1, 0, -1}, {extent.x / 2 + 1, 1, extent.y + 1}};
    sky.Add<Light>(Light::Kind::Ambient, Rgb(0xE4ECFF), 0.5f);
    sky.SetRotation(Euler(40, 30, 0));
    sky.Add<Light>(Light::Kind::Sun, Rgb(0xFFF0D6), 1.8f).m_Shadows = Shadows::Soft;

    Object& floor = Object::Create("Floor");
    const Vec3 floorSize{extent.x + 4, 0.2f, extent.y + 4};
    floor.SetPosition({0, -floorSize.y / 2, extent.y / 2});
    floor.Add<MeshRenderer>(MeshBuilder().Paint(Rgb(0xB48A5E)).Box({}, floorSize).Build());
    floor.Add<Collider>(floorSize);

    std::vector<MeshPtr> meshes;
    for (const Color paint : kPaints)
    {
        const MeshPtr far = MeshBuilder().Paint(paint).Box({}, kBoxSize).Build();
        meshes.push_back(MeshBuilder().Paint(paint).Box({}, kBoxSize, 0.012f).Far(far).Build());
    }
    for (int i = 0; i < count; ++i)
    {
        Object& box = Object::Create("Box");
        const Vec2 place = (Vec2(i % columns, i / columns) + 0.5f) * kSpacing;
        box.SetPosition({place.x - extent.x / 2, kBoxSize.y / 2, place.y});
        box.Add<MeshRenderer>(meshes[i % meshes.size()]);
        box.Add<RigidBody>(box.Add<Collider>(kBoxSize), 0.5f);
    }

    // The worst view: every box on screen.
    Object& eye = Object::Create("Eye");
    eye.SetPose({0, extent.y * 0.55f, -extent.y * 0.25f}, Euler(45, 0, 0));
    eye.Add<Camera>().m_Far = extent.y * 3;
}

// Keeps its box in the air, so that the physics world never rests.
class Juggler : public Component
{
    void OnFixedStep() override
    {
        constexpr float kThrowSpeed = 3;
        RigidBody& body = *GetObject().Get<RigidBody>();
        if (GetObject().Position().y < kBoxSize.y && body.Velocity().y <= 0)
            body.SetVelocity(kUp * kThrowSpeed);
    }
};

// A box beside the others, thrown up again whenever it comes down.
void AddJuggledBox()
{
    Object& box = Object::Create("Juggled");
    box.SetPosition({0, kBoxSize.y / 2, -1});
    box.Add<MeshRenderer>(MeshBuilder().Paint(kPaints[0]).Box({}, kBoxSize, 0.012f).Build());
    box.Add<RigidBody>(box.Add<Collider>(kBoxSize), 0.5f);
    box.Add<Juggler>();
}

// Runs frames until the boxes sleep, and fails if settling them raised an error.
void Settle(Engine& engine)
{
    for (int frame = 0; frame < static_cast<int>(kSettlingTime / kFrameTime); ++frame)
        engine.RunFrame(kFrameTime);
    if (Log::ErrorCount() > 0)
        throw std::runtime_error("the scene logged an error: " + Log::Errors().front());
}

} // namespace

std::vector<Figure> MeasureRestingFrames(int count, bool isOneAwake)
{
    const ScratchFolder folder;
    Engine engine({.dataFolder = folder.Path()});
    BuildRestingScene(count);
    Settle(engine);
    if (isOneAwake)
        AddJuggledBox();

    Samples samples;
    for (int frame = 0; frame < kFramesWithoutDrawing; ++frame)
    {
        const Clock::time_point start = Clock::now();
        engine.RunFrame(kFrameTime);
        samples.milliseconds.push_back(MillisecondsSince(start));
    }
    return FiguresOf(samples);
}

std::vector<Figure> MeasureRestingFramesDrawn(int count)
{
    const ScratchFolder folder;
    Engine engine({.dataFolder = folder.Path(), .screenSize = {1280, 720}});
    BuildRestingScene(count);
    Settle(engine);

    return TimeDrawnFrames(engine, kFramesDrawn);
}

} // namespace foil::bench
