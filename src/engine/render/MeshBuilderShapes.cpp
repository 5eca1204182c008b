/*
 * Makes the positions, outward normals and 0..1 texture coordinates of solids and sheets, and
 * passes them to Emit. Cylinder, Cone and Capsule describe a profile, which Along turns from the y
 * axis onto their own and Lathe spins; RimOf finds its normals and splits its creases. Lathe,
 * Ellipsoid, Tube, Sheet and the sides of Extrude lay vertices in equal rows for Stitch to join.
 * Winding does not matter here and triangles may lack area, because Emit has them turned by their
 * normals and the empty ones dropped; a normal that points inward would therefore turn its face
 * inside out.
 */
#include "engine/render/MeshBuilder.h"

#include <numeric>

namespace foil
{

namespace
{

// Corners that turn by more than about 50 degrees stay sharp.
constexpr float kCreaseCosine = 0.64f;
// So that a limb has rings of vertices to bend at.
constexpr float kSkinnedRingSpacing = 0.09f;

struct BoxFace
{
    std::optional<Rect> BoxPrints::*print;
    Vec3 normal;
    Vec3 right;
    Vec3 up;
};

// Kept in the order -x, +x, -y, +y, -z, +z, from which BevelIndices computes a face's place as
// axis * 2, plus one for the positive side.
constexpr BoxFace kBoxFaces[] = {
    {&BoxPrints::left, {-1, 0, 0}, {0, 0, -1}, kUp},      {&BoxPrints::right, kRight, kForward, kUp},
    {&BoxPrints::bottom, {0, -1, 0}, kRight, {0, 0, -1}}, {&BoxPrints::top, kUp, kRight, kForward},
    {&BoxPrints::front, {0, 0, -1}, kRight, kUp},         {&BoxPrints::back, kForward, {-1, 0, 0}, kUp},
};
constexpr Vec2 kQuadCorners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};

// A point of a profile or outline, with the direction that is outward there. A crease has two.
struct RimPoint
{
    Vec2 position;
    Vec2 normal;
};

std::vector<RimPoint> RimOf(const std::vector<Vec2>& points, bool isClosed)
{
    const int count = Count(points);
    // As long as the edge, so that a long face stays flat and the short one beside it takes the curve.
    const auto edgeNormal = [&](int from) {
        // An open profile has no edge before its first point or after its last. The zero vector
        // leaves the other edge to set the normal alone.
        const bool exists = isClosed || (from >= 0 && from + 1 < count);
        const Vec2 edge = exists ? points[(from + 1 + count) % count] - points[(from + count) % count] : Vec2(0);
        // A quarter turn clockwise, which is outward for a profile climbing its outside and for an
        // anticlockwise outline.
        return Vec2(edge.y, -edge.x);
    };

    std::vector<RimPoint> rim;
    for (int i = 0; i < count; ++i)
    {
        const Vec2 before = edgeNormal(i - 1);
        const Vec2 after = edgeNormal(i);
        // Compares cosines without dividing, so an edge of length zero makes no crease and
        // glm::normalize is not given one. On a cylinder of radius 0.17 with a bevel of 0.01, (0,
        // -0.16) and (0.01, -0.01) meet at 45 degrees and sum to (0.01, -0.17), almost the cap's
        // own normal.
        if (glm::dot(before, after) < kCreaseCosine * glm::length(before) * glm::length(after))
            rim.insert(rim.end(), {{points[i], glm::normalize(before)}, {points[i], glm::normalize(after)}});
        else
            rim.push_back({points[i], Normalized(Vec3(before + after, 0))});
    }
    return rim;
}

void AddQuad(Geometry& shape, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    shape.indices.insert(shape.indices.end(), {a, b, c, a, c, d});
}

// Joins vertices that were added row by row.
void Stitch(Geometry& shape, int rowLength)
{
    // The shape may hold nothing but these rows yet, and the last vertex of a row starts no quad.
    // Six vertices in rows of 3 give the quads 0, 1, 4, 3 and 1, 2, 5, 4.
    for (int i = 0; i + rowLength + 1 < Count(shape.vertices); ++i)
        if ((i + 1) % rowLength != 0)
            AddQuad(shape, i, i + 1, i + rowLength + 1, i + rowLength);
}

float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

// Positive when the outline runs anticlockwise.
float SignedArea(const Outline& outline)
{
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i)
        area += Cross(outline[i], outline[(i + 1) % outline.size()]) / 2;
    return area;
}

// Cuts ears off an anticlockwise outline until none is left.
std::vector<std::uint32_t> Triangulate(const Outline& outline)
{
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::uint32_t> triangles;
    // `misses` counts the corners refused in succession. A full round without an ear ends the
    // loop, so an outline that crosses itself cannot keep it running. A square gives the ears
    // 3-0-1 and 1-2-3.
    for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at = (at + 1) % left.size())
    {
        const std::uint32_t ear[] = {left[(at + left.size() - 1) % left.size()], left[at],
                                     left[(at + 1) % left.size()]};
        const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        const auto isInside = [&](std::uint32_t index) {
            const Vec2 p = outline[index];
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        ++misses;
        // A reflex corner is refused, while a straight one passes: its triangle has no area and is
        // dropped later by Orient.
        if (Cross(b - a, c - b) < 0 || std::ranges::any_of(left, isInside))
            continue;
        triangles.insert(triangles.end(), std::begin(ear), std::end(ear));
        left.erase(left.begin() + static_cast<int>(at));
        misses = 0;
    }
    return triangles;
}

Outline Inset(const Outline& outline, float distance)
{
    constexpr float kBluntestMitre = 0.3f;
    const int count = Count(outline);
    Outline inset;
    for (int i = 0; i < count; ++i)
    {
        const Vec2 before = glm::normalize(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 after = glm::normalize(outline[(i + 1) % count] - outline[i]);
        // Shifts both edges by `distance`. At a right angle, (1, 0) then (0, 1), the mitre is (1,
        // 1) and the step (-1, 1) times the distance, which is inward on an anticlockwise outline.
        // The limit on the divisor keeps a needle-sharp tip from being thrown far off.
        const Vec2 mitre = (before + after) / std::max(1 + glm::dot(before, after), kBluntestMitre);
        inset.push_back(outline[i] + Vec2(-mitre.y, mitre.x) * distance);
    }
    return inset;
}

Vec2 OnCircle(float degrees)
{
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

// A box's faces, four vertices each in the order of kBoxFaces, drawn in from their edges by the bevel.
std::vector<Vertex> BoxCorners(Vec3 center, Vec3 half, float bevel)
{
    std::vector<Vertex> corners;
    for (const BoxFace& face : kBoxFaces)
        for (const Vec2& corner : kQuadCorners)
        {
            const Vec3 across = (face.right * corner.x + face.up * corner.y) * (half - bevel);
            corners.push_back(
                {center + face.normal * half + across, face.normal, Vec2(corner.x, -corner.y) * 0.5f + 0.5f});
        }
    return corners;
}

// The strips and triangles between those faces. They share the faces' normals, and so look rounded.
std::vector<std::uint32_t> BevelIndices()
{
    const auto cornerOf = [](int axis, Vec3 signs) {
        // `signs` names a corner of the box, and the dot products express it in the face's own
        // right and up. For (1, 1, 1) on the y axis that is face 3 and corner (1, 1), third in
        // kQuadCorners, so vertex 14.
        const int face = axis * 2 + (signs[axis] > 0);
        const Vec2 corner(glm::dot(signs, kBoxFaces[face].right), glm::dot(signs, kBoxFaces[face].up));
        return static_cast<std::uint32_t>(face * 4 + (std::ranges::find(kQuadCorners, corner) - kQuadCorners));
    };

    Geometry bevel;
    for (int bits = 0; bits < 8; ++bits)
    {
        const Vec3 signs(bits & 1 ? 1 : -1, bits & 2 ? 1 : -1, bits & 4 ? 1 : -1);
        bevel.indices.insert(bevel.indices.end(), {cornerOf(0, signs), cornerOf(1, signs), cornerOf(2, signs)});
        for (int axis = 0; axis < 3; ++axis)
        {
            Vec3 end = signs;
            end[axis] = 1;
            const int one = (axis + 1) % 3, other = (axis + 2) % 3;
            // Each edge is met from both its ends, and only the one with -1 on this axis adds the
            // strip. That makes 12 strips and 8 corners, 32 triangles.
            if (end != signs)
                AddQuad(bevel, cornerOf(one, signs), cornerOf(one, end), cornerOf(other, end), cornerOf(other, signs));
        }
    }
    return bevel.indices;
}

// Gives each triangle vertices of its own, which all show the texel of its first: no print smears across a bevel.
Geometry WithoutSmears(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices, bool isTiled)
{
    Geometry shape;
    for (size_t i = 0; i < indices.size(); ++i)
    {
        const Vertex& first = vertices[indices[i / 3 * 3]];
        Vertex& vertex = shape.vertices.emplace_back(vertices[indices[i]]);
        vertex.uv = first.uv;
        // Tiling projects along the normal, which must therefore be the same at all three corners.
        if (isTiled)
            vertex.normal = first.normal;
        shape.indices.push_back(static_cast<std::uint32_t>(i));
    }
    return shape;
}

} // namespace

Outline RoundedOutline(Vec2 size, float cornerRadius, int cornerSteps)
{
    const float radius = std::min({cornerRadius, size.x / 2, size.y / 2});
    Outline outline;
    for (int corner = 0; corner < 4; ++corner)
    {
        const Vec2 center = glm::sign(OnCircle(corner * 90.0f + 45)) * (size / 2.0f - radius);
        // `cornerSteps` divides and must be at least 1; each corner gets one point more than that.
        // A radius of 0 repeats points, which Extrude removes.
        for (int step = 0; step <= cornerSteps; ++step)
            outline.push_back(center + OnCircle((corner + static_cast<float>(step) / cornerSteps) * 90) * radius);
    }
    return outline;
}

Outline CircleOutline(float radius, int sides)
{
    Outline outline;
    // Starts at the top and runs anticlockwise, so the first tip of a star points up.
    for (int i = 0; i < sides; ++i)
        outline.push_back(OnCircle(90 + 360.0f * i / sides) * radius);
    return outline;
}

Outline StarOutline(int points, float outerRadius, float innerRadius)
{
    Outline outline = CircleOutline(1, points * 2);
    for (int i = 0; i < Count(outline); ++i)
        outline[i] *= i % 2 == 0 ? outerRadius : innerRadius;
    return outline;
}

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size, float bevel, const BoxPrints& prints)
{
    // BoxBetween may pass negative sizes, as its corners come in either order.
    const Vec3 half = glm::abs(size) / 2.0f;
    bevel = m_Brush.isBevelled ? std::min({bevel, half.x, half.y, half.z}) : 0;
    const Bounds whole{center - half, center + half};
    Geometry body{BoxCorners(center, half, bevel)};

    for (int face = 0; face < Count(kBoxFaces); ++face)
    {
        const int first = face * 4;
        const std::optional<Rect>& print = prints.*kBoxFaces[face].print;
        if (!print)
        {
            AddQuad(body, first, first + 1, first + 2, first + 3);
            continue;
        }
        // A printed face gets four vertices of its own. The originals stay in the body, because
        // the bevel strips still join them.
        const Geometry printed{{body.vertices.begin() + first, body.vertices.begin() + first + 4}, {0, 1, 2, 0, 2, 3}};
        At({}, [&] { Paint(kWhite).Printed(*print).Emit(printed); });
    }

    if (bevel <= 0)
        return Emit(body);
    const std::vector<std::uint32_t> strips = BevelIndices();
    // A strip joins vertices whose texture coordinates lie far apart, so under a texture it needs
    // vertices of its own. `whole` spreads its gradient over the box's height.
    if (m_Brush.mapping != Mapping::Plain)
        return Emit(WithoutSmears(body.vertices, strips, m_Brush.mapping == Mapping::Tiled), whole).Emit(body);
    body.indices.insert(body.indices.end(), strips.begin(), strips.end());
    return Emit(body);
}

MeshBuilder& MeshBuilder::BoxBetween(Vec3 corner, Vec3 oppositeCorner, float bevel)
{
    return Box((corner + oppositeCorner) / 2.0f, oppositeCorner - corner, bevel);
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, float bevel)
{
    const float length = Distance(from, to);
    bevel = m_Brush.isBevelled ? std::min({bevel, radius / 2, length / 3}) : 0;
    if (bevel <= 0)
        return Cone(from, to, radius, radius);
    const float cap = radius - bevel;
    // The bevel turns by 45 degrees at either end, under the crease limit, so it is shaded round.
    // Starting and ending on the axis closes the caps.
    return Along(from, to, {{0, 0}, {cap, 0}, {radius, bevel}, {radius, length - bevel}, {cap, length}, {0, length}});
}

MeshBuilder& MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius)
{
    const float length = Distance(from, to);
    return Along(from, to, {{0, 0}, {fromRadius, 0}, {toRadius, length}, {0, length}});
}

MeshBuilder& MeshBuilder::Sphere(Vec3 center, float radius)
{
    return Ellipsoid(center, Vec3(radius));
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii)
{
    const int sides = Coarsened(m_Brush.sides);
    const Int2 cells(sides, std::max(2, (sides + 1) / 2));
    Geometry ball;
    for (int row = 0; row <= cells.y; ++row)
        for (int column = 0; column <= cells.x; ++column)
        {
            const Vec2 uv = Vec2(column, row) / Vec2(cells);
            // Column 0 lies at the back, and the last column repeats its place with u = 1, so that
            // the texture does not run backwards across the seam.
            const Vec2 around = OnCircle(uv.x * 360 + 90);
            const Vec2 down = OnCircle(uv.y * 180);
            const Vec3 outward(around.x * down.y, down.x, around.y * down.y);
            ball.vertices.push_back({outward, outward, uv});
        }
    Stitch(ball, cells.x + 1);
    return At(center, kNoRotation, radii, [&] { Emit(ball); });
}

MeshBuilder& MeshBuilder::Capsule(Vec3 from, Vec3 to, float radius)
{
    return Capsule(from, to, radius, radius);
}

MeshBuilder& MeshBuilder::Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius)
{
    const float length = Distance(from, to);
    const int capSteps = std::max(2, Coarsened(m_Brush.sides) / 4);
    // Extra rings are only for a chain of bones, which can bend: 0.3 m gives ceil(3.33) = 4 bands,
    // so 3 rings between the caps.
    const int bands = m_Brush.bones.size() > 1 ? CeilToInt(length / kSkinnedRingSpacing) : 1;
    std::vector<Vec2> profile;
    for (int step = 0; step <= capSteps; ++step)
        profile.push_back(OnCircle(90.0f * step / capSteps - 90) * fromRadius);
    for (int band = 1; band < bands; ++band)
        profile.push_back(Lerp(Vec2(fromRadius, 0), Vec2(toRadius, length), static_cast<float>(band) / bands));
    for (int step = 0; step <= capSteps; ++step)
        profile.push_back(Vec2(0, length) + OnCircle(90.0f * step / capSteps) * toRadius);
    return Along(from, to, profile);
}

MeshBuilder& MeshBuilder::Ring(Vec3 center, float radius, float thickness)
{
    constexpr int kSteps = 8;
    std::vector<Vec2> profile;
    // Starts on the inner side and passes underneath, so it climbs the outside as Lathe needs. The
    // open profile's two ends meet on the inner side.
    for (int step = 0; step <= kSteps; ++step)
        profile.push_back(Vec2(radius, 0) + OnCircle(180 + 360.0f * step / kSteps) * (thickness / 2));
    return Lathe(center, profile);
}

MeshBuilder& MeshBuilder::Along(Vec3 from, Vec3 to, const std::vector<Vec2>& profile)
{
    const Vec3 axis = Normalized(to - from);
    const Vec3 hinge = Normalized(glm::cross(kUp, axis));
    // An axis straight up or down gives a zero cross product and so no hinge. kRight then serves:
    // up turns by 0 degrees, down by 180.
    return At(from, AngleAxis(Angle(kUp, axis), hinge == Vec3(0) ? kRight : hinge), [&] { Lathe({}, profile); });
}

MeshBuilder& MeshBuilder::Lathe(Vec3 base, const std::vector<Vec2>& profile)
{
    if (profile.empty())
        return *this;
    const auto [lowest, highest] = std::ranges::minmax(profile, {}, [](Vec2 point) { return point.y; });
    const int sides = Coarsened(m_Brush.sides);
    Geometry shape;
    // A crease gives two rows in one place, and the quads between them vanish for want of area.
    for (const auto& [point, normal] : RimOf(profile, false))
        for (int side = 0; side <= sides; ++side)
        {
            // The seam is at the back, so that the middle of a print faces the front.
            const float u = static_cast<float>(side) / sides;
            const Vec2 around = OnCircle(u * 360 + 90);
            shape.vertices.push_back({base + Vec3(around.x * point.x, point.y, around.y * point.x),
                                      {around.x * normal.x, normal.y, around.y * normal.x},
                                      {u, InverseLerp(highest.y, lowest.y, point.y)}});
        }
    Stitch(shape, sides + 1);
    return Emit(shape);
}

MeshBuilder& MeshBuilder::Extrude(Vec3 center, Outline outline, float depth, float bevel)
{
    if (!m_Brush.isBevelled)
        bevel = 0;
    const auto isSame = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-5f; };
    // Inset normalizes edges, so neighbours that coincide have to go, and the last point too if it
    // meets the first.
    outline.erase(std::unique(outline.begin(), outline.end(), isSame), outline.end());
    if (outline.size() > 1 && isSame(outline.front(), outline.back()))
        outline.pop_back();
    if (outline.size() < 3)
        return *this;
    // A clockwise outline would point the normals inward and make Inset grow the cap.
    if (SignedArea(outline) < 0)
        std::ranges::reverse(outline);
    bevel = std::min(bevel, depth / 2);
    const Outline cap = Inset(outline, bevel);

    Bounds extent;
    for (const Vec2& point : outline)
        extent.Include(Vec3(point, 0));
    Geometry shape;
    const auto add = [&](Vec2 point, float z, Vec3 normal) {
        const Vec2 share = (point - Vec2(extent.min)) / Vec2(extent.Size());
        shape.vertices.push_back({center + Vec3(point, z), normal, {share.x, 1 - share.y}});
    };

    std::vector<RimPoint> rim = RimOf(outline, true);
    // The first entry again closes the loop. At a crease it is the one with the normal of the edge
    // arriving there, which the closing strip needs.
    rim.push_back(rim.front());
    for (const auto& [point, normal] : rim)
    {
        const Vec2 inner = cap[std::ranges::find(outline, point) - outline.begin()];
        if (bevel > 0)
            add(inner, -depth / 2, -kForward);
        add(point, bevel - depth / 2, Vec3(normal, 0));
        add(point, depth / 2 - bevel, Vec3(normal, 0));
        if (bevel > 0)
            add(inner, depth / 2, kForward);
    }
    // Has to precede the caps, because Stitch takes the whole vertex list for rows.
    Stitch(shape, bevel > 0 ? 4 : 2);

    // The outline is cut, not the cap: both list their points in the same order, so the indices
    // fit either.
    const std::vector<std::uint32_t> triangles = Triangulate(outline);
    for (const float side : {-1.0f, 1.0f})
    {
        for (const std::uint32_t index : triangles)
            shape.indices.push_back(Count(shape.vertices) + index);
        for (const Vec2& point : cap)
        {
            add(point, side * depth / 2, kForward * side);
            // Seen from behind, x runs the other way: 0.2 becomes 0.8, and the picture is not
            // mirrored.
            if (side > 0)
                shape.vertices.back().uv.x = 1 - shape.vertices.back().uv.x;
        }
    }
    return Emit(shape);
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, float radius, std::optional<float> endRadius)
{
    const int last = Count(path) - 1;
    const int sides = Coarsened(m_Brush.sides);
    Geometry shape;
    Vec3 up = kUp;
    for (int i = 0; i <= last; ++i)
    {
        // The mean of the directions before and after, so a ring splits the bend evenly. At an end
        // the clamped index leaves one of them zero.
        const Vec3 along = Normalized(Normalized(path[std::min(i + 1, last)] - path[i]) +
                                      Normalized(path[i] - path[std::max(i - 1, 0)]));
        // Handing "up" on from ring to ring keeps the tube from twisting.
        const Quat frame = LookRotation(along, up);
        up = frame * kUp;
        // Counted in points, not metres: the third of 5 has half the taper, wherever it lies. The
        // max keeps a single point from dividing by zero.
        const float share = static_cast<float>(i) / std::max(last, 1);
        const auto addRing = [&](float size, std::optional<Vec3> capNormal) {
            for (int side = 0; side <= sides; ++side)
            {
                const float u = static_cast<float>(side) / sides;
                const Vec3 outward = frame * Vec3(OnCircle(u * 360), 0);
                shape.vertices.push_back({path[i] + outward * size, capNormal.value_or(outward), {u, share}});
            }
        };

        const float size = Lerp(radius, endRadius.value_or(radius), share);
        // A cap is a ring of no size and a full one with normals along the path. The side has its
        // own ring in the same place, so the rim stays sharp.
        if (i == 0)
            for (const float capSize : {0.0f, size})
                addRing(capSize, -along);
        addRing(size, {});
        if (i == last)
            for (const float capSize : {size, 0.0f})
                addRing(capSize, along);
    }
    Stitch(shape, sides + 1);
    return Emit(shape);
}

MeshBuilder& MeshBuilder::Quad(Vec3 center, Vec2 size)
{
    const Vec3 right = kRight * (size.x / 2), up = kUp * (size.y / 2);
    return Quad(center - right - up, center - right + up, center + right + up, center + right - up);
}

MeshBuilder& MeshBuilder::Floor(Vec3 center, Vec2 size)
{
    const Vec3 right = kRight * (size.x / 2), up = kForward * (size.y / 2);
    return Quad(center - right - up, center - right + up, center + right + up, center + right - up);
}

MeshBuilder& MeshBuilder::Quad(Vec3 bottomLeft, Vec3 topLeft, Vec3 topRight, Vec3 bottomRight)
{
    // The diagonals' cross product faces the side from which the corners run clockwise, and still
    // has a direction if two neighbouring corners coincide. Place normalizes it.
    const Vec3 normal = glm::cross(topRight - bottomLeft, bottomRight - topLeft);
    return Emit({{{bottomLeft, normal, {0, 1}},
                  {topLeft, normal, {0, 0}},
                  {topRight, normal, {1, 0}},
                  {bottomRight, normal, {1, 1}}},
                 {0, 1, 2, 0, 2, 3}});
}

MeshBuilder& MeshBuilder::Sheet(Int2 asked, const std::function<Vec3(Vec2)>& point)
{
    constexpr float kProbe = 0.004f;
    const Int2 cells(Coarsened(asked.x), Coarsened(asked.y));
    Geometry shape;
    for (int row = 0; row <= cells.y; ++row)
        for (int column = 0; column <= cells.x; ++column)
        {
            const Vec2 uv = Vec2(column, row) / Vec2(cells);
            // Measured just inside the rim, where a sheet that closes to a point still has a direction.
            const Vec2 inside = glm::clamp(uv, kProbe, 1 - kProbe);
            // Only the direction matters, since Place normalizes the result. `inside` keeps kProbe
            // away from the rim, so the probes do not leave 0..1.
            const auto slope = [&](Vec2 step) { return (point(inside + step) - point(inside - step)) / kProbe; };
            // Rightward slope crossed with downward slope faces the viewer: (1, 0, 0) and (0, -1,
            // 0) give (0, 0, -1).
            shape.vertices.push_back({point(uv), glm::cross(slope({kProbe, 0}), slope({0, kProbe})), uv});
        }
    Stitch(shape, cells.x + 1);
    return Emit(shape);
}

} // namespace foil
