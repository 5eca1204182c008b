/*
 * Opens rooms in the level and keeps the bought counts in the game data in step with them. After a
 * load, Init hides the blockers of bought rooms without animation; on a purchase, the StartUnlock
 * methods open one more room and raise its count. The count of a kind is also the index of its
 * next blocker, so rooms open strictly in list order. The warehouse has a flag of its own, set
 * through SetUnlockWarehouseRoom in both cases.
 */
#include "economy/expansion/UnlockRoomManager.h"

#include "framework/events/CEventManager.h"
#include "framework/state/CPlayerData.h"

namespace foil
{

namespace
{

constexpr int kRoomsPerGlassDoor = 4;

void SetAllActive(const RefList<Object>& objects, bool isActive)
{
    for (const Ref<Object>& object : objects)
        object->SetActive(isActive);
}

// False when there is none left.
bool OpenNext(const RefList<LockedRoomBlocker>& blockers, int& count)
{
    // The count is a reference into the game data, so raising it below records the purchase. With
    // 3 rooms open, blocker 3 is hidden and the count becomes 4.
    if (!IsIndexOf(blockers, count))
        return false;
    blockers[count++]->HideBlocker();
    CEventManager::QueueEvent(CEventPlayer_NewRoomUnlocked{});
    return true;
}

} // namespace

void UnlockRoomManager::OnEnable()
{
    CEventManager::AddListener<CEventPlayer_GameDataFinishLoaded>(*this, &UnlockRoomManager::Init);
}

void UnlockRoomManager::OnDisable()
{
    CEventManager::RemoveListeners(*this);
}

void UnlockRoomManager::Init()
{
    const CGameData& game = CPlayerData::Data();
    // All doors are hidden first, so a load with fewer rooms does not keep doors from the state
    // before.
    SetAllActive(m_GlassDoorGrpList, false);
    // A stored count above the number of blockers stops at the end of the list.
    for (int i = 0; i < std::min(game.m_UnlockRoomCount, Count(m_LockedRoomBlockerList)); ++i)
    {
        SetRoomBlockerVisibility(i, false);
        EvaluateGlassDoorVisibility(false, i);
    }
    for (int i = 0; i < std::min(game.m_UnlockWarehouseRoomCount, Count(m_LockedWarehouseRoomBlockerList)); ++i)
        SetWarehouseRoomBlockerVisibility(i, false);
    // Writes the loaded flag back unchanged; the call is made for the objects it shows and hides.
    SetUnlockWarehouseRoom(game.m_IsWarehouseRoomUnlocked);
}

void UnlockRoomManager::StartUnlockNextRoom()
{
    int& count = CPlayerData::Data().m_UnlockRoomCount;
    // OpenNext has already raised the count, so the room just opened is one below it.
    if (OpenNext(m_LockedRoomBlockerList, count))
        EvaluateGlassDoorVisibility(true, count - 1);
}

void UnlockRoomManager::StartUnlockNextWarehouseRoom()
{
    OpenNext(m_LockedWarehouseRoomBlockerList, CPlayerData::Data().m_UnlockWarehouseRoomCount);
}

void UnlockRoomManager::SetUnlockWarehouseRoom(bool isUnlocked)
{
    CPlayerData::Data().m_IsWarehouseRoomUnlocked = isUnlocked;
    SetAllActive(m_WarehouseRoomUnlockHideList, !isUnlocked);
    SetAllActive(m_WarehouseRoomUnlockShowList, isUnlocked);
    EvaluateWarehouseRoomOpenClose();
}

void UnlockRoomManager::EvaluateWarehouseRoomOpenClose() const
{
    // Reads the flag from the game data, so SetUnlockWarehouseRoom has to store it before calling
    // this.
    const CGameData& game = CPlayerData::Data();
    m_WarehouseNoEntrySign->SetActive(game.m_IsWarehouseRoomUnlocked);
    m_WarehouseNoEntryGrp->SetActive(game.m_IsWarehouseRoomUnlocked && game.m_IsWarehouseDoorClosed);
}

void UnlockRoomManager::SetRoomBlockerVisibility(int index, bool isVisible) const
{
    m_LockedRoomBlockerList.at(index)->GetObject().SetActive(isVisible);
}

void UnlockRoomManager::SetWarehouseRoomBlockerVisibility(int index, bool isVisible) const
{
    m_LockedWarehouseRoomBlockerList.at(index)->GetObject().SetActive(isVisible);
}

void UnlockRoomManager::EvaluateGlassDoorVisibility(bool playAnim, int index) const
{
    // Rooms 0, 4 and 8 bring doors 0, 1 and 2; the rooms between them change nothing.
    if (index % kRoomsPerGlassDoor != 0)
        return;
    const int door = index / kRoomsPerGlassDoor;
    m_GlassDoorGrpList.at(door)->SetActive(true);
    if (playAnim)
        m_GlassDoorAnimList.at(door)->Play();
}

} // namespace foil
