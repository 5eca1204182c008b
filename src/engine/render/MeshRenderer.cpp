#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshBuilder.h"

namespace foil
{

namespace
{

struct PlainMaterial
{
    MaterialPtr material = Material::Lit();
};

// Glass must stay apart to be sorted, and what casts no shadow must go on casting none.
bool CanMerge(const MeshRenderer& renderer)
{
    const auto isSolid = [](const MaterialPtr& material) { return material && !material->IsSeeThrough(); };
    return renderer.IsEnabled() && renderer.GetMesh() && !renderer.IsDeformed() && renderer.m_CastsShadow &&
           !renderer.Materials().empty() && std::ranges::all_of(renderer.Materials(), isSolid);
}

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
    while (mesh && mesh->far && shareOfScreen < mesh->farBelow)
        mesh = mesh->far.get();
    return mesh;
}

void MeshRenderer::WriteGeometry(const MeshPart* part, const Viewpoint&, Geometry& out) const
{
    const Mat4& matrix = GetObject().WorldMatrix();
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(matrix)));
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

MeshRenderer& MergeStatic(Object& root)
{
    const Mat4 toRoot = glm::inverse(root.WorldMatrix());
    MeshBuilder merged;
    std::vector<MaterialPtr> materials;
    for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>())
    {
        if (!CanMerge(*renderer))
            continue;
        const std::vector<MeshPart>& parts = renderer->GetMesh()->parts;
        for (int part = 0; part < Count(parts); ++part)
        {
            const MaterialPtr& material = renderer->GetMaterial(std::min(part, Count(renderer->Materials()) - 1));
            const int slot = static_cast<int>(std::ranges::find(materials, material) - materials.begin());
            if (slot == Count(materials))
                materials.push_back(material);
            merged.Part(slot).Append(parts[part], toRoot * renderer->GetObject().WorldMatrix());
        }
        renderer->SetEnabled(false);
    }
    return root.Add<MeshRenderer>(merged.Build(), materials);
}

} // namespace foil
