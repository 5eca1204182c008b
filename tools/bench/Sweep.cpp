/*
 * Measures what drawing costs from a grid of places where the player's body fits, looking in
 * several directions from each. The parent process starts copies of its own executable, each given
 * one slice of the views, then reads the text they wrote and reduces it to figures. A slice starts
 * the game itself, builds the full list of views and measures only its own part, so all slices
 * must get the same start point and spacing to agree on that list. FormatCost and ParseCost are
 * the two ends of that exchange and must change together.
 */
#include "bench/Sweep.h"

#include "bench/LateShop.h"
#include "drive/Driver.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Walker.h"
#include "engine/platform/Engine.h"
#include "engine/scene/Scene.h"
#include "scenes/shop/place/FloorPlan.h"
#include "shopfloor/player/LookCameraController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace foil::bench
{

namespace
{

// Times kDirections this makes a full circle of 360 degrees.
constexpr float kYawStep = 45;
constexpr int kDirections = 8;
// Level, and down at the goods on the shelves.
constexpr float kPitches[] = {0, 30};
// What the player steps up onto without noticing: a kerb, a mat.
constexpr float kStepHeight = 0.2f;
// The first frame at a view shows what it makes on first sight; the median of all of them is the view's time.
constexpr int kFramesPerView = 3;
// With 16 views at a point, 97 is six points and one view, so each picture kept shows the next
// direction or pitch rather than the same one again.
constexpr int kShotEvery = 97; // views, when pictures are kept
// Frames drawn where the player arrives before the sweep starts, as a player sees the place before walking off.
constexpr int kArrivalFrames = 30;
constexpr double kShare95 = 0.95;
constexpr int kWorstListed = 5;

// The street in front of a stretch of the building, out to the hedge.
Rect StreetAlong(float fromZ, float toZ)
{
    // A Rect lies flat on the floor here: its x is the world's x and its y is the world's z.
    return {{plan::kFront, fromZ}, {plan::kHedge, toZ}};
}

// The player's body and view, which the sweep puts where each view is.
struct Eye
{
    Walker& walker;
    LookCameraController& look;

    // Works only once the game has started and the player is in the scene. The references it
    // returns are good for as long as those components live.
    static Eye Find()
    {
        const Ref<Walker> walker = Scene::Find<Walker>();
        const Ref<LookCameraController> look = Scene::Find<LookCameraController>();
        if (!walker || !look)
            throw std::runtime_error("there is no player to stand anywhere");
        return {*walker, *look};
    }

    void Put(const SweepView& view) const
    {
        walker.GetObject().SetPosition(view.feet);
        look.SetRotationAngles(view.pitch, view.yaw);
    }
};

// Draws the view kFramesPerView times without moving in between. Times of 40, 12 and 11 ms give a
// first frame of 40 and a median of 12, so the cost of first sight stays out of the view's time.
ViewCost Measure(Engine& engine, const SweepView& view, const Eye& eye)
{
    eye.Put(view);
    Samples samples;
    ViewCost cost{.view = view};
    for (int frame = 0; frame < kFramesPerView; ++frame)
    {
        const std::vector<Figure> figures = TimeDrawnFrames(engine, 1);
        // Figures are picked by position, so this relies on the order in which TimeDrawnFrames
        // returns them: time at 0, draw calls at 2, triangles at 3.
        samples.milliseconds.push_back(figures[0].value);
        // Overwritten by each frame, so the counts kept are those of the last one, after the first
        // sight is over.
        cost.drawCalls = static_cast<int>(figures[2].value);
        cost.triangles = static_cast<int>(figures[3].value);
    }
    cost.firstFrameMilliseconds = samples.milliseconds.front();
    cost.milliseconds = samples.Median();
    return cost;
}

std::string ShotName(std::string_view startPoint, const SweepView& view)
{
    return fmt::format("{}-x{:.1f}-z{:.1f}-yaw{:.0f}-pitch{:.0f}.png", startPoint, view.feet.x, view.feet.z, view.yaw,
                       view.pitch);
}

// Needs the started game, since the places are tested against the colliders in the scene with the
// player's own collider.
std::vector<SweepView> ViewsOfShop(std::string_view startPoint, const SweepOptions& options)
{
    const std::vector<Rect> areas = SweptAreas(startPoint);
    std::vector<Vec3> points = StandablePoints(areas, options.spacing, Eye::Find().walker.GetCollider());
    // The nearest point is chosen among those where the body fits, so the place asked for may
    // itself be blocked. One point still gives 16 views. Without any points there is nothing to
    // choose from, and the list stays empty.
    if (options.only && !points.empty())
    {
        const Vec3 near{options.only->x, 0, options.only->y};
        const Vec3 nearest =
            *std::ranges::min_element(points, {}, [&near](const Vec3& point) { return glm::distance(point, near); });
        points = {nearest};
    }
    return ViewsAt(points);
}

// Starts a process of this program for each slice, each writing its views' costs into a file, and reads them all.
std::vector<ViewCost> MeasureInProcesses(std::string_view startPoint, const SweepOptions& options, double& memory)
{
    const ScratchFolder folder;
    // The link names the running executable on Linux, so the slices run the same program as their
    // parent.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    std::vector<FILE*> processes;
    for (int index = 0; index < options.jobs; ++index)
    {
        const std::filesystem::path out = folder.Path() / fmt::format("slice-{}", index);
        // The spacing is written as the shortest text that reads back as the same float, which
        // keeps the grid equal in every process.
        std::string command =
            fmt::format("'{}' --slice {}/{} --spacing {}", self, index, options.jobs, options.spacing);
        if (!options.shotsFolder.empty())
            command += fmt::format(" --shots '{}'", options.shotsFolder);
        if (options.only)
            command += fmt::format(" --at {},{}", options.only->x, options.only->y);
        // Output goes to files rather than into the pipe, so no slice can stall on a full pipe
        // while the parent waits for another one.
        command += fmt::format(" --start {} > '{}' 2> '{}.log'", startPoint, out.string(), out.string());
        processes.push_back(popen(command.c_str(), "r"));
        if (!processes.back())
            throw std::runtime_error("cannot start " + command);
    }
    // All slices are running by now. They are waited for and read in order of index, which puts
    // the costs back in the order of the views.
    std::vector<ViewCost> costs;
    for (int index = 0; index < options.jobs; ++index)
    {
        const std::filesystem::path out = folder.Path() / fmt::format("slice-{}", index);
        // pclose waits for the process to end, so its file is complete when it is read. A slice
        // that failed ends the whole sweep with its log as the message, since figures from part of
        // the floor would not cover the worst view.
        if (pclose(processes[index]) != 0)
        {
            std::ifstream log(out.string() + ".log");
            throw std::runtime_error(
                fmt::format("slice {} failed: {}", index, std::string(std::istreambuf_iterator<char>(log), {})));
        }
        std::ifstream lines(out);
        for (std::string line; std::getline(lines, line);)
        {
            // Lines that are neither a cost nor the memory line are passed over, so other output
            // of the game does no harm.
            if (const std::optional<ViewCost> cost = ParseCost(line))
                costs.push_back(*cost);
            double megabytes = 0;
            // The largest process counts, not the sum of them all.
            if (std::sscanf(line.c_str(), "memory %lf MB", &megabytes) == 1)
                memory = std::max(memory, megabytes);
        }
    }
    return costs;
}

// Samples serves here as a plain list of numbers: draw calls and triangles go through its
// milliseconds too. A share of 1 gives the largest value.
template <class Value>
double Quantile(const std::vector<ViewCost>& costs, Value ViewCost::*field, double share)
{
    Samples samples;
    for (const ViewCost& cost : costs)
        samples.milliseconds.push_back(static_cast<double>(cost.*field));
    return samples.Quantile(share);
}

// Takes the costs by value because it sorts them, while the caller's list keeps its order.
template <class Value>
void ListWorst(std::vector<ViewCost> costs, Value ViewCost::*field, std::string_view what)
{
    std::ranges::sort(costs, std::greater(), [field](const ViewCost& cost) { return cost.*field; });
    for (const ViewCost& cost : std::span(costs).first(std::min<size_t>(costs.size(), kWorstListed)))
        fmt::print(stderr, "most {}: {}\n", what, FormatCost(cost));
}

std::vector<Figure> FiguresOf(const std::vector<ViewCost>& costs, double memory)
{
    // Quantiles and worst views need at least one cost.
    if (costs.empty())
        throw std::runtime_error("the sweep found no floor to stand on");
    ListWorst(costs, &ViewCost::triangles, "triangles");
    ListWorst(costs, &ViewCost::drawCalls, "draw calls");
    ListWorst(costs, &ViewCost::milliseconds, "time");
    ListWorst(costs, &ViewCost::firstFrameMilliseconds, "first frame");
    // Each "largest" belongs to the row above it, so the order of the rows carries meaning.
    return {
        {"views", static_cast<double>(costs.size()), ""},
        {"time 95th percentile", Quantile(costs, &ViewCost::milliseconds, kShare95), "ms"},
        {"largest", Quantile(costs, &ViewCost::milliseconds, 1), "ms"},
        {"longest single frame", Quantile(costs, &ViewCost::firstFrameMilliseconds, 1), "ms"},
        {"draw calls 95th percentile", Quantile(costs, &ViewCost::drawCalls, kShare95), ""},
        {"largest", Quantile(costs, &ViewCost::drawCalls, 1), ""},
        {"triangles 95th percentile", Quantile(costs, &ViewCost::triangles, kShare95), ""},
        {"largest", Quantile(costs, &ViewCost::triangles, 1), ""},
        {"memory after it", memory, "MB"},
    };
}

} // namespace

std::vector<Rect> SweptAreas(std::string_view startPoint)
{
    constexpr float kStreetBeyond = 3; // the street on either side of what is swept inside
    if (startPoint == "early")
        return {plan::kStartingShop,
                StreetAlong(plan::kStartingShop.min.y - kStreetBeyond, plan::kStartingShop.max.y + kStreetBeyond)};
    // Every start point other than "early" is swept over the whole building.
    return {plan::kBuilding, StreetAlong(plan::kBuilding.min.y, plan::kBuilding.max.y)};
}

std::vector<Vec3> StandablePoints(std::span<const Rect> areas, float spacing, const Collider& body)
{
    std::vector<Vec3> points;
    for (const Rect& area : areas)
    {
        // Rows follow x and columns follow z. An area of 4 by 3 at spacing 1 gives four rows of
        // three points, at z 0.5, 1.5, 2.5 in the first row and back again in the second. An area
        // narrower than the spacing still gets one row. The spacing must be above zero.
        const int rows = std::max(1, static_cast<int>(area.Size().x / spacing));
        const int columns = std::max(1, static_cast<int>(area.Size().y / spacing));
        for (int row = 0; row < rows; ++row)
            for (int step = 0; step < columns; ++step)
            {
                const int column = row % 2 == 0 ? step : columns - 1 - step;
                const Vec2 at = area.min + (Vec2(row, column) + 0.5f) * spacing;
                if (IsStandable({at.x, 0, at.y}, body))
                    points.push_back({at.x, 0, at.y});
            }
    }
    return points;
}

bool IsStandable(Vec3 feet, const Collider& body)
{
    OrientedBox box = body.WorldBox();
    // The box is lifted so that its underside is kStepHeight above the feet. The floor and low
    // things such as kerbs stay below it and do not count as obstacles.
    box.center = feet + kUp * (box.halfSize.y + kStepHeight);
    // Without rotation, the answer does not depend on which way the player happens to face.
    box.rotation = kNoRotation;
    const RefList<Collider> touched = Physics::Overlap(box, LayerMask::All());
    // Triggers do not block. The body itself is skipped by address, as it may be standing at the
    // very place that is tested.
    return std::ranges::none_of(
        touched, [&body](const Ref<Collider>& collider) { return !collider->IsTrigger() && &*collider != &body; });
}

// Goes round all eight directions at one pitch before the next, and finishes a point before moving
// on.
std::vector<SweepView> ViewsAt(std::span<const Vec3> points)
{
    std::vector<SweepView> views;
    for (const Vec3& point : points)
        for (const float pitch : kPitches)
            for (int direction = 0; direction < kDirections; ++direction)
                views.push_back({point, static_cast<float>(direction) * kYawStep, pitch});
    return views;
}

std::span<const SweepView> SliceOf(std::span<const SweepView> views, SweepSlice slice)
{
    // Multiplying before dividing makes each slice end where the next begins, so no view is lost
    // or measured twice. Ten views in three slices give 0 to 3, 3 to 6 and 6 to 10. The count must
    // be above zero, and with fewer views than slices some are empty.
    const size_t begin = views.size() * static_cast<size_t>(slice.index) / static_cast<size_t>(slice.count);
    const size_t end = views.size() * static_cast<size_t>(slice.index + 1) / static_cast<size_t>(slice.count);
    return views.subspan(begin, end - begin);
}

void RunSweepSlice(std::string_view startPoint, const SweepOptions& options)
{
    const ScratchFolder folder;
    Engine engine({.dataFolder = folder.Path(), .screenSize = {1280, 720}});
    Driver driver(engine);
    DrawAsTheWindowHas();
    StartWithoutAdverts(driver, startPoint);
    if (startPoint == "late")
        FillWithCustomers(driver);

    // The figures of these frames are dropped, so the costs of arriving do not fall on the first
    // view.
    TimeDrawnFrames(engine, kArrivalFrames);
    const Eye eye = Eye::Find();
    const std::vector<SweepView> views = ViewsOfShop(startPoint, options);
    // Without a slice the default, part 0 of 1, covers everything. The slice only points into
    // `views`, which must stay alive and unchanged through the loop.
    const std::span<const SweepView> slice = SliceOf(views, options.slice.value_or(SweepSlice{}));
    for (const SweepView& view : slice)
    {
        const ViewCost cost = Measure(engine, view, eye);
        fmt::print("{}\n", FormatCost(cost));
        // Counted in the whole sweep, not in the slice, so the same views are pictured however
        // many processes share the work.
        const auto index = static_cast<size_t>(&view - views.data());
        if (!options.shotsFolder.empty() && (options.only || index % kShotEvery == 0))
            driver.Shot(std::filesystem::path(options.shotsFolder) / ShotName(startPoint, view));
    }
    fmt::print("memory {:.0f} MB\n", ResidentMegabytes());
    std::fflush(stdout);
}

// Expects the game to be running at that start point already: the name only selects the areas to
// visit.
void DrawEverywhere(Engine& engine, std::string_view startPoint, float spacing)
{
    const Eye eye = Eye::Find();
    for (const SweepView& view : ViewsOfShop(startPoint, {.spacing = spacing}))
    {
        eye.Put(view);
        TimeDrawnFrames(engine, 1);
    }
}

std::vector<Figure> MeasureSweep(std::string_view startPoint, const SweepOptions& options)
{
    // Made here, before any slice starts, because the slices write into the folder without
    // creating it.
    if (!options.shotsFolder.empty())
        std::filesystem::create_directories(options.shotsFolder);
    SweepOptions oneEach = options;
    // At least one process, as zero would start none and leave no costs to report.
    oneEach.jobs = std::max(1, options.jobs);
    double memory = 0;
    const std::vector<ViewCost> costs = MeasureInProcesses(startPoint, oneEach, memory);
    if (std::getenv("FOILHOUSE_BENCH_VIEWS"))
        for (const ViewCost& cost : costs)
            fmt::print(stderr, "{}\n", FormatCost(cost));
    return FiguresOf(costs, memory);
}

// Times are rounded to hundredths of a millisecond, and the parent's figures are computed from
// these rounded values.
std::string FormatCost(const ViewCost& cost)
{
    const SweepView& view = cost.view;
    return fmt::format("view {:.2f} {:.2f} {:.2f} {:.0f} {:.0f}: {:.2f} ms, first {:.2f} ms, {} calls, {} triangles",
                       view.feet.x, view.feet.y, view.feet.z, view.yaw, view.pitch, cost.milliseconds,
                       cost.firstFrameMilliseconds, cost.drawCalls, cost.triangles);
}

std::optional<ViewCost> ParseCost(std::string_view line)
{
    ViewCost cost;
    SweepView& view = cost.view;
    // sscanf needs text that ends in a null character, which a string_view does not promise.
    const std::string text(line);
    const int read = std::sscanf(text.c_str(), "view %f %f %f %f %f: %lf ms, first %lf ms, %d calls, %d triangles",
                                 &view.feet.x, &view.feet.y, &view.feet.z, &view.yaw, &view.pitch, &cost.milliseconds,
                                 &cost.firstFrameMilliseconds, &cost.drawCalls, &cost.triangles);
    constexpr int kFields = 9;
    // sscanf stops at the first mismatch and returns how many values it has read. The memory line
    // fails on its first word and gives 0, and a line cut short gives fewer than nine, so neither
    // passes for a cost.
    return read == kFields ? std::optional(cost) : std::nullopt;
}

} // namespace foil::bench
