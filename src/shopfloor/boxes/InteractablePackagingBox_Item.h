#pragma once

#include "shopfloor/boxes/InteractablePackagingBox.h"

namespace foil
{

enum class ENotEnoughResourceText;
struct PackageBoxItemaveData;

// A delivery box with goods of one kind. Held open, it hands them to a shelf or takes them back; a rack takes it whole.
class InteractablePackagingBox_Item : public InteractablePackagingBox
{
public:
    void FillBoxWithItem(EItemType itemType, int amount); // once, with as many as fit
    EItemType GetItemType() const { return m_ItemType; }  // it stays when the box is emptied
    void SetItemType(EItemType itemType) { m_ItemType = itemType; }

    // Does nothing while the flaps are moving, and the box counts as open only after that.
    void SetOpenCloseBox(bool isOpen, bool isPlayer);
    void OnPressOpenBox() override { SetOpenCloseBox(!m_IsBoxOpened, true); }
    bool IsBoxOpened() const override { return m_IsBoxOpened && !m_Toggle.IsRunning(); }
    void UpdateOpenCloseToolTip() const;

    // Hands one item to a compartment, or the whole box to a bay.
    void DispenseItem(bool isPlayer, Ref<ShelfCompartment> target);
    void RemoveItemFromShelf(bool isPlayer, Ref<ShelfCompartment> target);
    void OnHoldStateLeftMousePress(bool isPlayer, Ref<ShelfCompartment> target) override
    {
        DispenseItem(isPlayer, target);
    }
    void OnHoldStateRightMousePress(bool isPlayer, Ref<ShelfCompartment> target) override
    {
        RemoveItemFromShelf(isPlayer, target);
    }

    // A stored box leaves its bay by being picked up.
    void StartHoldBox(bool isPlayer, Object& holdItemPos) override;
    bool IsStored() const { return static_cast<bool>(m_BoxStoredCompartment); }
    Ref<ShelfCompartment> GetBoxStoredCompartment() const { return m_BoxStoredCompartment; }

    void SaveData(PackageBoxItemaveData& record) const;
    void OnDestroyed() override;

    bool m_IsBigBox = false;
    Ref<Object> m_Arrow; // points the box out on the guided first day

private:
    using Refusal = std::optional<ENotEnoughResourceText>;

    void OnCreate() override;
    void OnFinishLerp() override;
    Sequence DelayEndToggle();
    Refusal StoreIn(bool isPlayer, ShelfCompartment& bay);
    Refusal HandOutTo(bool isPlayer, ShelfCompartment& target);
    Refusal TakeBackFrom(ShelfCompartment& target);
    void LeaveBay();
    void RefreshTagVisibility() const;

    EItemType m_ItemType = EItemType::None;
    bool m_IsBoxOpened = false;
    SequenceHandle m_Toggle;
    Ref<ShelfCompartment> m_BoxStoredCompartment;
};

} // namespace foil
