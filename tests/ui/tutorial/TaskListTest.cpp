/*
 * Reports progress to the tutorial's task list and checks which task shows, what is saved and how
 * totals are written. A report updates both a record in the player's data and a panel in the
 * scene, and the first unfinished task in order is shown. The tutorial index is the place of that
 * task counted from one, and the naming step holds the list back after the second. Tests that pass
 * that step set the index themselves.
 */
#include "framework/state/CPlayerData.h"
#include "support/PlayTest.h"
#include "ui/tutorial/TutorialManager.h"

namespace foil
{
namespace
{

using enum ETutorialTaskCondition;

struct TaskListTest : PlayTest
{
    // The list as a new game has it: nothing done yet, in the save or on the panels.
    TaskListTest()
    {
        Start("early");
        CPlayerData::Data().m_TutorialDataList.clear();
        CPlayerData::Data().m_TutorialIndex = 0;
        // The loaded shop has progress of its own. Clearing the records alone would leave the
        // panels with their old totals and finished flags.
        for (const Ref<TutorialSubGroup>& task : Tasks().m_TutorialSubGroupList)
        {
            task->m_TutorialData.value = 0;
            task->m_CurrentValue = 0;
            task->m_IsTaskFinish = false;
        }
    }

    static TutorialManager& Tasks() { return *TutorialManager::Existing(); }
    static int Position() { return CPlayerData::Data().m_TutorialIndex; }

    // The tasks on show, by what they count.
    static std::vector<ETutorialTaskCondition> Shown()
    {
        std::vector<ETutorialTaskCondition> shown;
        // Asks whether a panel is active in the scene, and keeps the list's order, so the tests
        // can compare whole lists.
        for (const Ref<TutorialSubGroup>& task : Tasks().m_TutorialSubGroupList)
            if (task->GetObject().IsActiveInScene())
                shown.push_back(task->m_TutorialData.tutorialTaskCondition);
        return shown;
    }

    static TutorialSubGroup& TaskFor(ETutorialTaskCondition condition)
    {
        for (const Ref<TutorialSubGroup>& task : Tasks().m_TutorialSubGroupList)
            if (task->m_TutorialData.tutorialTaskCondition == condition)
                return *task;
        // Thrown so that a missing panel fails the test instead of returning a bad reference.
        throw std::runtime_error("no such task");
    }

    static float Saved(ETutorialTaskCondition condition)
    {
        for (const TutorialData& record : CPlayerData::Data().m_TutorialDataList)
            if (record.tutorialTaskCondition == condition)
                return record.value;
        // -1 means there is no record, which differs from a record with a total of 0.
        return -1;
    }
};

TEST_F(TaskListTest, TheFirstUnfinishedTaskShowsAndTheNamingStepClosesThemAll)
{
    TutorialManager::AddTaskValue(joystick, 0);
    EXPECT_EQ(Saved(joystick), 0) << "a first report makes the record";
    EXPECT_EQ(Shown(), std::vector{joystick});
    EXPECT_EQ(Position(), 1);

    TutorialManager::AddTaskValue(joystick, 1);
    EXPECT_EQ(Shown(), std::vector{touchPad});
    EXPECT_EQ(Position(), 2);
    TutorialManager::AddTaskValue(touchPad, 1);
    EXPECT_TRUE(Shown().empty()) << "the shop is to be named first";
    EXPECT_EQ(Position(), 2);

    // Naming the shop goes back to the first position and on to what is left to do.
    TutorialManager::AddTaskValue(RestockItem, 3);
    CPlayerData::Data().m_TutorialIndex = 1;
    Tasks().EvaluateTaskVisibility();
    EXPECT_EQ(Shown(), std::vector{PickupBox});
    EXPECT_EQ(Position(), 4);

    // A finished task stays finished when its total drops again.
    TutorialManager::AddTaskValue(PickupBox, 1);
    // The total is back at 0, but the list has moved on to the next task and does not return.
    TutorialManager::AddTaskValue(PickupBox, -1);
    EXPECT_EQ(Shown(), std::vector{PutItemOnShelf});
    EXPECT_EQ(TaskFor(PutItemOnShelf).m_NumberText->Text(), "0/32");
}

TEST_F(TaskListTest, TotalsComeBackFromTheSaveOnceAndNoTaskShowsUntilTheNextReport)
{
    for (const auto& [condition, amount] : {std::pair(joystick, 1.0f), std::pair(touchPad, 1.0f),
                                            std::pair(RestockItem, 1.0f), std::pair(PickupBox, 1.0f)})
        TutorialManager::AddTaskValue(condition, amount);
    for (int i = 0; i < 10; ++i)
        TutorialManager::AddTaskValue(PutItemOnShelf, 1);
    // Fifth place is PutItemOnShelf, past the naming step, so the load resumes among the later
    // tasks.
    CPlayerData::Data().m_TutorialIndex = 5;

    QuitAndContinue();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(TaskFor(PutItemOnShelf).m_CurrentValue, 10);

    // A guided day resumed from the save replays the totals: they are set again, not added.
    Tasks().OnGameDataFinishLoaded_Copy();
    EXPECT_EQ(Shown(), std::vector{PutItemOnShelf});
    EXPECT_EQ(TaskFor(PutItemOnShelf).m_NumberText->Text(), "10/32");
    EXPECT_EQ(Saved(PutItemOnShelf), 10);
}

TEST_F(TaskListTest, MilestonesNeedTheExactTotal)
{
    struct Case
    {
        ETutorialTaskCondition condition;
        float total;
        std::string_view event;
    };
    // CheckoutCustomer has an event at 5 and at 50 but none at 6, so passing a milestone is not
    // enough. A task may also have none at the total given, as RestockItem at 3.
    for (const Case& test :
         {Case{PutCardOnShelf, 10, "Tutorial_10_Card_Put_OnCardShelf"},
          Case{CheckoutCustomer, 5, "Tutorial_5_CheckOut_Completed"},
          Case{CheckoutCustomer, 50, "Tutorial_50_CheckOut_Completed"}, Case{CheckoutCustomer, 6, ""},
          Case{RestockItem, 3, ""}, Case{ShopLevel, 1, ""}, Case{OpenPack, 3, "Tutorial_3_Cards_Grabed_manually"}})
        EXPECT_EQ(TutorialManager::MilestoneEvent(test.condition, test.total), test.event);
}

TEST_F(TaskListTest, WholeNumbersRoundHalvesToEven)
{
    TutorialSubGroup& task = TaskFor(PutItemOnShelf);
    // Rounding halves up would show 3 here. To even, 2.5 shows as 2, and 3.5 after the next report
    // as 4.
    task.AddTaskValue(2.5f, PutItemOnShelf);
    EXPECT_EQ(task.m_NumberText->Text(), "2/32");
    task.AddTaskValue(1, PutItemOnShelf);
    EXPECT_EQ(task.m_NumberText->Text(), "4/32");
    // Only the text was rounded. With whole numbers off, the kept total of 3.5 appears.
    task.m_IsInt = false;
    task.EvaluateValueText();
    EXPECT_EQ(task.m_NumberText->Text(), "3.5/32");
}

TEST_F(TaskListTest, TheListFadesOutAndBackFromWhereItGot)
{
    TutorialManager::AddTaskValue(joystick, 0); // something to show, and the list is not finished
    ui::Group& list = *Tasks().m_CanvasGrp;
    TutorialManager::SetGameUIVisible(false);
    RunSeconds(0.25f);
    // Half the opacity in a quarter of a second makes two per second, so 0.1 seconds of the way
    // back adds 0.2 and gives 0.7.
    EXPECT_NEAR(list.Opacity(), 0.5f, 0.05f);
    TutorialManager::SetGameUIVisible(true);
    RunSeconds(0.1f);
    EXPECT_NEAR(list.Opacity(), 0.7f, 0.05f) << "it turns back from where it was";
    RunSeconds(0.5f);
    EXPECT_EQ(list.Opacity(), 1);
    TutorialManager::SetGameUIVisible(false);
    RunSeconds(0.6f);
    EXPECT_EQ(list.Opacity(), 0);
    TutorialManager::SetGameUIVisible(false);
    // Read without running a frame: the call itself must not start another fade.
    EXPECT_FALSE(Tasks().m_IsHidingCanvasGrpAlpha) << "already hidden";
}

} // namespace
} // namespace foil
