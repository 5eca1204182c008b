/*
 * Picks random looks for card props and lends out PlayCard props from a fixed pool. Whether a
 * prop's object is active is the only record of its being in use: Init and EndPlay hide it, and
 * FindPlayCard shows it.
 */
#include "cards/play/CardGameProps.h"

#include "cards/data/CardData.h"
#include "cards/ui/CardUI.h"
#include "cards/world/Card3dUIGroup.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "framework/tables/InventoryBase.h"

namespace foil
{

void CardFanRandomizer::RandomizePlayCard()
{
    for (const Ref<Object>& fan : m_CardFanGrpList)
        fan->SetActive(false);
    if (!m_CardFanGrpList.empty())
        Random::Pick(m_CardFanGrpList)->SetActive(true);
    if (m_PlayCardMatList.empty())
        return;
    // Two separate draws, so front and back can come out the same.
    const MaterialPtr back = Random::Pick(m_PlayCardMatList);
    const MaterialPtr front = Random::Pick(m_PlayCardMatList);
    for (const Ref<MeshRenderer>& card : m_MeshRendererList)
        card->SetMaterial(back);
    // Has to follow the loop, which gave the first card the back as well.
    if (!m_MeshRendererList.empty())
        m_MeshRendererList.front()->SetMaterial(front);
}

void SetRandomCard::EvaluateCard()
{
    const std::vector<EMonsterType>& shown = InventoryBase::GetShownMonsterList(ECardExpansionType::Brinzolt);
    // With no creatures to draw from, the cards keep what they show.
    if (shown.empty())
        return;
    for (const Ref<Card3dUIGroup>& card : m_CardList)
    {
        CardData data;
        data.monsterType = Random::Pick(shown);
        data.borderType = ECardBorderType::Base;
        data.expansionType = ECardExpansionType::Brinzolt;
        data.isNew = false;
        card->m_CardUI->SetCardUI(data);
    }
}

void SetRandomCard::OnFrame()
{
    if (Input::WentDown(Key::B))
        EvaluateCard();
}

void PlayCard::Init()
{
    GetObject().SetActive(false);
}

void PlayCard::ParentCardGrpToObj(Object& inputTransform)
{
    if (!m_CardGrp)
        return;
    m_CardGrp->MatchPose(inputTransform);
    m_CardGrp->SetParent(inputTransform);
}

void PlayCard::SetDeckToPosition(const Object& inputTransform)
{
    if (m_Deck)
        m_Deck->MatchPose(inputTransform);
}

void PlayCard::EndPlay()
{
    // Hiding the prop is what returns it to the pool.
    GetObject().SetActive(false);
    if (m_CardGrp && m_ParentRoot)
        m_CardGrp->SetParent(*m_ParentRoot);
}

void PlayCardPool::OnCreate()
{
    // A second pool stops here and leaves its props untouched.
    if (!KeepFirstInstance())
        return;
    for (const Ref<PlayCard>& prop : m_PlayCardPoolList)
        if (prop)
            prop->Init();
}

Ref<PlayCard> PlayCardPool::FindPlayCard()
{
    const Ref<PlayCardPool> pool = Existing();
    if (!pool)
        return {};
    for (const Ref<PlayCard>& prop : pool->m_PlayCardPoolList)
        if (prop && !prop->GetObject().IsActive())
        {
            // Activated before it is handed out, so the next call cannot give the same prop to
            // someone else.
            prop->GetObject().SetActive(true);
            return prop;
        }
    return {};
}

} // namespace foil
