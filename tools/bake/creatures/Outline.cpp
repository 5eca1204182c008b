/*
 * Reads, places, writes and measures path outlines. An outline is a string of verbs beside one
 * flat list of points; PointCount says how many points a verb takes, and code that walks both must
 * advance by it. Flatten turns curves into short straight runs, from which the extent and the
 * thickness are worked out.
 */
#include "bake/creatures/Outline.h"

#include <fmt/format.h>

#include <sstream>

namespace foil
{

namespace
{

constexpr float kQuarterCircleHandle = 0.5523f;
constexpr int kStepsPerCurve = 4;

int PointCount(char verb)
{
    switch (verb)
    {
    case 'Z':
        return 0;
    case 'M':
    case 'L':
        return 1;
    case 'C':
        return 3;
    }
    throw std::runtime_error(fmt::format("path command '{}' is not one of M, L, C and Z", verb));
}

std::istringstream WordsOf(std::string text)
{
    std::ranges::replace_if(
        text, [](char letter) { return letter == ',' || letter == '(' || letter == ')'; }, ' ');
    return std::istringstream(text);
}

Vec2 OnCurve(const Vec2* points, float t)
{
    const float s = 1 - t;
    return s * s * s * points[0] + 3 * s * s * t * points[1] + 3 * s * t * t * points[2] + t * t * t * points[3];
}

} // namespace

Placement Place(Vec2 position, float degrees, Vec2 scale)
{
    const Vec2 right(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    // The columns are the images of the two axes and the origin, so a point is scaled, then
    // turned, then moved. At 90 degrees (1, 0) goes to (0, 1), which is clockwise with y down.
    return {Vec3(right * scale.x, 0), Vec3(Vec2(-right.y, right.x) * scale.y, 0), Vec3(position, 1)};
}

Placement ParsePlacement(const std::string& transform)
{
    Placement placement(1);
    std::istringstream words = WordsOf(transform);
    // Each step multiplies on the right, so the last one written acts first: translate(10,0)
    // scale(2,2) takes (1, 0) to (12, 0). A step with too few numbers, such as scale(2), ends in
    // the throw.
    for (std::string step; words >> step;)
    {
        Vec2 amount;
        if (step == "translate" && words >> amount.x >> amount.y)
            placement *= Place(amount);
        else if (step == "rotate" && words >> amount.x)
            placement *= Place({}, amount.x);
        else if (step == "scale" && words >> amount.x >> amount.y)
            placement *= Place({}, 0, amount);
        else
            throw std::runtime_error("cannot read the transform " + transform);
    }
    return placement;
}

void Extent::Add(Vec2 point)
{
    low = glm::min(low, point);
    high = glm::max(high, point);
}

Outline Outline::Parse(const std::string& data)
{
    // Flatten relies on this: it adds points to the latest loop, and only an M opens one.
    if (!data.starts_with('M'))
        throw std::runtime_error("a path starts with M");
    Outline outline;
    std::istringstream words = WordsOf(data);
    // Each segment needs its own letter: in M0 0 L1 1 2 2 the first 2 is taken for a verb and
    // PointCount throws.
    for (char verb; words >> verb;)
    {
        outline.m_Verbs += verb;
        for (int index = 0; index < PointCount(verb); ++index)
        {
            Vec2& point = outline.m_Points.emplace_back();
            if (!(words >> point.x >> point.y))
                throw std::runtime_error("a number is missing in the path " + data);
        }
    }
    return outline;
}

Outline Outline::Ellipse(Vec2 centre, Vec2 radii)
{
    Outline circle;
    circle.m_Verbs = "MCCCCZ";
    Vec2 from(1, 0);
    circle.m_Points = {from};
    for (const Vec2& to : {Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1), Vec2(1, 0)})
    {
        // For the first quarter, from (1, 0) to (0, 1), the handles are (1, 0.5523) and (0.5523,
        // 1).
        circle.m_Points.insert(circle.m_Points.end(),
                               {from + to * kQuarterCircleHandle, to + from * kQuarterCircleHandle, to});
        from = to;
    }
    return circle.Placed(Place(centre, 0, radii));
}

Outline Outline::Placed(const Placement& placement) const
{
    Outline placed = *this;
    for (Vec2& point : placed.m_Points)
        point = placement * Vec3(point, 1);
    return placed;
}

std::string Outline::ToPathData() const
{
    std::string data;
    auto point = m_Points.begin();
    for (const char verb : m_Verbs)
    {
        data += verb;
        for (int index = 0; index < PointCount(verb); ++index, ++point)
            data += fmt::format("{:.1f} {:.1f} ", point->x, point->y);
    }
    return data;
}

void Outline::AddTo(Extent& extent) const
{
    for (const std::vector<Vec2>& loop : Flatten())
        for (const Vec2& point : loop)
            extent.Add(point);
}

float Outline::Thickness() const
{
    float doubleArea = 0;
    float perimeter = 0;
    for (const std::vector<Vec2>& loop : Flatten())
    {
        // Starting from the last point closes the loop even where the path has no Z.
        Vec2 from = loop.back();
        for (const Vec2& to : loop)
        {
            doubleArea += from.x * to.y - to.x * from.y;
            perimeter += glm::distance(from, to);
            from = to;
        }
    }
    // This is four times the area over the perimeter: a square of side 10 gives 400 / 40 = 10. An
    // outline without length gives 0 instead of dividing by zero.
    return perimeter > 0 ? 2 * std::abs(doubleArea) / perimeter : 0;
}

std::vector<std::vector<Vec2>> Outline::Flatten() const
{
    std::vector<std::vector<Vec2>> loops;
    const Vec2* point = m_Points.data();
    for (const char verb : m_Verbs)
    {
        if (verb == 'M')
            loops.emplace_back();
        if (verb == 'C')
        {
            // The curve starts at the point before its own three, which is already in the loop, so
            // step 0 would add it twice.
            for (int step = 1; step <= kStepsPerCurve; ++step)
                loops.back().push_back(OnCurve(point - 1, static_cast<float>(step) / kStepsPerCurve));
        }
        else if (verb != 'Z')
            loops.back().push_back(*point);
        point += PointCount(verb);
    }
    return loops;
}

} // namespace foil
