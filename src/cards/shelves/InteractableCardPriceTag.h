#pragma once

#include "shopfloor/objects/InteractableObject.h"
#include "shopfloor/tags/UI_PriceTag.h"

namespace foil
{

// The label of a card slot. Clicking it sets the price of the card on show; its label follows that price by itself.
class InteractableCardPriceTag : public InteractableObject
{
public:
    void SetVisibility(bool isVisible) const; // of both the tag and its label
    void SetCardData(const std::optional<CardData>& cardData) const;
    void SetPriceText(float price) const;
    void RefreshPriceText() const;
    void SetPriceTagUI(Ref<UI_PriceTag> priceTagUI) { m_PriceTagUI = priceTagUI; }
    Ref<UI_PriceTag> GetPriceTagUI() const { return m_PriceTagUI; }
    void SetPriceTagScale(float scale) const;

    void OnMouseButtonUp() override;

private:
    Ref<UI_PriceTag> m_PriceTagUI;
};

} // namespace foil
