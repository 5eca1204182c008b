#pragma once

#include "framework/singletons/CSingleton.h"
#include "shopfloor/signs/LockedRoomBlocker.h"

namespace foil
{

// Makes the level match the rooms that have been bought: at once after a load, with an animation on a purchase.
class UnlockRoomManager : public CSingleton<UnlockRoomManager>
{
public:
    // Runs when the game's data has loaded.
    void Init();

    // Purchases. Paying is the caller's business. Once every room of a kind is open, they do nothing.
    void StartUnlockNextRoom();
    void StartUnlockNextWarehouseRoom();
    void SetUnlockWarehouseRoom(bool isUnlocked);

    // Shows the warehouse's sign once it is bought, and bars its doorway while the sign says so.
    void EvaluateWarehouseRoomOpenClose() const;

    void SetRoomBlockerVisibility(int index, bool isVisible) const;
    void SetWarehouseRoomBlockerVisibility(int index, bool isVisible) const;
    // Every fourth shop room, from the first, brings a door to the street.
    void EvaluateGlassDoorVisibility(bool playAnim, int index) const;

    RefList<Object> m_WarehouseRoomUnlockHideList;
    RefList<Object> m_WarehouseRoomUnlockShowList;
    RefList<Object> m_GlassDoorGrpList;
    RefList<ClipPlayer> m_GlassDoorAnimList;
    RefList<LockedRoomBlocker> m_LockedRoomBlockerList; // both in buying order
    RefList<LockedRoomBlocker> m_LockedWarehouseRoomBlockerList;
    Required<Object> m_WarehouseNoEntryGrp{*this, "m_WarehouseNoEntryGrp"};
    Required<Object> m_WarehouseNoEntrySign{*this, "m_WarehouseNoEntrySign"};

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace foil
