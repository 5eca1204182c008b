#pragma once

#include "cards/data/CardData.h"
#include "engine/scene/Component.h"

#include <optional>

namespace foil
{

class CardShelf;
class InteractableCard3d;
class InteractableCardPriceTag;

// One slot of a card shelf, which shows one card lying at its put pose. The player puts the first card of the hand on
// it with the primary action and takes it back with the secondary one; a customer takes it into its bag. Its tags
// show the player's price of the card, and nothing while the slot is empty.
class InteractableCardCompartment : public Component
{
public:
    // Set by the shelf as it sets itself up. A slot not for sale hides its tags for good.
    void InitCardShelf(CardShelf& cardShelf);
    Ref<CardShelf> GetCardShelf() const { return m_CardShelf; }

    // The player's two clicks.
    void OnMouseButtonUp();
    void OnRightMouseButtonUp();

    // The card comes to the slot, or leaves it; with a target it flies there, under that parent.
    void SetCardOnShelf(InteractableCard3d& card);
    void RemoveCardFromShelf(Ref<Object> targetpos = {}, Ref<Object> targetParent = {});
    Ref<InteractableCard3d> GetCard() const;
    std::optional<CardData> GetCardData() const;             // of the card shown
    float GetCurrentPrice() const { return m_CurrentPrice; } // as it was when the card was put down

    // Tags, which a slot not for sale leaves alone.
    void SetPriceTagCardData(const std::optional<CardData>& cardData) const;
    void SetPriceTagItemPriceText(const CardData& cardData) const;
    void SetPriceTagVisibility(bool isVisible) const;
    void RefreshPriceTagItemPriceText() const;

    void SetCardVisibility(bool isVisible) const; // of the face
    void DisableAllCard();                        // the card is destroyed with its face

    bool m_ItemNotForSale = false;
    Ref<Object> m_CustomerStandLoc;
    Required<Object> m_StoredItemListGrp{*this, "m_StoredItemListGrp"};
    Required<Object> m_PutCardLocation{*this, "m_PutCardLocation"};
    RefList<InteractableCardPriceTag> m_InteractablePriceTagList;
    RefList<InteractableCard3d> m_StoredCardList; // none or one

private:
    Ref<CardShelf> m_CardShelf;
    float m_CurrentPrice = 0;
};

} // namespace foil
