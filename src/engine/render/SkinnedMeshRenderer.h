#pragma once

#include "engine/render/MeshRenderer.h"

namespace foil
{

// Shows a mesh bent by bones and blend shapes. All figures with like materials are one draw, whatever their tints.
// Keep it on an object that moves with the figure: that is where it is looked for.
class SkinnedMeshRenderer : public MeshRenderer
{
public:
    using MeshRenderer::MeshRenderer;

    // How far a pose may take a vertex from where it rests, in metres: its bounds are the mesh's grown by this.
    static constexpr float kPoseReach = 0.6f;

    // The objects that the mesh's bones follow, in its order. Vertices of an empty entry stay with this object.
    RefList<Object> m_Bones;
    Ref<Object> m_RootBone;

    // Fills both by name from `rootBone` and its descendants. Names that are not there leave empty entries.
    void BindTo(Object& rootBone);

    // Blend shapes are numbered as in the mesh's blendShapes. Weights run from 0 to 100.
    int FindBlendShape(std::string_view name) const; // -1 if there is none
    float BlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight); // does nothing for -1

    bool IsDeformed() const override { return true; }
    void WriteGeometry(const MeshPart* part, const Viewpoint& viewpoint, Geometry& out) const override;

private:
    Bounds MeasureBounds() const override;
    std::vector<Mat4> BoneMatrices() const;

    std::vector<float> m_ShapeWeights;
};

} // namespace foil
