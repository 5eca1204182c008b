#pragma once

#include "cards/data/CardEnums.h"
#include "engine/scene/Scene.h"

namespace foil
{

class CardUI;
namespace ui
{
class Label;
}

// A card in the world: a face on a thin card, with a count label and a new-card mark. It can glide to a target pose
// with a little hop. Holders take one from Card3dUISpawner and give it back with DisableCard.
class Card3dUIGroup : public Component
{
public:
    Required<CardUI> m_CardUI{*this, "m_CardUI"};
    Required<Object> m_CardFrontMeshPos{*this, "m_CardFrontMeshPos"};
    Required<Object> m_CardBackMesh{*this, "m_CardBackMesh"};
    Required<Object> m_NewCardIndicator{*this, "m_NewCardIndicator"};
    Required<Object> m_ScaleGrp{*this, "m_ScaleGrp"};           // scaled and tilted; culling measures from it
    Required<Object> m_CardUIAnimGrp{*this, "m_CardUIAnimGrp"}; // what culling shows and hides
    Required<ui::Label> m_CardCountText{*this, "m_CardCountText"};
    Required<Object> m_CardCountGrp{*this, "m_CardCountGrp"}; // the count label on its backing, shown and hidden whole
    bool m_IgnoreCulling = false;

    float m_LerpSpeed = 3;
    float m_UpLerpSpeed = 5;
    float m_UpLerpHeight = 0.1f;

    void SetVisibility(bool isVisible);
    // A card in the world takes the world's brightness. One under a viewing light is held up to be looked at, and reads
    // as by day at any hour; its holder calls FollowLight whenever it puts the card elsewhere.
    void SetWorldBrightness(float brightness);
    void FollowLight();
    bool IsUnderViewingLight() const;
    void SetCardCountText(int count);
    void SetCardCountTextVisibility(bool isVisible);
    void ActivateCard() { m_IsActive = true; }
    bool IsActive() const { return m_IsActive; }
    void DisableCard(); // back to the pool
    void SetLocalScale(Vec3 localScale);
    // Prints the reverse of that expansion's cards on the card stock.
    void ShowBackOf(ECardExpansionType expansion);
    // Follows the target from now on, under `targetParent`; without `ignoreUpForce` it rises a little on the way.
    void SmoothLerpToTransform(Ref<Object> targetTransform, Ref<Object> targetParent, bool ignoreUpForce = false);
    bool IsFollowing() const { return m_IsSmoothLerpingToPos; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void StepFollow();

    bool m_IsActive = false;
    bool m_IsSmoothLerpingToPos = false;
    bool m_IsIgnoreUpForce = false;
    float m_Timer = 0;
    float m_UpTimer = 0;
    float m_Accelration = 0;
    Vec3 m_StartPos{0};
    Quat m_StartRot = kNoRotation;
    Vec3 m_StartScale{1};
    Ref<Object> m_TargetTransform;
};

} // namespace foil
