/*
 * Controls one card shown in the 3D world: its back, brightness, count label and its flight to a
 * target. On start it registers with the spawner and takes its brightness from the light manager,
 * or full brightness if there is none. SmoothLerpToTransform sets up a flight and asks for frames;
 * StepFollow then moves the card a share of the remaining way each frame. The card keeps following
 * its target until DisableCard stops the frames and hands it back to the spawner.
 */
#include "cards/world/Card3dUIGroup.h"

#include "cards/ui/CardUI.h"
#include "cards/world/Card3dUISpawner.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "framework/tables/DataTables.h"
#include "shopfloor/daylight/LightManager.h"

namespace foil
{

namespace
{

constexpr float kLiftEnds = 0.2f; // of the hop timer: until then the card rises slowly
constexpr float kLiftRate = 2;
constexpr float kGlideRate = 10;
// The hop timer's full run: the height climbs until 1 and is back to zero at 2.
constexpr float kHopEnds = 2;

// One material for each expansion's reverse, shared by every card.
struct CardBacks
{
    std::map<ECardExpansionType, MaterialPtr> byExpansion;
};

} // namespace

void Card3dUIGroup::ShowBackOf(ECardExpansionType expansion)
{
    const Ref<MeshRenderer> stock = m_CardBackMesh->Get<MeshRenderer>();
    if (!stock || expansion <= ECardExpansionType::None || expansion >= ECardExpansionType::MAX)
        return;
    const std::string picture = DataTables::Get().m_MonsterData_SO.GetCardBackSprite(expansion);
    if (picture.empty())
        return;
    // A reference into the shared map, so a material made here is stored for the next card with
    // the same expansion, and the picture is loaded only once for it.
    MaterialPtr& back = PerRun<CardBacks>().byExpansion[expansion];
    if (!back)
        back = Material::Lit(kWhite, Texture::Load(picture));
    stock->SetMaterials({back});
}

void Card3dUIGroup::OnCreate()
{
    m_NewCardIndicator->SetActive(false);
    SetWantsFrames(false);
}

void Card3dUIGroup::OnStart()
{
    Card3dUISpawner::AddCardToManager(*this);
    FollowLight();
}

bool Card3dUIGroup::IsUnderViewingLight() const
{
    return ViewingLight::Holds(GetObject());
}

void Card3dUIGroup::SetWorldBrightness(float brightness)
{
    // A card under the viewing light ignores the brightness passed in and stays at full.
    m_CardUI->SetBrightness(IsUnderViewingLight() ? 1 : brightness);
}

void Card3dUIGroup::FollowLight()
{
    const Ref<LightManager> light = LightManager::Existing();
    SetWorldBrightness(light ? light->GetBrightness() : 1);
}

void Card3dUIGroup::SetVisibility(bool isVisible)
{
    GetObject().SetActive(isVisible);
}

void Card3dUIGroup::SetCardCountText(int count)
{
    m_CardCountText->SetText(fmt::format("X {}", count));
}

void Card3dUIGroup::SetCardCountTextVisibility(bool isVisible)
{
    m_CardCountGrp->SetActive(isVisible);
}

void Card3dUIGroup::DisableCard()
{
    // The follow is stopped before the card goes back to the spawner, so it does not return still
    // chasing its old target.
    m_IsActive = false;
    m_IsSmoothLerpingToPos = false;
    SetWantsFrames(false);
    Card3dUISpawner::DisableCard(*this);
}

void Card3dUIGroup::SetLocalScale(Vec3 localScale)
{
    m_ScaleGrp->SetLocalScale(localScale);
}

void Card3dUIGroup::SmoothLerpToTransform(Ref<Object> targetTransform, Ref<Object> targetParent, bool ignoreUpForce)
{
    m_Timer = 0;
    m_UpTimer = ignoreUpForce ? kHopEnds : 0; // so that not even the first frame rises
    m_Accelration = 0;
    GetObject().SetParent(targetParent);
    // Worked out again once the card has its new parent, since the brightness set before may not
    // suit the new place.
    FollowLight();
    m_StartPos = GetObject().Position();
    m_StartRot = GetObject().Rotation();
    m_StartScale = GetObject().LocalScale();
    m_TargetTransform = targetTransform;
    m_IsIgnoreUpForce = ignoreUpForce;
    m_IsSmoothLerpingToPos = true;
    SetWantsFrames(true);
}

void Card3dUIGroup::OnFrame()
{
    // The target is tested each frame, so without one the card simply stays where it is.
    if (m_IsSmoothLerpingToPos && m_TargetTransform)
        StepFollow();
}

// The card rises slowly for a moment, then glides fast to the target, the hop easing off on the way.
void Card3dUIGroup::StepFollow()
{
    Object& self = GetObject();
    const Object& target = *m_TargetTransform;
    const float delta = Time::Delta();
    m_UpTimer += delta * m_UpLerpSpeed * 0.75f;
    // Rises and falls in a triangle: timer values of 0.5, 1 and 1.5 give half, full and half of
    // m_UpLerpHeight, and from 2 on the clamp holds it at zero.
    const Vec3 hop = kUp * (m_UpLerpHeight * PingPong(Clamp(m_UpTimer, 0, kHopEnds), 1));
    const bool isLifting = m_UpTimer <= kLiftEnds;
    if (isLifting)
        m_Timer += delta * m_LerpSpeed * 0.1f;
    else
    {
        m_Timer += delta * m_LerpSpeed * (m_Accelration + 1);
        m_Accelration += delta;
    }
    const float rate = isLifting ? kLiftRate : kGlideRate;
    // At the glide rate of 10, a frame of 0.02 covers a fifth of what is left, so the card slows
    // as it nears the target. A long frame of 0.2 would give 2, which is clamped to 1 so that the
    // card lands on its goal and does not pass it.
    const float share = Clamp01(rate * delta);
    const Vec3 glided = Lerp(self.Position(), target.Position() + hop, share);
    // While lifting, the hop is added to the card's own position as well as to its goal, so the
    // rise builds up from frame to frame.
    self.SetPose(isLifting ? glided + hop : glided, Lerp(self.Rotation(), target.Rotation(), rate * delta));
    self.SetLocalScale(Lerp(self.LocalScale(), target.LocalScale(), share));
    // Undoes this frame's advance and holds the timer at its end, where the hop is zero and the
    // fast glide applies from the first frame.
    if (m_IsIgnoreUpForce)
        m_UpTimer = kHopEnds;
}

} // namespace foil
