/*
 * Puts the room together and lets a person walk about in it. BuildRoom turns the boxes from
 * BuildRoomSet into colliders and navigation boxes, then adds a strolling figure, a player body
 * with a camera for an eye, a box to throw and the dialog. Visitor sits on the eye and turns the
 * mouse into looking and throwing, but only while the dialog is closed. Stroller moves the figure
 * along paths from its PathFinder, one step a frame.
 */
#include "room/Room.h"

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/nav/NavBox.h"
#include "engine/nav/PathFinder.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Walker.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "room/RoomSet.h"
#include "room/WidgetDialog.h"

#include <set>

namespace foil
{

namespace
{

constexpr Vec3 kStart{0, 0, -3.3f};

// On the camera.
class Visitor : public Component
{
public:
    Required<Object> m_Dialog{*this, "m_Dialog"};
    Required<RigidBody> m_Box{*this, "m_Box"};

private:
    void OnFrame() override
    {
        constexpr float kDegreesPerCount = 0.15f;
        if (Input::WentDown(Key::Tab))
            m_Dialog->SetActive(true);
        // Decided after the Tab key is read, so the frame that opens the dialog already frees the
        // pointer and returns below without turning the view or throwing.
        Input::SetPointerCaptured(!m_Dialog->IsActive());
        if (!Input::IsPointerCaptured())
            return;

        m_Yaw += Input::MouseDelta().x * kDegreesPerCount;
        // The limit of 80 degrees stops the view short of straight up or down, where it would tip
        // over; yaw may grow freely.
        m_Pitch = Clamp(m_Pitch - Input::MouseDelta().y * kDegreesPerCount, -80, 80);
        GetObject().SetRotation(Euler(m_Pitch, m_Yaw, 0));
        if (Input::WentDown(Key::Mouse0))
            Throw();

        Report("captured the pointer");
        if (m_Yaw > 20)
            Report("turned");
        // The eye is a child of the walking body, so the parent's position tells how far the walk
        // has gone.
        if (Distance(GetObject().Parent()->Position(), kStart) > 1)
            Report("walked");
    }

    void Throw()
    {
        const Object& eye = GetObject();
        // One box serves for every throw: wherever it lies, it is put 0.8 ahead of the eye and 0.2
        // below it, and its velocity is replaced.
        m_Box->GetObject().SetPose(eye.ToWorld({0, -0.2f, 0.8f}), eye.Rotation() * Euler(20, 30, 0));
        m_Box->SetVelocity(eye.Forward() * 4.0f + kUp * 2.0f);
        Report("threw the box");
    }

    void OnQuit() override { Report("left"); }

    // The window test reads these lines.
    void Report(const std::string& deed)
    {
        // The insertion succeeds only the first time, so OnFrame can report on every frame and a
        // deed is still logged once.
        if (m_Reported.insert(deed).second)
            Log::Info("The visitor {}", deed);
    }

    std::set<std::string> m_Reported;
    float m_Yaw = 0;
    float m_Pitch = 0;
};

// Walks to and fro between two points, with the table in the way.
class Stroller : public Component
{
    void OnStart() override { Run(Stroll()); }

    Sequence Stroll()
    {
        constexpr float kSpeed = 1.2f;
        Object& body = GetObject();
        body.Get<Animator>()->SetFloat("MoveSpeed", kSpeed);
        // Negating the goal swaps (2.5, 0, 0.1) for (-2.5, 0, -0.1), which is where BuildRoom
        // first puts the figure.
        for (Vec3 goal{2.5f, 0, 0.1f};; goal = -goal)
        {
            body.Get<PathFinder>()->Request(goal, [this](const Path& path) { m_Path = path; });
            // When m_Path is empty the loop below does nothing, and this wait is all that keeps
            // the endless loop from spinning within one frame.
            co_await NextFrame();
            for (const Vec3 waypoint : m_Path)
            {
                // The margin ends the walk to a waypoint and also keeps LookRotation from being
                // given a zero direction.
                while (Distance(body.Position(), waypoint) > 0.01f)
                {
                    body.SetRotation(
                        Lerp(body.Rotation(), LookRotation(waypoint - body.Position()), 8 * Time::Delta()));
                    body.SetPosition(MoveTowards(body.Position(), waypoint, kSpeed * Time::Delta()));
                    co_await NextFrame();
                }
            }
        }
    }

    Path m_Path;
};

Walker::Intent ReadKeys()
{
    // Opposite keys cancel out: one held gives 1 or -1, both give 1 - 1 = 0.
    const auto axis = [](Key up, Key down) { return static_cast<float>(Input::IsHeld(up) - Input::IsHeld(down)); };
    return {{axis(Key::D, Key::A), axis(Key::W, Key::S)}, Input::IsHeld(Key::LeftShift), Input::IsHeld(Key::Space)};
}

RigidBody& BuildBox()
{
    constexpr Vec3 kSize{0.4f, 0.3f, 0.3f};
    Object& box = Object::Create("Box");
    box.SetPosition({1.5f, 0.15f, -2});
    MeshBuilder mesh;
    // The second box is a band 0.303 high and deep round a body of 0.3, so it stands 1.5 mm proud
    // and the faces don't coincide.
    mesh.Paint(Rgb(0xD2A066)).Box({}, kSize, 0.012f).Paint(Rgb(0xEED9A8)).Box({}, {0.07f, 0.303f, 0.303f});
    box.Add<MeshRenderer>(mesh.Build());
    box.Add<ContactShadow>(Vec2(kSize.x, kSize.z));
    return box.Add<RigidBody>(box.Add<Collider>(kSize), 1.0f);
}

} // namespace

void BuildRoom()
{
    const Object::Wiring wiring;
    for (const Bounds& solid : BuildRoomSet())
    {
        Object& object = Object::Create("Solid");
        object.Add<Collider>(solid.Size(), solid.Center());
        // Height alone tells the floor from obstacles: its slab ends at y = 0, while walls,
        // ceiling and furniture reach higher and are cut out of the walkable area.
        object.Add<NavBox>(solid.max.y <= 0 ? NavBox::Kind::Floor : NavBox::Kind::CutOut, solid.Size(), solid.Center());
    }

    Object& figure = Object::Create("Figure");
    figure.SetPosition({-2.5f, 0, -0.1f});
    BuildWalkingFigure(figure);
    figure.Add<PathFinder>();
    figure.Add<Stroller>();

    Object& body = Object::Create("Player");
    body.SetPosition(kStart);
    Object& eye = body.AddChild("Eye", kUp * 1.6f);
    eye.Add<Camera>();
    Walker& walker = body.Add<Walker>(0.3f, 1.75f);
    walker.m_Facing = eye;
    walker.m_ReadIntent = ReadKeys;

    Visitor& visitor = eye.Add<Visitor>();
    visitor.m_Box = BuildBox();
    visitor.m_Dialog = BuildWidgetDialog();
}

} // namespace foil
