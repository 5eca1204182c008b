/*
 * Moves one card between the player's hand and a shelf slot, and keeps the slot's price tags in
 * step with it. The two clicks check the hand and the slot first, then change the slot through
 * SetCardOnShelf and RemoveCardFromShelf; SetCardOnShelf itself does not check that the slot is
 * free. Both pass the card's data, or its absence, on to the tags and show or hide them. For a
 * slot not for sale the tag methods return at once, so the same path serves both kinds of slot.
 */
#include "cards/shelves/InteractableCardCompartment.h"

#include "cards/shelves/CardShelf.h"
#include "cards/shelves/InteractableCardPriceTag.h"
#include "cards/ui/CardUI.h"
#include "cards/world/Card3dUIGroup.h"
#include "cards/world/InteractableCard3d.h"
#include "framework/state/CPlayerData.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "ui/hud/NotEnoughResourceTextPopup.h"
#include "ui/tutorial/TutorialManager.h"

namespace foil
{

void InteractableCardCompartment::InitCardShelf(CardShelf& cardShelf)
{
    m_CardShelf = cardShelf;
    // m_ItemNotForSale has to be set before this call: the tags are switched off here once, and
    // SetPriceTagVisibility returns early for such a slot, so it would not hide them later.
    if (!m_ItemNotForSale)
        return;
    for (const Ref<InteractableCardPriceTag>& tag : m_InteractablePriceTagList)
        tag->GetObject().SetActive(false);
}

void InteractableCardCompartment::OnMouseButtonUp()
{
    const Ref<InteractableCard3d> card = InteractionPlayerController::GetCurrentHoldCard();
    if (!card || card->IsDisplayedOnShelf())
        return;
    if (!m_StoredCardList.empty())
        return NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::GenericNoSlot);
    SetCardOnShelf(*card);
    InteractionPlayerController::RemoveCurrentCard();
    TutorialManager::AddTaskValue(ETutorialTaskCondition::PutCardOnShelf, 1);
}

void InteractableCardCompartment::OnRightMouseButtonUp()
{
    const Ref<InteractableCard3d> card = GetCard();
    if (!card || !card->IsDisplayedOnShelf())
        return;
    // Asked before the slot changes, so with a full hand the card, its tags and the task count
    // stay as they are.
    if (!InteractionPlayerController::HasEnoughSlotToHoldCard())
        return NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::HandFull);
    // Off the shelf first, so that the hand as saved never holds a card that the shelf holds too.
    RemoveCardFromShelf();
    InteractionPlayerController::AddHoldCard(*card);
    if (const Ref<InteractionPlayerController> player = InteractionPlayerController::Existing())
        player->EnterHoldCardMode();
    // Takes back the 1 that OnMouseButtonUp added, so that putting one card down and picking it up
    // again adds up to 0.
    TutorialManager::AddTaskValue(ETutorialTaskCondition::PutCardOnShelf, -1);
}

void InteractableCardCompartment::SetCardOnShelf(InteractableCard3d& card)
{
    card.SetIsDisplayedOnShelf(true);
    // A card without a face has no data to read: the tags then get none and the price becomes 0,
    // yet the card is still stored.
    const std::optional<CardData> cardData =
        card.GetCardUI() ? std::optional(card.GetCardUI()->m_CardUI->GetCardData()) : std::nullopt;
    SetPriceTagCardData(cardData);
    m_CurrentPrice = cardData ? CPlayerData::GetCardPrice(*cardData) : 0;
    if (cardData)
        SetPriceTagItemPriceText(*cardData);
    card.SetTargetRotation(kNoRotation);
    card.LerpToTransform(m_PutCardLocation.Get(), m_StoredItemListGrp.Get());
    m_StoredCardList.emplace_back(card);
    SetPriceTagVisibility(true);
}

void InteractableCardCompartment::RemoveCardFromShelf(Ref<Object> targetpos, Ref<Object> targetParent)
{
    const Ref<InteractableCard3d> card = GetCard();
    if (!card)
        return;
    card->SetIsDisplayedOnShelf(false);
    card->SetTargetRotation(kNoRotation);
    // Without a target the card leaves the slot but is not moved here; the caller does that, as
    // OnRightMouseButtonUp does by passing it to the hand.
    if (targetpos)
        card->LerpToTransform(targetpos, targetParent);
    m_StoredCardList.clear();
    SetPriceTagCardData(std::nullopt);
    SetPriceTagVisibility(false);
}

Ref<InteractableCard3d> InteractableCardCompartment::GetCard() const
{
    for (const Ref<InteractableCard3d>& card : m_StoredCardList)
        if (card)
            return card;
    return {};
}

std::optional<CardData> InteractableCardCompartment::GetCardData() const
{
    const Ref<InteractableCard3d> card = GetCard();
    if (!card || !card->GetCardUI())
        return std::nullopt;
    return card->GetCardUI()->m_CardUI->GetCardData();
}

void InteractableCardCompartment::SetPriceTagCardData(const std::optional<CardData>& cardData) const
{
    if (m_ItemNotForSale)
        return;
    for (const Ref<InteractableCardPriceTag>& tag : m_InteractablePriceTagList)
        tag->SetCardData(cardData);
}

void InteractableCardCompartment::SetPriceTagItemPriceText(const CardData& cardData) const
{
    if (m_ItemNotForSale)
        return;
    const float price = CPlayerData::GetCardPrice(cardData);
    for (const Ref<InteractableCardPriceTag>& tag : m_InteractablePriceTagList)
        tag->SetPriceText(price);
}

void InteractableCardCompartment::SetPriceTagVisibility(bool isVisible) const
{
    if (m_ItemNotForSale)
        return;
    for (const Ref<InteractableCardPriceTag>& tag : m_InteractablePriceTagList)
        tag->SetVisibility(isVisible);
}

void InteractableCardCompartment::RefreshPriceTagItemPriceText() const
{
    if (m_ItemNotForSale)
        return;
    for (const Ref<InteractableCardPriceTag>& tag : m_InteractablePriceTagList)
        tag->RefreshPriceText();
}

void InteractableCardCompartment::SetCardVisibility(bool isVisible) const
{
    if (const Ref<InteractableCard3d> card = GetCard(); card && card->GetCardUI())
        card->GetCardUI()->GetObject().SetActive(isVisible);
}

void InteractableCardCompartment::DisableAllCard()
{
    // The list is emptied before the card is destroyed, so code that looks at the slot during
    // OnDestroyed finds it empty and cannot disturb this loop.
    for (const Ref<InteractableCard3d>& card : std::exchange(m_StoredCardList, {}))
        if (card)
            card->OnDestroyed();
}

} // namespace foil
