/*
 * Keeps the brush and turns shapes into the parts of a mesh. A shape arrives at Emit, which
 * colours it, has Place move, bend and orient it, sets its texture coordinates and looks, and
 * hands it to Store; Append goes to Place and Store directly. Store adds to m_Mesh and notes the
 * shape's ranges in m_Shapes, by which BuildInCells later sorts shapes into cells. Groups change
 * m_Brush and put it back. Blend shapes wait for Finished, which both ways of building call.
 */
#include "engine/render/MeshBuilder.h"

#include <map>

#include "engine/render/Skeleton.h"

namespace foil
{

namespace
{

constexpr int kMostBones = 256;

std::uint8_t ToByte(float share)
{
    // Clamped before scaling, so a setting outside 0..1 cannot wrap round in the byte: 0.2 gives
    // 51 and 1.5 gives 255.
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(share) * 255));
}

// Unlike Normalized this copes with the tiny cross products of tiny triangles.
Vec3 Direction(Vec3 vector)
{
    const float length = glm::length(vector);
    return length > 0 ? vector / length : kUp;
}

// Carries normals through a change of space, also one that stretches or mirrors.
glm::mat3 NormalMatrix(const glm::mat3& axes)
{
    // Cofactors are the inverse transpose times the determinant, so a flattened space needs no
    // division. Stretching x by 2 gives diag(1, 2, 2): the normal (1, 1, 0) becomes (1, 2, 0),
    // still square to the slope (1, -1, 0), which became (2, -1, 0).
    const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));
    // Under a mirroring the cofactors alone would point normals inward.
    return glm::determinant(axes) < 0 ? cofactors * -1.0f : cofactors;
}

// Turns each triangle to agree with its normals, and drops those without area.
void Orient(Geometry& shape)
{
    constexpr float kNoArea = 1e-10f;
    std::vector<std::uint32_t> kept;
    for (size_t i = 0; i + 2 < shape.indices.size(); i += 3)
    {
        const std::uint32_t* corners = &shape.indices[i];
        const Vertex &a = shape.vertices[corners[0]], &b = shape.vertices[corners[1]], &c = shape.vertices[corners[2]];
        const Vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(facing) < kNoArea)
            continue;
        // The three normals decide, so shapes may be written in either winding and mirrored
        // freely, but their normals have to point outward.
        const bool isReversed = glm::dot(facing, a.normal + b.normal + c.normal) < 0;
        kept.insert(kept.end(), {corners[0], corners[isReversed ? 2 : 1], corners[isReversed ? 1 : 2]});
    }
    shape.indices = std::move(kept);
}

// Needs triangles that Orient has already turned, since the cross product of the corners becomes
// the normal. Corners are no longer shared: 12 triangles give 36 vertices.
Geometry WithFlatFaces(const Geometry& shape)
{
    Geometry flat;
    for (size_t i = 0; i < shape.indices.size(); i += 3)
    {
        const auto corner = [&](int k) { return shape.vertices[shape.indices[i + k]]; };
        const Vec3 first = corner(0).position;
        const Vec3 normal = Direction(glm::cross(corner(1).position - first, corner(2).position - first));
        for (int k = 0; k < 3; ++k)
        {
            flat.indices.push_back(Count(flat.vertices));
            flat.vertices.emplace_back(corner(k)).normal = normal;
        }
    }
    return flat;
}

// Where a point falls on the wall, floor or ceiling that its surface is most like.
Vec2 Projected(const Vertex& vertex)
{
    const Vec3 p = vertex.position;
    const Vec3 lean = glm::abs(vertex.normal);
    // A tie goes to the floor, and between x and z to the z wall. Heights are negated because a
    // texture's v runs down.
    if (lean.y >= lean.x && lean.y >= lean.z)
        return {p.x, -p.z};
    if (lean.x > lean.z)
        return {vertex.normal.x > 0 ? p.z : -p.z, -p.y};
    return {vertex.normal.z > 0 ? -p.x : p.x, -p.y};
}

} // namespace

Rect TextureCell(int index, Int2 columnsAndRows)
{
    // Cell 5 of 4 columns by 2 rows is (1, 1), a region from (0.25, 0.5) to (0.5, 1).
    const Vec2 cell(index % columnsAndRows.x, index / columnsAndRows.x);
    return {cell / Vec2(columnsAndRows), (cell + 1.0f) / Vec2(columnsAndRows)};
}

MeshBuilder& MeshBuilder::Paint(Color color)
{
    return Gradient(color, color);
}

MeshBuilder& MeshBuilder::Gradient(Color bottom, Color top)
{
    m_Brush.bottom = bottom;
    m_Brush.top = top;
    return *this;
}

MeshBuilder& MeshBuilder::Gloss(float amount)
{
    m_Brush.gloss = amount;
    return *this;
}

MeshBuilder& MeshBuilder::Glow(float amount)
{
    m_Brush.glow = amount;
    return *this;
}

MeshBuilder& MeshBuilder::Tint(TintSlot slot)
{
    m_Brush.tint = slot;
    return *this;
}

MeshBuilder& MeshBuilder::Faceted(bool isFaceted)
{
    m_Brush.isFaceted = isFaceted;
    return *this;
}

MeshBuilder& MeshBuilder::Sides(int count)
{
    m_Brush.sides = std::max(count, 3);
    return *this;
}

MeshBuilder& MeshBuilder::Bevelled(bool isBevelled)
{
    m_Brush.isBevelled = isBevelled;
    return *this;
}

MeshBuilder& MeshBuilder::LeaveOutBelow(float metres)
{
    m_Brush.smallestKept = metres;
    return *this;
}

MeshBuilder& MeshBuilder::Coarser(float shareOfSides, int fewestSides)
{
    m_ShareOfSides = shareOfSides;
    m_FewestSides = std::max(fewestSides, 3);
    return *this;
}

int MeshBuilder::Coarsened(int count) const
{
    // With a share of 0.25 and 5 as the fewest, 12 sides become max(5, 3) = 5. The outer min
    // leaves a small request alone: 2 cells stay 2.
    const int coarser = RoundToInt(static_cast<float>(count) * m_ShareOfSides);
    return std::min(count, std::max(m_FewestSides, coarser));
}

MeshBuilder& MeshBuilder::Part(int index)
{
    m_Brush.part = index;
    return *this;
}

MeshBuilder& MeshBuilder::Plain()
{
    m_Brush.mapping = Mapping::Plain;
    return *this;
}

MeshBuilder& MeshBuilder::Printed(Rect region)
{
    m_Brush.mapping = Mapping::Printed;
    m_Brush.region = region;
    return *this;
}

MeshBuilder& MeshBuilder::Tiled(float metresPerRepeat)
{
    m_Brush.mapping = Mapping::Tiled;
    m_Brush.repeat = metresPerRepeat;
    return *this;
}

MeshBuilder& MeshBuilder::At(Vec3 position, const Steps& steps)
{
    return At(position, kNoRotation, steps);
}

MeshBuilder& MeshBuilder::At(Vec3 position, Quat rotation, const Steps& steps)
{
    return At(position, rotation, Vec3(1), steps);
}

MeshBuilder& MeshBuilder::At(Vec3 position, Quat rotation, Vec3 scale, const Steps& steps)
{
    const Brush outer = m_Brush;
    // Multiplied on the right: the inner group's placement acts first, then those around it.
    m_Brush.placement *= Compose(position, rotation, scale);
    steps();
    m_Brush = outer;
    return *this;
}

MeshBuilder& MeshBuilder::Mirrored(const Steps& steps)
{
    // Both runs are groups, so what the first does to the brush does not reach the second. The
    // negative scale reverses the triangles, and Orient turns them back.
    return At({}, steps).At({}, kNoRotation, {-1, 1, 1}, steps);
}

MeshBuilder& MeshBuilder::Around(int count, const Steps& steps)
{
    for (int i = 0; i < count; ++i)
        At({}, Euler(0, 360.0f * i / count, 0), steps);
    return *this;
}

MeshBuilder& MeshBuilder::Bent(const std::function<Vec3(Vec3)>& bend, const Steps& steps)
{
    return At({}, [&] {
        // The placement and the outer bend are copied, because the brush changes right after. A
        // point is bent in the group's own space, then placed by the groups around it, then bent
        // by an outer Bent if there is one.
        m_Brush.bend = [bend, placement = m_Brush.placement, outerBend = m_Brush.bend](Vec3 point) {
            const Vec3 placed = placement * Vec4(bend(point), 1);
            return outerBend ? outerBend(placed) : placed;
        };
        // The placement now lives inside the bend and would otherwise be applied twice.
        m_Brush.placement = Mat4(1);
        steps();
    });
}

MeshBuilder& MeshBuilder::Append(const Mesh& mesh)
{
    // With the brush on part 2, a mesh of three parts fills 2, 3 and 4, and the brush returns to
    // 2. Its bones, blend shapes and far mesh stay behind.
    const int firstPart = m_Brush.part;
    for (const MeshPart& part : mesh.parts)
    {
        Append(part, Mat4(1));
        ++m_Brush.part;
    }
    return Part(firstPart);
}

// Without Emit, the vertices keep their own gloss, glow, tint and texture coordinates, and
// LeaveOutBelow does not apply. Only the brush's top colour multiplies them.
MeshBuilder& MeshBuilder::Append(const Geometry& geometry, const Mat4& placement)
{
    Geometry shape = geometry;
    Place(shape, m_Brush.placement * placement);
    for (Vertex& vertex : shape.vertices)
        vertex.color = ToPixel(ToColor(vertex.color) * m_Brush.top);
    Store(shape);
    return *this;
}

MeshBuilder& MeshBuilder::Rig(const Skeleton& skeleton)
{
    // Store writes weights as shapes arrive, so a later rig would leave earlier vertices without
    // one. A BoneWeight holds each bone in a byte, hence 256.
    if (skeleton.joints.empty() || Count(skeleton.joints) > kMostBones || !m_Mesh.parts.empty())
        throw std::invalid_argument("a mesh is rigged before its first shape, with 1 to 256 joints");
    m_Mesh.bones.clear();
    for (const Skeleton::Joint& joint : skeleton.joints)
        m_Mesh.bones.push_back({joint.name, joint.position});
    return *this;
}

MeshBuilder& MeshBuilder::Bone(std::string_view name)
{
    return Bones({std::string(name)});
}

MeshBuilder& MeshBuilder::Bones(const std::vector<std::string>& chain, float softness)
{
    m_Brush.bones.clear();
    m_Brush.softness = softness;
    for (const std::string& name : chain)
    {
        const auto bone = std::ranges::find(m_Mesh.bones, name, &MeshBone::name);
        if (bone == m_Mesh.bones.end())
            throw std::invalid_argument(fmt::format("the mesh is not rigged with a bone \"{}\"", name));
        m_Brush.bones.push_back(static_cast<int>(bone - m_Mesh.bones.begin()));
    }
    return *this;
}

MeshBuilder& MeshBuilder::BlendShape(std::string name, std::function<Vec3(Vec3)> offset)
{
    // The two lists run in step. Offsets are called only when a mesh is built, so shapes added
    // after this move as well.
    m_Mesh.blendShapes.push_back(std::move(name));
    m_ShapeOffsets.push_back(std::move(offset));
    return *this;
}

MeshBuilder& MeshBuilder::Far(MeshPtr mesh, float belowShareOfScreen)
{
    m_Mesh.far = std::move(mesh);
    m_Mesh.farBelow = belowShareOfScreen;
    return *this;
}

MeshPtr MeshBuilder::Build() const
{
    return Finished(m_Mesh);
}

std::vector<MeshPtr> MeshBuilder::BuildInCells(float cellMetres, float smallest) const
{
    std::map<std::pair<int, int>, Mesh> cells;
    for (const StoredShape& shape : m_Shapes)
    {
        if (shape.span < smallest)
            continue;
        // Floored before the cast, which would round toward zero: with 10 m cells, a middle at x =
        // -0.5 lies in cell -1, not 0. A shape goes whole to one cell.
        const Vec2 cell = glm::floor(Vec2(shape.middle.x, shape.middle.z) / cellMetres);
        Mesh& kept = cells[{static_cast<int>(cell.x), static_cast<int>(cell.y)}];
        if (kept.parts.empty())
        {
            kept.bones = m_Mesh.bones;
            kept.blendShapes = m_Mesh.blendShapes;
            // Parts keep their numbers even where a cell leaves some empty, since the number
            // chooses the material.
            kept.parts.resize(m_Mesh.parts.size());
        }
        const MeshPart& from = m_Mesh.parts[shape.part];
        MeshPart& to = kept.parts[shape.part];
        // Signed, as it can be negative: vertices 100 to 123 going into a part that holds 24 are
        // offset by -76, so index 100 becomes 24.
        const auto offset =
            static_cast<std::int64_t>(to.vertices.size()) - static_cast<std::int64_t>(shape.firstVertex);
        for (size_t i = shape.firstIndex; i < shape.endIndex; ++i)
            to.indices.push_back(static_cast<std::uint32_t>(from.indices[i] + offset));
        for (size_t i = shape.firstVertex; i < shape.endVertex; ++i)
        {
            to.vertices.push_back(from.vertices[i]);
            kept.bounds.Include(from.vertices[i].position);
            if (!from.weights.empty())
                to.weights.push_back(from.weights[i]);
        }
        to.hasGloss |= from.hasGloss;
        to.hasTintSlots |= from.hasTintSlots;
    }
    std::vector<MeshPtr> meshes;
    for (auto& [cell, mesh] : cells)
        meshes.push_back(Finished(std::move(mesh)));
    return meshes;
}

MeshPtr MeshBuilder::Finished(Mesh finished) const
{
    auto mesh = std::make_shared<Mesh>(std::move(finished));
    for (MeshPart& part : mesh->parts)
        for (const auto& offsetAt : m_ShapeOffsets)
        {
            std::vector<Vec3>& offsets = part.shapeOffsets.emplace_back();
            for (const Vertex& vertex : part.vertices)
                offsets.push_back(offsetAt(vertex.position));
            if (std::ranges::count(offsets, Vec3(0)) == Count(offsets))
                offsets = {};
        }
    return mesh;
}

MeshBuilder& MeshBuilder::Emit(Geometry shape, const std::optional<Bounds>& whole)
{
    Bounds own;
    for (const Vertex& vertex : shape.vertices)
        own.Include(Vec3(m_Brush.placement * Vec4(vertex.position, 1)));
    if (const Vec3 size = own.Size(); std::max({size.x, size.y, size.z}) < m_Brush.smallestKept)
        return *this;
    // A piece of a larger solid passes that solid as `whole`, so that its gradient continues that
    // of the other pieces.
    Bounds extent = whole.value_or(Bounds()).Transformed(m_Brush.placement);
    extent.Include(own);
    for (Vertex& vertex : shape.vertices)
    {
        // Measured before Place overwrites the positions, and so before any bend. In an extent
        // from 1 to 3, height 2 gets the middle colour.
        const float height = (m_Brush.placement * Vec4(vertex.position, 1)).y;
        vertex.color = ToPixel(Lerp(m_Brush.bottom, m_Brush.top, InverseLerp(extent.min.y, extent.max.y, height)));
    }

    // Placed first, because flat faces need triangles already turned, and tiling needs the final
    // positions and normals.
    Place(shape, m_Brush.placement);
    if (m_Brush.isFaceted)
        shape = WithFlatFaces(shape);
    for (Vertex& vertex : shape.vertices)
    {
        const Rect& region = m_Brush.region;
        const bool isTiled = m_Brush.mapping == Mapping::Tiled;
        vertex.uv = isTiled ? Projected(vertex) / m_Brush.repeat : region.min + region.Size() * vertex.uv;
        vertex.textured = ToByte(m_Brush.mapping != Mapping::Plain);
        vertex.gloss = ToByte(m_Brush.gloss);
        vertex.glow = ToByte(m_Brush.glow);
        vertex.tint = m_Brush.tint;
    }
    Store(shape);
    return *this;
}

void MeshBuilder::Place(Geometry& shape, const Mat4& placement) const
{
    constexpr float kProbe = 1e-3f;
    const glm::mat3 turn = NormalMatrix(placement);
    const auto& bend = m_Brush.bend;
    for (Vertex& vertex : shape.vertices)
    {
        const Vec3 placed = placement * Vec4(vertex.position, 1);
        vertex.position = bend ? bend(placed) : placed;
        vertex.normal = Direction(turn * vertex.normal);
        if (!bend)
            continue;
        // Probes a millimetre along each axis, so `bend` must be defined and smooth slightly
        // beyond the shape. A bend that raises y by 0.5x carries the normal (0, 1, 0) to (-0.5, 1,
        // 0), square to the new slope (1, 0.5, 0).
        const auto slope = [&](Vec3 axis) { return (bend(placed + axis * kProbe) - vertex.position) / kProbe; };
        vertex.normal = Direction(NormalMatrix({slope(kRight), slope(kUp), slope(kForward)}) * vertex.normal);
    }
    Orient(shape);
}

void MeshBuilder::Store(const Geometry& shape)
{
    if (m_Brush.part >= Count(m_Mesh.parts))
        m_Mesh.parts.resize(m_Brush.part + 1);
    MeshPart& part = m_Mesh.parts.at(m_Brush.part);
    Bounds own;
    for (const Vertex& vertex : shape.vertices)
        own.Include(vertex.position);
    const Vec3 size = own.Size();
    m_Shapes.push_back({m_Brush.part, part.vertices.size(), part.vertices.size() + shape.vertices.size(),
                        part.indices.size(), part.indices.size() + shape.indices.size(), own.Center(),
                        std::max({size.x, size.y, size.z})});
    // Indices go in before the vertices, while Count(part.vertices) is still the number of those
    // stored by earlier shapes.
    for (const std::uint32_t index : shape.indices)
        part.indices.push_back(Count(part.vertices) + index);
    for (const Vertex& vertex : shape.vertices)
    {
        part.vertices.push_back(vertex);
        part.hasGloss |= vertex.gloss > 0;
        part.hasTintSlots |= vertex.tint != TintSlot::Main;
        m_Mesh.bounds.Include(vertex.position);
        if (!m_Mesh.bones.empty())
            part.weights.push_back(WeightAt(vertex.position));
    }
}

// A point belongs to the last joint of the chain that it lies beyond, and shares with the one before near the bend.
BoneWeight MeshBuilder::WeightAt(Vec3 position) const
{
    const std::vector<int>& chain = m_Brush.bones;
    const auto first = static_cast<std::uint8_t>(chain.at(0));
    BoneWeight weight{first, first, 0};
    for (int link = 1; link < Count(chain); ++link)
    {
        const Vec3 joint = m_Mesh.bones[chain[link]].restPosition;
        const Vec3 along = Normalized(joint - m_Mesh.bones[chain[link - 1]].restPosition);
        // The ramp's input is 0.5 at the joint. With a softness of 0.1 it goes from 0 at 5 cm
        // before the joint to 1 at 5 cm past it. The 1e-4 keeps a softness of 0 from dividing by
        // zero.
        const float share = SmoothStep(0.5f + glm::dot(position - joint, along) / std::max(m_Brush.softness, 1e-4f));
        // Links are tried from the first bone on, so a point that has not reached this joint is
        // not tested against later ones.
        if (share <= 0)
            break;
        weight = {static_cast<std::uint8_t>(chain[link - 1]), static_cast<std::uint8_t>(chain[link]), share};
    }
    return weight;
}

} // namespace foil
