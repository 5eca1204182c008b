#include "drive/SavedShops.h"

#include "engine/storage/StoredSettings.h"
#include "framework/state/CPlayerData.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/shelves/Shelf.h"
#include "ui/tutorial/TutorialHandler.h"
#include "ui/tutorial/TutorialManager.h"

namespace foil
{

namespace
{

constexpr int kPackCount = 32;

// The task list's totals as a player leaves them who has done its first `done` tasks, each to its target, and its
// place: the task after them, or the last one once all are done.
void FinishTasks(int done)
{
    const RefList<TutorialSubGroup>& tasks = TutorialManager::Instance()->m_TutorialSubGroupList;
    CGameData& game = CPlayerData::Data();
    game.m_TutorialDataList.clear();
    for (int i = 0; i < std::min(done, Count(tasks)); ++i)
        game.m_TutorialDataList.push_back({tasks[i]->m_TutorialData.tutorialTaskCondition, tasks[i]->m_MaxValue});
    game.m_TutorialIndex = std::min(done + 1, Count(tasks));
}

void AddTaskTotal(ETutorialTaskCondition condition, float value)
{
    CPlayerData::Data().m_TutorialDataList.push_back({condition, value});
}

// As the guided first day ends: every step of the lesson done, up to the counter, the first checkout made, which
// ends it, and the level-up it brought. The list goes on with the checkouts still to do.
void FinishTheLesson()
{
    StoredSettings::SetInt("EasyTutorial", 1);
    CGameData& game = CPlayerData::Data();
    game.m_HasFinishedTutorial = true;
    game.m_PlayerName = "Foilhouse"; // the lesson names the shop
    game.m_ShopLevel = 1;
    FinishTasks(TutorialHandler::kCounterPosition);
    AddTaskTotal(ETutorialTaskCondition::CheckoutCustomer, 1);
    AddTaskTotal(ETutorialTaskCondition::ShopLevel, static_cast<float>(game.m_ShopLevel));
}

} // namespace

void FinishEveryTask()
{
    FinishTasks(Count(TutorialManager::Instance()->m_TutorialSubGroupList));
}

void SetUpEarlyShop()
{
    constexpr EItemType kPacks = EItemType::BasicCardPack;
    FinishTheLesson();

    ShelfManager::Instance()->m_ShelfList.at(0)->m_ItemCompartmentList.at(0)->SpawnItem(kPacks, kPackCount, true);
    CPlayerData::UpdateAverageItemCost(kPacks, kPackCount, CPlayerData::GetItemCost(kPacks));
    CPlayerData::SetItemPrice(kPacks, CPlayerData::GetItemMarketPrice(kPacks));
}

} // namespace foil
