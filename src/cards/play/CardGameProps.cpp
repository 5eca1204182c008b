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
    const MaterialPtr back = Random::Pick(m_PlayCardMatList);
    const MaterialPtr front = Random::Pick(m_PlayCardMatList);
    for (const Ref<MeshRenderer>& card : m_MeshRendererList)
        card->SetMaterial(back);
    if (!m_MeshRendererList.empty())
        m_MeshRendererList.front()->SetMaterial(front);
}

void SetRandomCard::EvaluateCard()
{
    const std::vector<EMonsterType>& shown = InventoryBase::GetShownMonsterList(ECardExpansionType::Brinzolt);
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

} // namespace foil
