/*
 * Counts a report figure from a start to an end value. SetNumber prepares the count and hides the
 * text, repeated UpdateLerp calls reveal and advance it, and EndLerpInstantly jumps to the end
 * through that same path.
 */
#include "economy/report/EndDayReportTextUI.h"

#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/GameInstance.h"

#include <cmath>

namespace foil
{

namespace
{

constexpr float kShortestLerp = 0.01f;

} // namespace

void EndDayReportTextUI::SetNumber(float start, float end, float lerpTime, Color positiveColor, Color negativeColor,
                                   Color neutralColor)
{
    m_IsLerpEnded = false;
    m_HasStarted = false;
    m_LerpTimer = 0;
    m_LerpStart = m_LerpNumber = start;
    m_LerpTarget = end;
    // UpdateLerp divides by this time, so it must stay above 0.
    m_LerpTime = lerpTime <= 0 ? kShortestLerp : lerpTime;
    if (start == end)
        m_LerpTime *= 0.5f; // nothing to count, so do not linger
    m_Text->GetObject().SetActive(false);
    // The colour follows the sign of the end value, not the direction of the count: 200 falling to
    // 100 is still positive.
    m_Text->SetColor(end > 0 ? positiveColor : end < 0 ? negativeColor : neutralColor);
}

void EndDayReportTextUI::UpdateLerp()
{
    if (m_IsLerpEnded)
        return;
    if (!std::exchange(m_HasStarted, true))
    {
        Show();
        if (m_LerpStart != m_LerpTarget)
            SoundManager::SetEnableSound_CoinIncrease(true);
    }
    // The timer is a fraction of the whole count. With a time of 2 seconds, a frame of 0.5 adds
    // 0.25, which takes a count from 100 to 300 up to 150.
    m_LerpTimer = std::min(m_LerpTimer + Time::Delta() / m_LerpTime, 1.0f);
    m_LerpNumber = m_LerpStart + (m_LerpTarget - m_LerpStart) * Clamp01(m_LerpTimer);
    m_Text->SetText(Format(m_LerpNumber));
    if (m_LerpTimer < 1)
        return;
    m_IsLerpEnded = true;
    SoundManager::SetEnableSound_CoinIncrease(false);
}

void EndDayReportTextUI::EndLerpInstantly()
{
    Show();
    // Marking the count as started keeps UpdateLerp from switching the coin sound on; with the
    // timer at 1, it writes the end value and switches the sound off.
    m_HasStarted = true;
    m_IsLerpEnded = false;
    m_LerpTimer = 1;
    UpdateLerp();
}

void EndDayReportTextUI::Show() const
{
    m_Text->GetObject().SetActive(true);
}

std::string EndDayReportTextUI::Format(float value) const
{
    if (m_IsTime)
        // Tables add up their players' time, so a busy day runs to more than 24 hours and leaves out the seconds.
        return GameInstance::GetTimeString(std::floor(value), false, true, true, false, false, true);
    const std::string plus = m_IsShowPlusSymbol && value > 0 ? "+" : "";
    // Rounds down, also below zero: 2.7 reads 2 and -2.5 reads -3.
    if (m_IsInt)
        return plus + fmt::format("{}", static_cast<int>(std::floor(value)));
    if (m_IsPrice) // a loss reads as the price text writes it everywhere else: "$-5.00"
        return plus + GameInstance::GetPriceString(value);
    return plus + fmt::format("{:.2f}", value);
}

} // namespace foil
