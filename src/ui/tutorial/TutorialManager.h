#pragma once

#include "engine/ui/Group.h"
#include "framework/singletons/CSingleton.h"
#include "ui/tutorial/ShopRenamer.h"
#include "ui/tutorial/TutorialSubGroup.h"

namespace foil
{

// The tutorial's task list on the HUD. The game reports progress with AddTaskValue; the list keeps the totals in the
// save, shows the first unfinished task and moves the tutorial position along. Position 2 waits for the shop's name.
class TutorialManager : public CSingleton<TutorialManager>
{
public:
    static constexpr int kNamingPosition = 2;

    Ref<ShopRenamer> m_ShopRenamer;
    Ref<Object> m_TutorialTargetIndicator;            // the marker that leads to the spot where the shop is named
    RefList<TutorialSubGroup> m_TutorialSubGroupList; // in task order; a task's place plus 1 is its position
    Required<ui::Group> m_CanvasGrp{*this, "m_CanvasGrp"};
    bool m_IsShowingCanvasGrpAlpha = false;
    bool m_IsHidingCanvasGrpAlpha = false;
    float m_CanvasGrpAlphaLerpTimer = 1;

    // The amount may be 0 or below.
    static void AddTaskValue(ETutorialTaskCondition tutorialTaskCondition, float valueAdd);
    // Fades the whole list in or out.
    static void SetGameUIVisible(bool isVisible);
    // The analytics event that a condition's total sends on reaching exactly this much, or nothing.
    static std::string_view MilestoneEvent(ETutorialTaskCondition condition, float total);

    // Opens the first unfinished task and closes the rest; at the naming position, closes all.
    void EvaluateTaskVisibility();
    // As after a load, then shows the task that is due.
    void OnGameDataFinishLoaded_Copy();

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void OnGameDataFinishLoaded();
    void Restore();
    static void CheckMilestone(ETutorialTaskCondition condition, float total);
};

} // namespace foil
