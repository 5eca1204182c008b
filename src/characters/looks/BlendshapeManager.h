#pragma once

#include "engine/render/SkinnedMeshRenderer.h"

namespace foil::CC
{

// Sets the blend shapes of the skinned mesh on its object by name.
class BlendshapeManager : public Component
{
public:
    void parseBlendshapes();
    // `value` runs from 0 to 1. A name that the mesh does not have changes nothing.
    void setBlendshape(std::string_view name, float value) const;

    std::vector<std::string> blendshapeNames;
    Ref<SkinnedMeshRenderer> mesh;
};

// Makes a piece of clothing or hair that has a skeleton of its own follow the body's, bone by bone, after the body's
// animation has run.
class CopyPose : public Component
{
public:
    Ref<Object> sourceRoot;
    Ref<Object> targetRoot;
    RefList<Object> sourceBones;
    RefList<Object> targetBones;

private:
    void OnStart() override;
    void OnLateFrame() override;
};

} // namespace foil::CC
