/*
 * Turns a pointer position into a fraction along a track, and a given fraction into a handle
 * position. Both ways settle the track's layout first, then read the two ends, move the handle and
 * refresh the text from m_Percent. Of the two, the drag alone fires m_SliderEvent.
 */
#include "ui/widgets/SliderUI.h"

#include "engine/input/Input.h"
#include "engine/ui/Box.h"

#include <cmath>
#include <fmt/format.h>

namespace foil
{

void SliderUI::OnSliderDrag([[maybe_unused]] int index)
{
    SettleTrack();
    const float start = m_StartPoint->LocalPosition().x;
    const float end = m_EndPoint->LocalPosition().x;
    const Ref<Object> track = m_SliderIcon->Parent();
    const float pointer =
        track ? ui::Box::Of(*track).FromScreen(Input::PointerPosition()).x : Input::PointerPosition().x;
    const float x = std::clamp(pointer, std::min(start, end), std::max(start, end));
    // The start may lie to the right of the end: with ends at 100 and -100, x = 50 gives -50 /
    // -200 = 0.25. Ends at the same x give 0 instead of a division by zero.
    m_Percent = end != start ? (x - start) / (end - start) : 0;
    const Vec3 handle = m_SliderIcon->LocalPosition();
    m_SliderIcon->SetLocalPosition({x, handle.y, handle.z});
    m_SliderEvent(m_Percent);
    UpdateText();
}

// The ends hang from the track's edges, so its size must be known before they are read.
void SliderUI::SettleTrack() const
{
    if (const Ref<Object> track = m_SliderIcon->Parent())
        if (const Ref<ui::Box> box = track->Get<ui::Box>())
            box->Settle();
}

void SliderUI::SetSliderPosByPercent(float percent)
{
    SettleTrack();
    m_Percent = percent;
    const float start = m_StartPoint->LocalPosition().x;
    const float end = m_EndPoint->LocalPosition().x;
    const Vec3 handle = m_SliderIcon->LocalPosition();
    // The handle is held between the ends, but m_Percent and the text keep the percent as given,
    // even outside 0 to 1.
    m_SliderIcon->SetLocalPosition({start + std::clamp(percent, 0.0f, 1.0f) * (end - start), handle.y, handle.z});
    UpdateText();
}

void SliderUI::UpdateText()
{
    if (m_DecimalAmount <= 0)
    {
        m_PercentText->SetText(fmt::format("{}", std::floor(m_Percent * 100 * m_PercentMultiplier / 100)));
        return;
    }
    const auto decimals = static_cast<int>(m_DecimalAmount);
    // With one decimal and a multiplier of 255, 0.5 gives floor(1275) / 10 = 127.5; further digits
    // are cut, not rounded.
    const float scale = std::pow(10.0f, static_cast<float>(decimals));
    m_PercentText->SetText(
        fmt::format("{:.{}f}", std::floor(m_Percent * scale * m_PercentMultiplier) / scale, decimals));
}

} // namespace foil
