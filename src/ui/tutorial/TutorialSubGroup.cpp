/*
 * Counts one task's progress and writes it as "current/target" on its panel.
 */
#include "ui/tutorial/TutorialSubGroup.h"

#include <cmath>
#include <fmt/format.h>

namespace foil
{

namespace
{

// Rounding affects the display alone: 2.5 reads "2" and 3.5 reads "4", while the finish test uses
// the exact value.
std::string Figure(float value, bool isInt)
{
    if (isInt)
        return fmt::format("{}", static_cast<long long>(std::nearbyint(value))); // the default rounding is to even
    return fmt::format("{}", value);
}

} // namespace

void TutorialSubGroup::AddTaskValue(float currentValue, ETutorialTaskCondition tutorialTaskCondition)
{
    if (tutorialTaskCondition != m_TutorialData.tutorialTaskCondition)
        return;
    m_TutorialData.value += currentValue;
    m_CurrentValue += currentValue;
    EvaluateValueText();
    // Nothing here clears the flag, so a later negative amount lowers the figure but does not
    // reopen the task.
    if (m_CurrentValue >= m_MaxValue)
        m_IsTaskFinish = true;
}

void TutorialSubGroup::OpenScreen()
{
    EvaluateValueText();
    GetObject().SetActive(true);
}

void TutorialSubGroup::EvaluateValueText()
{
    m_NumberText->GetObject().SetActive(m_ShowValue);
    m_NumberText->SetText(fmt::format("{}/{}", Figure(m_CurrentValue, m_IsInt), Figure(m_MaxValue, m_IsInt)));
}

} // namespace foil
