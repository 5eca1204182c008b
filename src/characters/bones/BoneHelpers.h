#pragma once

#include "characters/looks/CharacterRecords.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

// Components on a body's bones that change its proportions and stance every frame, on top of the animated pose.
namespace foil::CC
{

// Lifts a bone, or turns a foot, by the offsets of the shoes worn.
class TransformBone : public Component
{
public:
    enum class axis
    {
        X,
        Y,
        Z,
    };
    enum class mode
    {
        Height,
        FootRotation,
        BallRotation,
    };

    void SetOffset(const FootOffset& footOffset);

    Vec3 offset{0};
    axis Axis = axis::Y;
    mode Mode = mode::Height;

private:
    void OnLateFrame() override;
};

// Scales the body by the look's height and width or, on a child bone, partly undoes that scale.
class ScaleCharacter : public Component
{
public:
    enum class mode
    {
        Scale,
        CounterScale,
    };

    void SetHeight(float x);
    void SetWidth(float x);

    Vec3 TargetScale{1};
    float Height = 1;
    float Width = 1;
    float CounterScaleLerp = 0.5f;
    mode Mode = mode::Scale;

private:
    void OnLateFrame() override;
};

// Sets the mipmap bias of some textures once, when it is made.
class MipBiasAdjust : public Component
{
public:
    std::vector<float> MipBias;
    std::vector<TexturePtr> Textures;

private:
    void OnCreate() override;
};

} // namespace foil::CC
