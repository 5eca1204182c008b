#pragma once

#include "engine/ui/Label.h"
#include "ui/tutorial/TutorialData.h"

namespace foil
{

// One task of the tutorial: what it counts, how far the player has got and the target, on a small panel.
class TutorialSubGroup : public Component
{
public:
    Required<Object> m_ScreenGrp{*this, "m_ScreenGrp"};
    Required<ui::Label> m_NumberText{*this, "m_NumberText"};
    TutorialData m_TutorialData; // its condition names what the task counts
    bool m_ShowValue = true;
    bool m_IsInt = false; // whole numbers, halves to even
    bool m_IsPrice = false;
    bool m_IsTaskFinish = false; // once reached, for good
    float m_CurrentValue = 0;
    float m_MaxValue = 1;

    // Counts the amount when the condition is the task's own.
    void AddTaskValue(float currentValue, ETutorialTaskCondition tutorialTaskCondition);
    void OpenScreen();
    void CloseScreen() { GetObject().SetActive(false); }
    void EvaluateValueText();
    bool IsTaskFinish() const { return m_IsTaskFinish; }
};

} // namespace foil
