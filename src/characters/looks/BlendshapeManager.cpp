/*
 * Drives the blend shape weights of one skinned mesh by name, and makes one skeleton repeat the
 * pose of another whose bones have the same names. parseBlendshapes has to run before
 * setBlendshape, which does nothing until a mesh is known. CopyPose pairs the bones once, on
 * start, and afterwards only copies local transforms between the pairs.
 */
#include "characters/looks/BlendshapeManager.h"

namespace foil::CC
{

namespace
{

// A value of 0.35 reaches the renderer as a weight of 35.
constexpr float kWeightPerValue = 100;

// The object itself first, then its children depth first.
void Walk(Object& object, const std::function<void(Object&)>& visit)
{
    visit(object);
    for (int i = 0; i < object.ChildCount(); ++i)
        if (object.Child(i).IsActive())
            Walk(object.Child(i), visit);
}

Ref<Object> FindActiveByName(Object& root, std::string_view name)
{
    Ref<Object> found;
    Walk(root, [&](Object& object) {
        if (!found && object.Name() == name)
            found = object;
    });
    return found;
}

} // namespace

void BlendshapeManager::parseBlendshapes()
{
    mesh = GetObject().Get<SkinnedMeshRenderer>();
    if (mesh && mesh->GetMesh())
        for (const std::string& name : mesh->GetMesh()->blendShapes)
            blendshapeNames.push_back(name);
}

void BlendshapeManager::setBlendshape(std::string_view name, float value) const
{
    if (!mesh)
        return;
    // The position in the list serves as the mesh's shape index, so the list must keep the mesh's
    // own order.
    const auto found = std::ranges::find(blendshapeNames, name);
    if (found != blendshapeNames.end())
        mesh->SetBlendShapeWeight(static_cast<int>(found - blendshapeNames.begin()), value * kWeightPerValue);
}

void CopyPose::OnStart()
{
    Object& part = GetObject();
    const Ref<Object> body = part.Parent();
    const Ref<SkinnedMeshRenderer> bodyMesh = body ? body->GetInChildren<SkinnedMeshRenderer>() : nullptr;
    const Ref<SkinnedMeshRenderer> ownMesh = part.GetInChildren<SkinnedMeshRenderer>();
    if (!bodyMesh || !bodyMesh->m_RootBone || !ownMesh || !ownMesh->m_RootBone)
        return;
    sourceRoot = bodyMesh->m_RootBone;
    // The top of the part's own skeleton: the last ancestor of its root bone below the part.
    Ref<Object> top = ownMesh->m_RootBone;
    // With part > Armature > Hips and Hips as root bone, this stops at Armature.
    while (top->Parent() && top->Parent() != &part)
        top = top->Parent();
    targetRoot = top;

    // Both lists grow together, so one index names a pair; a source bone without a namesake enters
    // neither.
    Walk(*sourceRoot, [this](Object& source) {
        if (const Ref<Object> target = FindActiveByName(*targetRoot, source.Name()))
        {
            sourceBones.emplace_back(source);
            targetBones.push_back(target);
        }
    });
}

void CopyPose::OnLateFrame()
{
    for (int i = 0; i < Count(sourceBones); ++i)
        if (sourceBones[i] && targetBones[i])
        {
            targetBones[i]->SetLocalPosition(sourceBones[i]->LocalPosition());
            targetBones[i]->SetLocalRotation(sourceBones[i]->LocalRotation());
            targetBones[i]->SetLocalScale(sourceBones[i]->LocalScale());
        }
}

} // namespace foil::CC
