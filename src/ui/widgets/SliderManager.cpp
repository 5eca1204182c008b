/*
 * Moves a draggable strip once per frame: a press records the pointer, each later frame shifts the
 * strip by the pointer's travel and works out the current set, and the release snaps to that set.
 * m_CurrentBtnSetIndex carries the choice from Drag to Snap. The strip's LerpSlider is optional;
 * without it the strip can still be dragged but does not snap.
 */
#include "ui/widgets/SliderManager.h"

#include "engine/input/Input.h"
#include "engine/ui/Box.h"
#include "shopfloor/input/InputManager.h"

#include <cmath>

namespace foil
{

namespace
{

constexpr float kDragSpeed = 1.5f;
constexpr float kInputDelay = 0.1f;

// Past a boundary by a tenth of the spacing in the direction of the drag.
float Lean(float movement)
{
    return movement > 0 ? -0.1f : -0.9f;
}

} // namespace

void SliderManager::OnCreate()
{
    m_LerpSlider = m_Slider->Get<LerpSlider>();
    m_PreviousBtnSetIndex = m_CurrentBtnSetIndex;
}

void SliderManager::OnStart()
{
    m_SliderStartPos = m_Slider->LocalPosition();
    Snap();
}

void SliderManager::OnEnable()
{
    m_IsEnabled = false;
    m_IsMouseDown = false;
    Run(EnableAfterDelay());
}

Sequence SliderManager::EnableAfterDelay()
{
    co_await Seconds(kInputDelay);
    m_IsEnabled = true;
}

void SliderManager::OnFrame()
{
    if (!m_Slider->IsActiveInScene() || !m_IsEnabled)
        return;
    if (InputManager::GetKeyDownAction(EGameAction::InteractLeft))
    {
        m_MouseStartPos = m_MouseFirstStartPos = Pointer();
        m_IsMouseDown = true;
    }
    else if (m_IsMouseDown && Input::WentUp(Key::Mouse0))
    {
        // Cleared before the check below, so the release frame moves nothing and Snap uses the
        // index left by the last Drag.
        m_IsMouseDown = false;
        Snap();
    }
    if (m_IsMouseDown)
        Drag(Pointer() - m_MouseStartPos);
}

void SliderManager::Drag(Vec2 movement)
{
    const Vec3 position = m_Slider->LocalPosition();
    int index = 0;
    if (m_ScrollYAxis)
    {
        m_MaxScrollY = m_ScrollButtonOffsetY * static_cast<float>(m_MaxItemInABox - 1);
        const float y = std::clamp(position.y + movement.y * kDragSpeed, m_InitPosY, m_MaxScrollY);
        m_Slider->SetLocalPosition({m_SliderStartPos.x, y, 0});
        if (m_LerpSlider)
            m_LerpSlider->SetLerpPosY(y);
        // With a spacing of 800, an upward drag to 100 gives ceil((100 - 80) / 800) = 1, and a
        // downward drag from 800 to 700 gives ceil((700 - 720) / 800) = 0.
        index = static_cast<int>(std::ceil((y + m_ScrollButtonOffsetY * Lean(movement.y)) / m_ScrollButtonOffsetY));
    }
    else
    {
        // Later sets lie at negative x: 12 sets of 1800 end at -19800. m_MaxItemInABox must be at
        // least 1, or std::clamp gets its bounds the wrong way round.
        m_MaxScrollX = -m_ScrollButtonOffsetX * static_cast<float>(m_MaxItemInABox - 1);
        const float x = std::clamp(position.x + movement.x * kDragSpeed, m_MaxScrollX, 0.0f);
        m_Slider->SetLocalPosition({x, m_SliderStartPos.y, 0});
        if (m_LerpSlider)
            m_LerpSlider->SetLerpPos(x);
        index = -static_cast<int>(std::ceil((x + m_ScrollButtonOffsetX * Lean(movement.x)) / m_ScrollButtonOffsetX));
    }
    // Movement is added to the strip's current position, so it has to be measured from the last
    // frame; otherwise the same travel would be added again each frame.
    m_MouseStartPos = Pointer();
    if (index != m_CurrentBtnSetIndex)
        m_PreviousBtnSetIndex = m_CurrentBtnSetIndex;
    m_CurrentBtnSetIndex = index;
}

// In the units that the strip moves in.
Vec2 SliderManager::Pointer() const
{
    const Ref<Object> parent = m_Slider->Parent();
    return parent ? ui::Box::Of(*parent).FromScreen(Input::PointerPosition()) : Input::PointerPosition();
}

void SliderManager::Snap()
{
    if (!m_LerpSlider)
        return;
    const auto index = static_cast<float>(m_CurrentBtnSetIndex);
    if (m_ScrollYAxis)
        m_LerpSlider->SetLerpPosY(m_ScrollButtonOffsetY * index);
    else
        m_LerpSlider->SetLerpPos(-m_ScrollButtonOffsetX * index);
}

} // namespace foil
