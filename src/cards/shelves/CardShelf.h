#pragma once

#include "cards/data/CardData.h"
#include "shopfloor/objects/InteractableObject.h"

#include <optional>

namespace foil
{

class InteractableCardCompartment;
struct CardShelfSaveData;

// Furniture on which single cards are shown for sale, one to a slot. Every child of every slot group is a slot, and
// that order is the order of the save. A shelf not for sale only decorates: it has no labels, and customers pass it by.
class CardShelf : public InteractableObject
{
public:
    bool m_ItemNotForSale = false;
    RefList<Object> m_CardShelfCompartmentGrpList; // design-time

    // The slot a shopping customer walks to: one holding a card, or any when none does.
    Ref<InteractableCardCompartment> GetCustomerTargetCardCompartment() const;
    bool HasCardOnShelf() const;
    Ref<InteractableCardCompartment> GetCardCompartment(int index) const;
    const RefList<InteractableCardCompartment>& GetCardCompartmentList() const { return m_CardCompartmentList; }

    // The shelf's place in the registry's list, renumbered as shelves come and go.
    void SetIndex(int index) { m_Index = index; }
    int GetIndex() const { return m_Index; }

    // Puts a new card on each slot whose saved entry holds one, as far as both lists go.
    void LoadCardCompartment(const std::vector<std::optional<CardData>>& cardDataList);
    void LoadContents(const CardShelfSaveData& record);
    void SaveData(CardShelfSaveData& record) const;

    void BoxUpObject(bool holdBox) override; // the cards stay in their slots, hidden
    void OnDestroyed() override;             // and with it, its cards

protected:
    void OnStartMoveObject() override;
    void OnPlacedMovedObject() override;

private:
    void OnCreate() override;
    void OnInit() override;
    void SetCardVisibility(bool isVisible) const;

    RefList<InteractableCardCompartment> m_CardCompartmentList;
    int m_Index = 0;
    bool m_IsBeingBoxedUp = false;
};

} // namespace foil
