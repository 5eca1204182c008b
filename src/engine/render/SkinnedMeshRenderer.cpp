/*
 * Poses a mesh on the processor: WriteGeometry appends a part's rest vertices, adds the blend
 * shapes, then moves each vertex into the world by its bones' matrices. BindTo fills the list of
 * bones that those matrices follow.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <span>

namespace foil
{

namespace
{

constexpr float kFullWeight = 100;

} // namespace

void SkinnedMeshRenderer::BindTo(Object& rootBone)
{
    m_RootBone = rootBone;
    m_Bones.clear();
    // An entry is pushed even for a name that is not found, because BoneMatrices pairs m_Bones
    // with the mesh's bones by position.
    if (GetMesh())
        for (const MeshBone& bone : GetMesh()->bones)
            m_Bones.push_back(bone.name == rootBone.Name() ? m_RootBone : rootBone.FindDescendant(bone.name));
}

int SkinnedMeshRenderer::FindBlendShape(std::string_view name) const
{
    if (!GetMesh())
        return -1;
    const std::vector<std::string>& names = GetMesh()->blendShapes;
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

float SkinnedMeshRenderer::BlendShapeWeight(int index) const
{
    return IsIndexOf(m_ShapeWeights, index) ? m_ShapeWeights[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight)
{
    if (index < 0)
        return;
    // Only ever grows, and shapes skipped over get weight 0: setting index 4 first makes five
    // entries.
    m_ShapeWeights.resize(std::max(Count(m_ShapeWeights), index + 1));
    m_ShapeWeights[index] = weight;
}

void SkinnedMeshRenderer::WriteGeometry(const MeshPart* part, const Viewpoint&, Geometry& out) const
{
    // The part's indices count from its own first vertex, so they shift by what is already there:
    // after 100 vertices, index 3 becomes 103.
    const int first = Count(out.vertices);
    for (const std::uint32_t index : part->indices)
        out.indices.push_back(first + index);
    out.vertices.insert(out.vertices.end(), part->vertices.begin(), part->vertices.end());
    const std::span<Vertex> vertices = std::span(out.vertices).subspan(first);

    // Shapes come before bones because their offsets are added to the vertices at rest. A weight
    // of 50 adds half of each offset.
    for (int shape = 0; shape < Count(part->shapeOffsets); ++shape)
        if (const float share = BlendShapeWeight(shape) / kFullWeight; share != 0)
            for (size_t i = 0; i < part->shapeOffsets[shape].size(); ++i)
                vertices[i].position += part->shapeOffsets[shape][i] * share;

    const std::vector<Mat4> bones = BoneMatrices();
    const auto pose = [](Vertex& vertex, const Mat4& matrix) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = matrix * Vec4(vertex.normal, 0);
    };
    for (size_t i = 0; i < vertices.size(); ++i)
    {
        if (part->weights.empty())
        {
            pose(vertices[i], GetObject().WorldMatrix());
            continue;
        }
        // The share belongs to the second bone: 0.25 mixes three quarters of the first matrix with
        // a quarter of the second. At 0 or 1 one matrix serves alone.
        const auto [one, other, share] = part->weights[i];
        if (share > 0 && share < 1)
            pose(vertices[i], bones.at(one) * (1 - share) + bones.at(other) * share);
        else
            pose(vertices[i], bones.at(share > 0 ? other : one));
    }
}

std::vector<Mat4> SkinnedMeshRenderer::BoneMatrices() const
{
    const std::vector<MeshBone>& bones = GetMesh()->bones;
    std::vector<Mat4> matrices(bones.size(), GetObject().WorldMatrix());
    // Subtracting the rest position first makes the vertex relative to its bone: one at height 1.5
    // on a bone resting at 1.2 lies 0.3 above the bone's object, wherever that goes. Bones without
    // an object keep this object's matrix.
    for (int i = 0; i < std::min(Count(bones), Count(m_Bones)); ++i)
        if (m_Bones[i])
            matrices[i] = glm::translate(m_Bones[i]->WorldMatrix(), -bones[i].restPosition);
    return matrices;
}

Bounds SkinnedMeshRenderer::MeasureBounds() const
{
    const Bounds rest = MeshRenderer::MeasureBounds();
    return rest.IsEmpty() ? rest : Bounds{rest.min - kPoseReach, rest.max + kPoseReach};
}

} // namespace foil
