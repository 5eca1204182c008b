/*
 * Walks the player over a floor and reports the frames in which the camera's near plane is inside
 * a collider or reaches a drawn surface. MeasureViewClearance starts one child process per job;
 * each ends up in RunClearanceSlice, which sets up its own engine and gives its share of the
 * points to WalkEverywhere. There a LensWatch is asked before each step of a walk, colliders first
 * and drawn shapes second. Faults come back as text on the child's stdout, so the print in the
 * slice and the scan in the parent must keep the same field order.
 */
#include "bench/ViewClearance.h"

#include "bench/LateShop.h"
#include "drive/Driver.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Walker.h"
#include "engine/platform/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Visual.h"
#include "engine/scene/Scene.h"
#include "shopfloor/Layers.h"
#include "shopfloor/player/LookCameraController.h"

#include <map>

namespace foil::bench
{

namespace
{

constexpr float kWidestScreen = 21.0f / 9;
// Larger shapes are the building's merged walls and floors, which their colliders stand for.
constexpr float kLargestTestedShape = 4;
// Near enough to the eye to be looked at again between full looks: what a walker and a passer-by close in a quarter
// of a second.
constexpr float kNearby = 2;
constexpr float kWalkSeconds = 2;
constexpr int kDirections = 8;
constexpr float kYawStep = 360.0f / kDirections;
// Run after W is let go and before the next walk is placed; these frames are neither looked at nor
// counted.
constexpr int kStoppingFrames = 10;
constexpr size_t kFaultsKeptPerThing = 3;

// The result is also the key that faults are counted under, so objects that share both their own
// name and their parent's count as one thing.
std::string NameOf(const Object& object)
{
    const Ref<Object> parent = object.Parent();
    return parent ? parent->Name() + "/" + object.Name() : object.Name();
}

// Null when the scene has no walker; IsOwnOrHeld then leaves out only what Foreground holds.
const Object* PlayerBody()
{
    const Ref<Walker> walker = Scene::Find<Walker>();
    return walker ? &walker->GetObject() : nullptr;
}

bool IsOwnOrHeld(const Object& object, const Object* body)
{
    return (body && object.IsWithin(*body)) || Foreground::Holds(object);
}

// The near plane's corners and middle, for the widest screen.
std::vector<Vec3> NearPlanePoints(const Camera& camera)
{
    const Object& eye = camera.GetObject();
    // Half the plane's height is the near distance times the tangent of half the vertical field of
    // view. With a near distance of 0.1 and 60 degrees that is 0.058, and half the width at 21:9
    // is 0.135.
    const float halfHeight = camera.m_Near * std::tan(glm::radians(camera.m_FieldOfView) / 2);
    const Vec3 middle = eye.Position() + eye.Forward() * camera.m_Near;
    const Vec3 up = eye.Up() * halfHeight;
    const Vec3 right = eye.Right() * (halfHeight * kWidestScreen);
    return {middle, middle + up + right, middle + up - right, middle - up + right, middle - up - right};
}

// The distance from the eye to a corner of the near plane, its farthest point, so a surface
// farther away than this cannot touch the plane. For the same 0.1 and 60 degrees it is about 0.18.
float NearPlaneReach(const Camera& camera)
{
    const float halfHeight = camera.m_Near * std::tan(glm::radians(camera.m_FieldOfView) / 2);
    return glm::length(Vec3(halfHeight * kWidestScreen, halfHeight, camera.m_Near));
}

// The overlap query only gathers candidates around the eye; a collider counts once one of the five
// near plane points lies in its box. Triggers, the player's body and held things are passed over.
std::optional<std::string> SolidAround(const Camera& camera, const Object* body)
{
    const std::vector<Vec3> points = NearPlanePoints(camera);
    const float reach = NearPlaneReach(camera);
    const OrientedBox around{camera.GetObject().Position(), Vec3(reach)};
    for (const Ref<Collider>& solid : Physics::Overlap(around, layers::kPlayerSolid))
    {
        if (solid->IsTrigger() || IsOwnOrHeld(solid->GetObject(), body))
            continue;
        const OrientedBox box = solid->WorldBox();
        // A point inside the box is its own closest point, so a distance of nearly zero means
        // inside or on the surface. The tolerance absorbs rounding.
        for (const Vec3& point : points)
            if (glm::distance(box.ClosestPoint(point), point) < 1e-4f)
                return "inside " + NameOf(solid->GetObject());
    }
    return std::nullopt;
}

bool IsTested(Visual& visual, const Camera& camera, const Object* body)
{
    const Object& object = visual.GetObject();
    if (visual.m_OnlyCasts || visual.m_IsOutOfView || !camera.m_Layers.Has(object.GetLayer()) ||
        IsOwnOrHeld(object, body))
        return false;
    const Bounds& bounds = visual.WorldBounds();
    // The limit applies to the diagonal of the bounds: 2 by 2 by 2 gives 3.46 and is tested, 3 by
    // 3 by 1 gives 4.36 and is not.
    return !bounds.IsEmpty() && glm::length(bounds.Size()) < kLargestTestedShape;
}

float DistanceToBounds(const Bounds& bounds, Vec3 point)
{
    // Clamping gives the nearest point of the bounds, so a point inside them has distance zero.
    return glm::distance(point, glm::clamp(point, bounds.min, bounds.max));
}

// Holds plain references, so the Refs they were taken from in WalkEverywhere must outlive it.
struct Eye
{
    Walker& walker;
    LookCameraController& look;

    void Put(Vec3 feet, float yaw) const
    {
        walker.GetObject().SetPosition(feet);
        look.SetRotationAngles(0, yaw);
    }
};

} // namespace

std::optional<std::string> LensWatch::Intrusion()
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return std::nullopt;
    const Object* body = PlayerBody();
    if (std::optional<std::string> solid = SolidAround(*camera, body))
        return solid;

    const Vec3 eye = camera->GetObject().Position();
    // The count starts at the limit, so the first call to get this far takes a full look instead
    // of reading an empty list. A frame that already found a solid returns earlier and does not
    // advance the count.
    if (++m_FramesSinceFullLook >= kFramesBetweenFullLooks)
    {
        m_FramesSinceFullLook = 0;
        m_Near.clear();
        for (Visual* visual : Visual::Live())
            if (IsTested(*visual, *camera, body) && DistanceToBounds(visual->WorldBounds(), eye) < kNearby)
                m_Near.emplace_back(*visual);
    }
    const float reach = NearPlaneReach(*camera);
    // Visuals can die, be hidden or be picked up between full looks, so each kept reference is
    // checked for life and put through IsTested again.
    for (const Ref<Visual>& visual : m_Near)
        if (visual && visual->IsLive() && IsTested(*visual, *camera, body) && visual->DistanceTo(eye, reach) < reach)
            return "cuts " + NameOf(visual->GetObject());
    return std::nullopt;
}

std::vector<LensFault> WalkEverywhere(Driver& driver, std::string_view startPoint, const SweepOptions& options,
                                      int& frames)
{
    const Ref<Walker> walker = Scene::Find<Walker>();
    const Ref<LookCameraController> look = Scene::Find<LookCameraController>();
    if (!walker || !look)
        throw std::runtime_error("there is no player to walk");
    const Eye eye{*walker, *look};
    std::vector<Vec3> points = StandablePoints(SweptAreas(startPoint), options.spacing, walker->GetCollider());
    // Compares across the floor only, with the Vec2's y holding Z. The check for no points matters
    // because the result of min_element is dereferenced.
    if (const std::optional<Vec2> only = options.only; only && !points.empty())
        points = {*std::ranges::min_element(
            points, {}, [&only](const Vec3& point) { return glm::distance(Vec2(point.x, point.z), *only); })};
    if (options.slice)
    {
        // Multiplying before dividing makes neighbouring shares meet without gaps or overlaps: 10
        // points in 4 slices split at 0, 2, 5, 7 and 10. A single point chosen by `only` falls to
        // the last slice, and the others walk nothing.
        const auto share = [&](int index) { return points.size() * index / options.slice->count; };
        points = {points.begin() + share(options.slice->index), points.begin() + share(options.slice->index + 1)};
    }
    if (!options.shotsFolder.empty())
        std::filesystem::create_directories(options.shotsFolder);

    std::vector<LensFault> faults;
    std::map<std::string, size_t> faultsOfThing;
    LensWatch watch;
    // Two seconds at a sixtieth each make 120 frames, so each point adds 960 to the frames looked
    // at.
    const int walkFrames = CeilToInt(kWalkSeconds / Driver::kFrameTime);
    for (const Vec3& point : points)
        for (int direction = 0; direction < kDirections; ++direction)
        {
            const float yaw = static_cast<float>(direction) * kYawStep;
            eye.Put(point, yaw);
            // Sending runs a frame of its own, so the key is already down at the first look.
            driver.Send(KeyEvent{Key::W, true});
            for (int frame = 0; frame < walkFrames; ++frame, ++frames)
            {
                if (const std::optional<std::string> what = watch.Intrusion())
                {
                    // The count rises on every bad frame, while only the first few are stored as
                    // faults. The camera can be dereferenced because Intrusion returns nothing
                    // without one.
                    if (faultsOfThing[*what]++ < kFaultsKeptPerThing)
                        faults.push_back({point, yaw, Camera::Main()->GetObject().Position(), *what});
                    // A count of one means the fault was pushed just above, so the list's size
                    // gives each picture of this process its own number.
                    if (faultsOfThing[*what] == 1 && !options.shotsFolder.empty())
                        driver.Shot(std::filesystem::path(options.shotsFolder) /
                                    fmt::format("lens-{}-{}.png", startPoint, faults.size()));
                }
                driver.Step();
            }
            driver.Send(KeyEvent{Key::W, false});
            driver.Step(kStoppingFrames);
        }
    // The counts are final only after the last walk, so they are filled in here.
    for (LensFault& fault : faults)
        fault.framesOfThing = static_cast<int>(faultsOfThing[fault.what]);
    return faults;
}

void RunClearanceSlice(std::string_view startPoint, const SweepOptions& options)
{
    // Declared before the engine so that the folder object outlives the engine that keeps its data
    // there.
    const ScratchFolder folder;
    Engine engine({.dataFolder = folder.Path(), .screenSize = {1280, 720}});
    Driver driver(engine);
    StartWithoutAdverts(driver, startPoint);
    if (startPoint == "late")
        FillWithCustomers(driver);

    int frames = 0;
    // The whole walk finishes before the first line is printed, since the range is evaluated once,
    // up front. That also means `frames` is complete by the time it is printed below.
    for (const LensFault& fault : WalkEverywhere(driver, startPoint, options, frames))
        fmt::print("fault {} {:.2f} {:.2f} {:.2f} {:.2f} {:.2f} {:.0f} {}\n", fault.framesOfThing, fault.eye.x,
                   fault.eye.y, fault.eye.z, fault.start.x, fault.start.z, fault.yaw, fault.what);
    fmt::print("frames {}\n", frames);
    std::fflush(stdout);
}

std::vector<Figure> MeasureViewClearance(std::string_view startPoint, const SweepOptions& options)
{
    const ScratchFolder folder;
    // The children run this same executable, found through Linux's /proc.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    const int jobs = std::max(1, options.jobs);
    std::vector<FILE*> processes;
    for (int index = 0; index < jobs; ++index)
    {
        std::string command = fmt::format("'{}' --lens --slice {}/{} --spacing {} --start {}", self, index, jobs,
                                          options.spacing, startPoint);
        // Picture numbers start afresh in each process, so each slice gets a folder of its own to
        // keep the names from colliding.
        if (!options.shotsFolder.empty())
            command += fmt::format(" --shots '{}/slice-{}'", options.shotsFolder, index);
        if (options.only)
            command += fmt::format(" --at {},{}", options.only->x, options.only->y);
        processes.push_back(
            popen((command + fmt::format(" 2> '{}/log-{}'", folder.Path().string(), index)).c_str(), "r"));
        if (!processes.back())
            throw std::runtime_error("cannot start " + command);
    }

    long frames = 0;
    std::map<std::string, int> framesOfThings;
    // All children are already running, so reading them one after another still lets them work
    // side by side.
    for (FILE* process : processes)
    {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, process))
        {
            int count = 0;
            Vec3 eye;
            Vec2 start;
            float yaw = 0;
            int consumed = 0;
            // The %n is not counted in the result, hence 7. It marks where the name starts, which
            // is then taken whole up to the line's end because names may contain spaces.
            if (std::sscanf(buffer, "fault %d %f %f %f %f %f %f %n", &count, &eye.x, &eye.y, &eye.z, &start.x, &start.y,
                            &yaw, &consumed) == 7)
            {
                std::string what(buffer + consumed);
                what = what.substr(0, what.find('\n'));
                fmt::print(
                    stderr,
                    "lens {} ({} frames) at eye {:.2f} {:.2f} {:.2f}, walking from {:.1f} {:.1f} at yaw {:.0f}\n", what,
                    count, eye.x, eye.y, eye.z, start.x, start.y, yaw);
                framesOfThings[what] += count;
            }
            long sliceFrames = 0;
            if (std::sscanf(buffer, "frames %ld", &sliceFrames) == 1)
                frames += sliceFrames;
        }
        // A child that threw exits with 1 from main, which shows up here; its figures would be
        // incomplete, so the whole measurement fails.
        if (pclose(process) != 0)
            throw std::runtime_error("a process of the lens sweep failed");
    }
    int badFrames = 0;
    for (const auto& [thing, count] : framesOfThings)
        badFrames += count;
    return {
        {"frames looked at", static_cast<double>(frames), ""},
        {"frames with the lens in something", static_cast<double>(badFrames), ""},
        {"things it went into", static_cast<double>(framesOfThings.size()), ""},
    };
}

} // namespace foil::bench
