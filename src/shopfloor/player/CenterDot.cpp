/*
 * Dresses the crosshair from the settings at the start, and while enabled again when the game data
 * has loaded or a setting changes.
 */
#include "shopfloor/player/CenterDot.h"

#include "framework/events/CEventManager.h"
#include "framework/flow/CGameManager.h"

namespace foil
{

namespace
{

constexpr float kSmallestScale = 0.05f;

} // namespace

void CenterDot::SetVisibility(bool isVisible)
{
    if (const Ref<CenterDot> dot = Existing())
        dot->m_DotImage->SetEnabled(isVisible);
}

void CenterDot::EvaluateDot()
{
    const CGameManager& settings = *CGameManager::Instance();
    const std::vector<TexturePtr>& sprites = settings.m_CenterDotHasOutline ? m_OutlineSpriteList : m_SpriteList;
    // One index serves both lists, so a shape needs the same place in each; at() throws past the
    // end.
    m_DotImage->SetTexture(sprites.at(settings.m_CenterDotSpriteTypeIndex));
    m_DotImage->SetColor(m_ColorList.at(settings.m_CenterDotColorIndex));
    // A slider at 0 still leaves a scale of 0.05.
    m_DotImage->GetObject().SetLocalScale(Vec3(Clamp(settings.m_CenterDotSizeSlider, kSmallestScale, 1)));
}

void CenterDot::OnEnable()
{
    CEventManager::AddListener<CEventPlayer_GameDataFinishLoaded>(*this, &CenterDot::EvaluateDot);
    CEventManager::AddListener<CEventPlayer_OnSettingUpdated>(*this, &CenterDot::EvaluateDot);
}

void CenterDot::OnDisable()
{
    CEventManager::RemoveListeners(*this);
}

} // namespace foil
