/*
 * Keeps the tutorial's progress in the save and shows the task that is due. A report through
 * AddTaskValue goes to the saved record first, then to the tasks on screen, and ends in
 * EvaluateTaskVisibility, which picks the open task and stores the new position. After a load,
 * Restore feeds the saved totals back into the tasks by the same addition. Fading is separate:
 * SetGameUIVisible sets a direction and OnFrame carries it out.
 */
#include "ui/tutorial/TutorialManager.h"

#include "engine/core/Time.h"
#include "framework/events/CEventManager.h"
#include "framework/events/Events.h"
#include "framework/state/CPlayerData.h"
#include "mobile/calling/MyGlobalAdsHandler.h"

#include "ui/tutorial/TutorialHandler.h"
#include <algorithm>

namespace foil
{

namespace
{

constexpr float kFadeSpeed = 2; // a full fade takes half a second

// The basic card box's two ordering entries.
constexpr int kBasicCardBoxEntries[] = {2, 3};

// A condition may have several milestones, told apart by their totals: CheckoutCustomer has them
// at 1, 5, 50 and 100.
struct Milestone
{
    ETutorialTaskCondition condition;
    float total;
    std::string_view event;
};

constexpr Milestone kMilestones[] = {
    {ETutorialTaskCondition::joystick, 1, "Tutorial_Joystick_Guide_Completed"},
    {ETutorialTaskCondition::touchPad, 1, "Tutorial_Touch_Guide_Completed"},
    {ETutorialTaskCondition::RestockItem, 1, "Tutorial_Restock_Item_Purchased"},
    {ETutorialTaskCondition::PickupBox, 1, "Tutorial_Ordered_Box_Picked"},
    {ETutorialTaskCondition::PutItemOnShelf, 32, "Tutorial_Ordered_Box_Card_Placed"},
    {ETutorialTaskCondition::SetItemPrice, 1, "Tutorial_Item_Price"},
    {ETutorialTaskCondition::OpenShop, 1, "Tutorial_Shop_Opened"},
    {ETutorialTaskCondition::CheckoutCustomer, 1, "Tutorial_1_CheckOut_Completed"},
    {ETutorialTaskCondition::CheckoutCustomer, 5, "Tutorial_5_CheckOut_Completed"},
    {ETutorialTaskCondition::CheckoutCustomer, 50, "Tutorial_50_CheckOut_Completed"},
    {ETutorialTaskCondition::CheckoutCustomer, 100, "Tutorial_100_CheckOut_Completed"},
    {ETutorialTaskCondition::OpenPack, 3, "Tutorial_3_Cards_Grabed_manually"},
    {ETutorialTaskCondition::BuyPlayTable, 1, "Tutorial_Table_Buyed"},
    {ETutorialTaskCondition::CustomerPlay, 10, "Tutorial_10_Customers_played"},
    {ETutorialTaskCondition::BuyCardShelf, 1, "Tutorial_Card_Shelf_Buyed"},
    {ETutorialTaskCondition::PutCardOnShelf, 10, "Tutorial_10_Card_Put_OnCardShelf"},
    {ETutorialTaskCondition::SellCard, 10, "Tutorial_10_Card_Sold"},
    {ETutorialTaskCondition::InteractCashierCounter, 1, "Tutorial_Counter_Interacted"},
};

} // namespace

// Totals must match exactly, so a total that goes from 4 to 6 in one report passes 5 without its
// event. The view returned points at a string literal and stays valid.
std::string_view TutorialManager::MilestoneEvent(ETutorialTaskCondition condition, float total)
{
    for (const Milestone& milestone : kMilestones)
        if (milestone.condition == condition && milestone.total == total)
            return milestone.event;
    return {};
}

void TutorialManager::CheckMilestone(ETutorialTaskCondition condition, float total)
{
    // An empty name means no milestone, and without an advert handler the event is dropped.
    if (const std::string_view event = MilestoneEvent(condition, total); !event.empty())
        if (const Ref<MyGlobalAdsHandler> adverts = MyGlobalAdsHandler::instance())
            adverts->CustomEvent(std::string(event));
}

void TutorialManager::AddTaskValue(ETutorialTaskCondition tutorialTaskCondition, float valueAdd)
{
    // The save is updated before the manager is looked up, so progress reported while no task list
    // exists is kept and reaches the tasks through Restore.
    std::vector<TutorialData>& saved = CPlayerData::Data().m_TutorialDataList;
    bool isFound = false;
    for (TutorialData& record : saved)
        if (record.tutorialTaskCondition == tutorialTaskCondition)
        {
            record.value += valueAdd;
            CheckMilestone(tutorialTaskCondition, record.value);
            isFound = true;
        }
    if (!isFound)
    {
        // The first report of a condition starts its record, and may already be a milestone: a
        // first OpenShop of 1 sends its event from here.
        saved.push_back({tutorialTaskCondition, valueAdd});
        CheckMilestone(tutorialTaskCondition, valueAdd);
    }

    const Ref<TutorialManager> manager = Existing();
    if (!manager)
        return;
    for (const Ref<TutorialSubGroup>& task : manager->m_TutorialSubGroupList)
        task->AddTaskValue(valueAdd, tutorialTaskCondition);
    // Comes after every task has counted the amount, since a task finished by this report must be
    // closed and the next one opened.
    manager->EvaluateTaskVisibility();
}

void TutorialManager::EvaluateTaskVisibility()
{
    // A reference into the save, so the assignment below moves the saved position itself. When all
    // tasks are finished nothing assigns it, and it keeps its last value.
    int& position = CPlayerData::Data().m_TutorialIndex;
    bool isOpened = false;
    for (int i = 0; i < Count(m_TutorialSubGroupList); ++i)
    {
        TutorialSubGroup& task = *m_TutorialSubGroupList[i];
        if (position == kNamingPosition || isOpened || task.IsTaskFinish())
        {
            task.CloseScreen();
            continue;
        }
        task.OpenScreen();
        // With the first three tasks finished, the fourth opens at i = 3 and the position becomes
        // 4. It is stored before the handler is called, because both of its methods read it to
        // choose what to show.
        position = i + 1;
        if (const Ref<TutorialHandler> tutorial = TutorialHandler::Existing())
            tutorial->TabletButtonVisibility(), tutorial->PhoneButtonsInteraction();
        isOpened = true;
    }
}

void TutorialManager::SetGameUIVisible(bool isVisible)
{
    const Ref<TutorialManager> manager = Existing();
    if (!manager)
        return;
    const float opacity = manager->m_CanvasGrp->Opacity();
    // Only the direction is set, never both flags at once, so a request in the middle of a fade
    // turns it round from the opacity it has reached. Exact comparison works because OnFrame
    // clamps the opacity to 0 and 1.
    if (isVisible && opacity != 1)
    {
        manager->m_IsShowingCanvasGrpAlpha = true;
        manager->m_IsHidingCanvasGrpAlpha = false;
    }
    else if (!isVisible && opacity != 0)
    {
        manager->m_IsHidingCanvasGrpAlpha = true;
        manager->m_IsShowingCanvasGrpAlpha = false;
    }
}

void TutorialManager::OnCreate()
{
    // Nothing is open until EvaluateTaskVisibility has chosen a task.
    for (const Ref<TutorialSubGroup>& task : m_TutorialSubGroupList)
        task->CloseScreen();
}

void TutorialManager::OnEnable()
{
    CEventManager::AddListener<CEventPlayer_GameDataFinishLoaded>(*this, &TutorialManager::OnGameDataFinishLoaded);
}

void TutorialManager::OnGameDataFinishLoaded()
{
    Restore();
}

// Step 1 waits for the shop's name; otherwise the tasks get their totals back from the save. Replaying sets the
// totals rather than adding to them, so a guided day resumed from a save does not count its progress twice.
void TutorialManager::Restore()
{
    CGameData& game = CPlayerData::Data();
    // At the naming position the method returns before the totals are replayed, so it has to run
    // again once the shop has its name.
    if (game.m_TutorialIndex == kNamingPosition)
    {
        if (m_TutorialTargetIndicator)
            m_TutorialTargetIndicator->SetActive(true);
        if (m_ShopRenamer)
            m_ShopRenamer->SetIsTutorial();
        return;
    }
    // Either licence is enough. The record is set to 1 rather than raised, so loading repeatedly
    // does not make it grow.
    if (std::ranges::any_of(kBasicCardBoxEntries, CPlayerData::GetIsItemLicenseUnlocked))
    {
        const auto record = std::ranges::find(game.m_TutorialDataList, ETutorialTaskCondition::UnlockBasicCardBox,
                                              &TutorialData::tutorialTaskCondition);
        if (record != game.m_TutorialDataList.end())
            record->value = 1;
        else
            game.m_TutorialDataList.push_back({ETutorialTaskCondition::UnlockBasicCardBox, 1});
    }
    if (m_TutorialTargetIndicator)
        m_TutorialTargetIndicator->SetActive(false);
    // The tasks add what they are given, so both of their totals must start from 0. A saved 20
    // then comes back as 20, not 40, on a second restore.
    for (const Ref<TutorialSubGroup>& task : m_TutorialSubGroupList)
        task->m_CurrentValue = task->m_TutorialData.value = 0;
    for (const TutorialData& record : game.m_TutorialDataList)
        for (const Ref<TutorialSubGroup>& task : m_TutorialSubGroupList)
            task->AddTaskValue(record.value, record.tutorialTaskCondition);
}

void TutorialManager::OnGameDataFinishLoaded_Copy()
{
    if (CPlayerData::Data().m_TutorialIndex == kNamingPosition)
        if (const Ref<MyGlobalAdsHandler> adverts = MyGlobalAdsHandler::instance())
            adverts->CustomEvent("Tutorial_Rename_Shop");
    Restore();
    // Restore fills in the totals but opens no task, so the choice is made here, once there are
    // totals to judge by.
    if (CPlayerData::Data().m_TutorialIndex != kNamingPosition)
        EvaluateTaskVisibility();
}

// The list fades in and out whenever it is asked to, even once no task is left to show: a finished list that ignored
// the request would stay over the album and the pack opening.
void TutorialManager::OnFrame()
{
    if (!m_IsShowingCanvasGrpAlpha && !m_IsHidingCanvasGrpAlpha)
        return;
    // Scaled by frame time: a frame of 0.1 s moves the timer by 0.2, so a full fade takes five
    // such frames.
    const float step = kFadeSpeed * Time::Delta() * (m_IsShowingCanvasGrpAlpha ? 1 : -1);
    m_CanvasGrpAlphaLerpTimer += step;
    m_CanvasGrp->SetOpacity(std::clamp(m_CanvasGrpAlphaLerpTimer, 0.0f, 1.0f));
    if (m_IsShowingCanvasGrpAlpha && m_CanvasGrpAlphaLerpTimer >= 1)
    {
        m_IsShowingCanvasGrpAlpha = false;
        // Drops the overshoot, say 1.1, so that the next fade out starts from full opacity without
        // a delay. The other end does the same at 0.
        m_CanvasGrpAlphaLerpTimer = 1;
    }
    else if (m_IsHidingCanvasGrpAlpha && m_CanvasGrpAlphaLerpTimer <= 0)
    {
        m_IsHidingCanvasGrpAlpha = false;
        m_CanvasGrpAlphaLerpTimer = 0;
    }
}

} // namespace foil
