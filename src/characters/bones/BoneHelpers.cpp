#include "characters/bones/BoneHelpers.h"

namespace foil::CC
{

namespace
{

constexpr float kHundredths = 100;

} // namespace

void TransformBone::SetOffset(const FootOffset& footOffset)
{
    const int index = static_cast<int>(Axis);
    if (index < 0 || index > 2)
        return;
    const float value = Mode == mode::Height         ? footOffset.HeightOffset
                        : Mode == mode::FootRotation ? footOffset.FootRotation
                                                     : footOffset.BallRotation;
    offset = Vec3(0);
    offset[index] = value;
}

// The animation has written the bone's pose anew this frame, so the offset never piles up.
void TransformBone::OnLateFrame()
{
    Object& bone = GetObject();
    if (Mode == mode::Height)
        bone.SetPosition(bone.Position() + offset / kHundredths);
    else
        bone.SetRotation(Euler(EulerAngles(bone.Rotation()) + offset));
}

void ScaleCharacter::SetHeight(float x)
{
    Height = x;
    TargetScale = {Width * x, Width * x, x};
}

void ScaleCharacter::SetWidth(float x)
{
    Width = x;
    TargetScale = {x * Height, x * Height, Height};
}

void ScaleCharacter::OnLateFrame()
{
    if (Mode == mode::Scale)
        return GetObject().SetLocalScale(TargetScale);
    // As the rig expects it: the first axis is divided by the target's third, and the third by its first.
    const float lerp = Clamp(CounterScaleLerp, 0.0f, 1.0f);
    const Vec3 target = TargetScale;
    const float k = target.z + (1 - target.z) * lerp;
    GetObject().SetLocalScale({k / target.z, k / target.y, k / target.x});
}

void MipBiasAdjust::OnCreate()
{
    for (size_t i = 0; i < Textures.size() && i < MipBias.size(); ++i)
        if (Textures[i])
            Textures[i]->SetMipBias(MipBias[i]);
}

} // namespace foil::CC
