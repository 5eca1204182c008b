/*
 * Manages a shelf of card compartments from registration with ShelfManager to removal. OnInit
 * builds the compartment list from the template's groups, and the other methods work through that
 * list. A compartment's position in it is also its identity in save data, so the order must stay
 * stable between saving and loading. Moving, boxing and placing the shelf switch the visibility of
 * its cards, and loading rebuilds each saved card from a spawned 3D card and a card face.
 */
#include "cards/shelves/CardShelf.h"

#include "cards/shelves/CardShelfSaveData.h"
#include "cards/shelves/InteractableCardCompartment.h"
#include "cards/shelves/InteractableCardPriceTag.h"
#include "cards/ui/CardUI.h"
#include "cards/world/Card3dUIGroup.h"
#include "cards/world/Card3dUISpawner.h"
#include "cards/world/InteractableCard3d.h"
#include "engine/core/Random.h"
#include "shopfloor/objects/RefLists.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/tags/PriceTagUISpawner.h"
#include "ui/tutorial/TutorialManager.h"

namespace foil
{

void CardShelf::OnCreate()
{
    ShelfManager::Instance()->InitCardShelf(*this);
}

// Compartments are listed group by group, in child order, and children without the component are
// skipped. Reordering groups or children in the template would move saved cards to other
// compartments.
void CardShelf::OnInit()
{
    for (const Ref<Object>& group : m_CardShelfCompartmentGrpList)
        for (int i = 0; i < group->ChildCount(); ++i)
            if (const Ref<InteractableCardCompartment> slot = group->Child(i).Get<InteractableCardCompartment>())
                m_CardCompartmentList.push_back(slot);

    // Must exist before the loop below, which spawns each price tag's UI into this group.
    m_Shelf_WorldUIGrp = PriceTagUISpawner::SpawnShelfWorldUIGrp(GetObject());
    for (const Ref<InteractableCardCompartment>& slot : m_CardCompartmentList)
    {
        slot->m_ItemNotForSale = m_ItemNotForSale;
        slot->InitCardShelf(*this);
        // Compartments of a shelf that is not for sale are still initialised, but get no price tag
        // UI.
        if (m_ItemNotForSale)
            continue;
        for (const Ref<InteractableCardPriceTag>& tag : slot->m_InteractablePriceTagList)
        {
            tag->SetPriceTagUI(
                PriceTagUISpawner::SpawnPriceTagWorldUIGrp(PriceTagStyle::Card, *m_Shelf_WorldUIGrp, tag->GetObject()));
            tag->SetVisibility(false);
        }
    }
}

void CardShelf::OnDestroyed()
{
    ShelfManager::Instance()->RemoveCardShelf(*this);
    // The references are tested because a compartment may already be gone when the shelf is
    // destroyed.
    for (const Ref<InteractableCardCompartment>& slot : m_CardCompartmentList)
        if (slot)
            slot->DisableAllCard();
    InteractableObject::OnDestroyed();
}

Ref<InteractableCardCompartment> CardShelf::GetCustomerTargetCardCompartment() const
{
    // Compartments with cards come first: if two of six hold one, the choice is between those two.
    // If all six are empty, it is among all six, so a customer can still be sent to an empty
    // shelf.
    const RefList<InteractableCardCompartment> holding = Where(
        m_CardCompartmentList, [](const InteractableCardCompartment& slot) { return !slot.m_StoredCardList.empty(); });
    return PickOrNone(holding.empty() ? m_CardCompartmentList : holding);
}

bool CardShelf::HasCardOnShelf() const
{
    return std::ranges::any_of(m_CardCompartmentList, [](const Ref<InteractableCardCompartment>& slot) {
        return !slot->m_StoredCardList.empty();
    });
}

// An index out of range gives an empty reference, which callers must test.
Ref<InteractableCardCompartment> CardShelf::GetCardCompartment(int index) const
{
    return IsIndexOf(m_CardCompartmentList, index) ? m_CardCompartmentList[index] : Ref<InteractableCardCompartment>();
}

void CardShelf::SetCardVisibility(bool isVisible) const
{
    for (const Ref<InteractableCardCompartment>& slot : m_CardCompartmentList)
        slot->SetCardVisibility(isVisible);
}

void CardShelf::OnStartMoveObject()
{
    SetCardVisibility(true);
}

void CardShelf::BoxUpObject(bool holdBox)
{
    m_IsBeingBoxedUp = true;
    // The flag covers just this base call, so an OnPlacedMovedObject made within it is not counted
    // as a placement. That method also shows the cards, which is why hiding them comes last.
    InteractableObject::BoxUpObject(holdBox);
    m_IsBeingBoxedUp = false;
    SetCardVisibility(false);
}

// Only a shelf set down where it stands counts as placed, not one that goes into its box.
void CardShelf::OnPlacedMovedObject()
{
    // Read before the base call, so it reflects the state on entry even if that call ends the
    // move.
    const bool isPlaced = m_IsMovingObject && !m_IsBeingBoxedUp;
    InteractableObject::OnPlacedMovedObject();
    SetCardVisibility(true);
    if (isPlaced && m_ObjectType == EObjectType::CardShelf)
        TutorialManager::AddTaskValue(ETutorialTaskCondition::BuyCardShelf, 1);
}

// Appends one entry for each compartment, so the record's list must start empty for entries and
// compartment indices to match.
void CardShelf::SaveData(CardShelfSaveData& record) const
{
    for (const Ref<InteractableCardCompartment>& slot : m_CardCompartmentList)
        record.cardDataList.push_back(slot->GetCardData());
}

void CardShelf::LoadContents(const CardShelfSaveData& record)
{
    LoadCardCompartment(record.cardDataList);
}

void CardShelf::LoadCardCompartment(const std::vector<std::optional<CardData>>& cardDataList)
{
    // With eight saved entries and six compartments, the last two entries are ignored; with four
    // entries, the last two compartments are left as they are.
    const int count = std::min(Count(m_CardCompartmentList), Count(cardDataList));
    for (int i = 0; i < count; ++i)
    {
        const std::optional<CardData>& cardData = cardDataList[i];
        // Compartments that already hold a card are skipped, so loading never puts a second card
        // on top.
        if (!cardData || cardData->monsterType == EMonsterType::None ||
            !m_CardCompartmentList[i]->m_StoredCardList.empty())
            continue;
        // Fetched before the card is spawned, so running out of faces leaves no card without one.
        // It ends the whole load, not just this compartment.
        const Ref<Card3dUIGroup> face = Card3dUISpawner::GetCardUI();
        if (!face)
            return;
        Ref<InteractableCard3d> card = InteractableCard3d::Spawn();
        // Culling is ignored only while the face is set up and placed; it is switched back on once
        // the card is on the shelf.
        face->m_IgnoreCulling = true;
        face->m_CardUI->SetFoilCullListVisibility(false);
        face->m_CardUI->ResetFarDistanceCull(); // a face from the pool may still be in its far look
        face->m_CardUI->SetCardUI(*cardData);
        face->SetCardCountTextVisibility(false);
        Object& cardObject = card->GetObject();
        const Object& place = *m_CardCompartmentList[i]->m_PutCardLocation;
        cardObject.SetPose(place.Position(), place.Rotation());
        face->GetObject().SetPose(cardObject.Position(), cardObject.Rotation());
        card->SetCardUIFollow(face);
        card->SetEnableCollision(false);
        m_CardCompartmentList[i]->SetCardOnShelf(*card);
        face->m_IgnoreCulling = false;
    }
}

} // namespace foil
