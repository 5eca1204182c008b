#include "shopfloor/signs/FlipSign.h"

#include "framework/events/CEventManager.h"
#include "framework/sound/SoundManager.h"

namespace foil
{

namespace
{

constexpr float kWhipVolume = 0.4f;
constexpr float kWhipPitch = 1.2f;

} // namespace

// Once saved data has loaded, the face is set without an animation.
void FlipSign::OnEnable()
{
    CEventManager::AddListener<CEventPlayer_GameDataFinishLoaded>(*this, &FlipSign::EvaluateSignOpenCloseMesh);
}

void FlipSign::OnDisable()
{
    CEventManager::RemoveListeners(*this);
}

void FlipSign::Flip()
{
    // Stays set until DelaySwapMesh ends, 0.6 + 0.7 = 1.3 seconds later. Derived signs check it to
    // ignore clicks meanwhile.
    m_IsSwapping = true;
    m_Anim->Restart();
    RunToTheEnd(DelaySwapMesh());
    SoundManager::GenericPop();
}

Sequence FlipSign::DelaySwapMesh()
{
    co_await Seconds(kSwapTime);
    SoundManager::PlayAudio("SFX_WhipSoft", kWhipVolume, kWhipPitch);
    // Reads the state now rather than at the click, so the state must be changed before Flip is
    // called.
    EvaluateSignOpenCloseMesh();
    co_await Seconds(kSettleTime);
    m_IsSwapping = false;
}

void FlipSign::ShowOpenShopMesh(bool isShown) const
{
    m_OpenShopMesh->SetActive(isShown);
    m_CloseShopMesh->SetActive(!isShown);
}

} // namespace foil
