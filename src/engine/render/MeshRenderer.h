#pragma once

#include "engine/render/Visual.h"

namespace foil
{

// Shows a mesh at its object's pose. Renderers with the same mesh and like materials are drawn in one go.
class MeshRenderer : public Visual
{
public:
    // Without a material it is lit and shows the mesh's own paint.
    explicit MeshRenderer(MeshPtr mesh = {}, MaterialPtr material = {});
    MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials);

    const MeshPtr& GetMesh() const { return m_Mesh; }
    void SetMesh(MeshPtr mesh);

    const Mesh* MeshAt(float shareOfScreen) const override;
    bool IsDeformed() const override { return false; }
    void WriteGeometry(const MeshPart* part, const Viewpoint& viewpoint, Geometry& out) const override;

protected:
    Bounds MeasureBounds() const override;

private:
    MeshPtr m_Mesh;
};

} // namespace foil
