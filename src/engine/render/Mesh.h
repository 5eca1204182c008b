#pragma once

#include "engine/core/Color.h"

#include <memory>
#include <vector>

namespace foil
{

namespace gl
{
struct UploadedPart;
}

// Which of a material's tints multiplies a vertex.
enum class TintSlot : std::uint8_t
{
    Main, // "_Tint"
    R,    // "_Tint_R"
    G,
    B,
    None,
};

struct Vertex
{
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Pixel color;
    std::uint8_t gloss = 0;
    std::uint8_t glow = 0;
    std::uint8_t textured = 0; // 0: the material's textures pass it by
    TintSlot tint = TintSlot::Main;
};

// Triangles. Seen from outside, their corners run clockwise.
struct Geometry
{
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

// The two bones that a vertex follows.
struct BoneWeight
{
    std::uint8_t first = 0;
    std::uint8_t second = 0;
    float shareOfSecond = 0;
};

// The triangles of a mesh that one material paints.
struct MeshPart : Geometry
{
    std::vector<BoneWeight> weights;             // by vertex; empty without bones
    std::vector<std::vector<Vec3>> shapeOffsets; // by blend shape, then by vertex; empty where a shape moves nothing
    bool hasGloss = false;
    bool hasTintSlots = false;
    mutable std::shared_ptr<gl::UploadedPart> uploaded;
};

struct MeshBone
{
    std::string name;
    Vec3 restPosition; // in the mesh's space; at rest a bone is not turned
};

struct Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

// A shape, made by MeshBuilder and never changed. Build it once and share it: the renderers of one mesh are one draw.
struct Mesh
{
    std::vector<MeshPart> parts;
    Bounds bounds;
    std::vector<MeshBone> bones;
    std::vector<std::string> blendShapes;

    // A simpler shape with the same parts, shown while the mesh spans less than this share of the screen's height.
    MeshPtr far;
    float farBelow = 0;

    int TriangleCount() const;
};

} // namespace foil
