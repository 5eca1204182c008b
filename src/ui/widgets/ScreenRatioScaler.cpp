/*
 * Picks a scale from the screen's width-to-height ratio whenever the object is enabled, and
 * restores the original on wide screens.
 */
#include "ui/widgets/ScreenRatioScaler.h"

#include "engine/platform/Application.h"

namespace foil
{

namespace
{

// The width at which the gradual scale reaches its largest.
constexpr float kFullRatio = 1.6f;

} // namespace

float ScreenRatioScaler::NarrowScale(float ratio) const
{
    if (m_UseMaxScaleOnly)
        return m_MaxScale;
    // A ratio of 0.8 is half of 1.6, so the defaults give 0.3 + 0.625 * 0.5 = 0.6125.
    return m_MinScale + (m_MaxScale - m_MinScale) * std::clamp(ratio / kFullRatio, 0.0f, 1.0f);
}

void ScreenRatioScaler::Init()
{
    // The scale must be read once, before OnEnable overwrites it.
    if (std::exchange(m_HasInit, true))
        return;
    m_OriginalScale = m_Transform->LocalScale().x;
}

void ScreenRatioScaler::OnStart()
{
    Init();
    if (m_InitOnStart && Ratio() < kNarrowRatio)
        m_Transform->SetLocalScale(Vec3(NarrowScale(Ratio())));
}

void ScreenRatioScaler::OnEnable()
{
    Init();
    const float ratio = Ratio();
    m_Transform->SetLocalScale(Vec3(ratio < kNarrowRatio ? NarrowScale(ratio) : m_OriginalScale));
}

float ScreenRatioScaler::Ratio()
{
    const Int2 size = Application::ScreenSize();
    // A height of 0 gives 1, which counts as narrow.
    return size.y > 0 ? static_cast<float>(size.x) / static_cast<float>(size.y) : 1;
}

} // namespace foil
