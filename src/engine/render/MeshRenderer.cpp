/*
 * Draws a mesh at its object's pose: MeshAt picks a look from the chain of far meshes, and
 * WriteGeometry appends one part, moved into world space, to the geometry it is given.
 */
#include "engine/render/MeshRenderer.h"

namespace foil
{

namespace
{

struct PlainMaterial
{
    MaterialPtr material = Material::Lit();
};

} // namespace

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) : m_Mesh(std::move(mesh))
{
    SetMaterial(material ? std::move(material) : PerRun<PlainMaterial>().material);
}

MeshRenderer::MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials) : m_Mesh(std::move(mesh))
{
    SetMaterials(std::move(materials));
}

void MeshRenderer::SetMesh(MeshPtr mesh)
{
    m_Mesh = std::move(mesh);
    ShapeChanged();
}

const Mesh* MeshRenderer::MeshAt(float shareOfScreen) const
{
    const Mesh* mesh = m_Mesh.get();
    // With limits of 0.3 and then 0.1, a share of 0.2 passes the first and stops at the second
    // look.
    while (mesh && mesh->far && shareOfScreen < mesh->farBelow)
        mesh = mesh->far.get();
    return mesh;
}

void MeshRenderer::WriteGeometry(const MeshPart* part, const Viewpoint&, Geometry& out) const
{
    const Mat4& matrix = GetObject().WorldMatrix();
    // The inverse transpose keeps normals square to the surface when the scale is uneven.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(matrix)));
    // Runs before the vertices go in, while their count is still this part's offset: with 8 there
    // already, index 2 becomes 10.
    for (const std::uint32_t index : part->indices)
        out.indices.push_back(Count(out.vertices) + index);
    for (Vertex vertex : part->vertices)
    {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = turn * vertex.normal;
        out.vertices.push_back(vertex);
    }
}

Bounds MeshRenderer::MeasureBounds() const
{
    return m_Mesh ? m_Mesh->bounds.Transformed(GetObject().WorldMatrix()) : Bounds();
}

} // namespace foil
