/*
 * Passes what a card slot tells its tag on to the label, and turns a click on the tag into opening
 * the price dialog for the card that the label holds. The label is optional: without one, only
 * SetVisibility still has an effect, on the tag's own object.
 */
#include "cards/shelves/InteractableCardPriceTag.h"

#include "economy/prices/SetItemPriceScreen.h"

namespace foil
{

void InteractableCardPriceTag::SetVisibility(bool isVisible) const
{
    GetObject().SetActive(isVisible);
    if (m_PriceTagUI)
        m_PriceTagUI->GetObject().SetActive(isVisible);
}

void InteractableCardPriceTag::SetCardData(const std::optional<CardData>& cardData) const
{
    if (m_PriceTagUI)
        m_PriceTagUI->m_CardData = cardData;
}

void InteractableCardPriceTag::SetPriceText(float price) const
{
    if (m_PriceTagUI)
        m_PriceTagUI->SetPriceText(price);
}

void InteractableCardPriceTag::RefreshPriceText() const
{
    if (m_PriceTagUI)
        m_PriceTagUI->RefreshPriceText();
}

void InteractableCardPriceTag::SetPriceTagScale(float scale) const
{
    if (m_PriceTagUI)
        m_PriceTagUI->GetObject().SetLocalScale(Vec3(scale));
}

void InteractableCardPriceTag::OnMouseButtonUp()
{
    const Ref<SetItemPriceScreen> dialog = SetItemPriceScreen::Existing();
    // The label of an empty slot holds no card, so a click on it opens nothing.
    if (dialog && m_PriceTagUI && m_PriceTagUI->m_CardData)
        dialog->OpenSetCardPriceScreen(*m_PriceTagUI->m_CardData);
}

} // namespace foil
