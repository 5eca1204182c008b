/*
 * Turns raw pointer input into the state that scrolling lists read. A press starts in StartPress,
 * is measured by FollowPress once a step, and ends in Release, after which the ratio fades. Once
 * the travel passes 20 pixels the press becomes a vertical or a horizontal drag, and the canvases
 * stop taking presses until EndDrag.
 */
#include "shopfloor/input/TouchManager.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "shopfloor/input/RaycasterManager.h"

namespace foil
{

namespace
{

constexpr float kStepSeconds = 0.05f;
constexpr float kStepSlack = 0.001f; // three frames at 60 a second make a step
constexpr float kDragThreshold = 20; // pixels
constexpr float kFlingDecay = 6;
constexpr float kDefaultLerpSpeed = 7;

} // namespace

// Presses and releases are seen in every frame, also while the game is paused; only movement is read in steps.
void TouchManager::OnFrame()
{
    if (!m_IsEnabled)
        return;
    m_StepTime += Time::RealDelta();
    const bool isStepDue = m_StepTime >= kStepSeconds - kStepSlack;
    if (isStepDue)
        m_StepTime = 0;

    // Two fingers end the drag but not the press. The start moves along with the pointer, so a
    // finger left behind must travel the threshold again.
    if (Input::Touches().size() >= 2)
    {
        EndDrag();
        m_IsSnapping = false;
        m_DragRatioY = 0;
        m_StartPos = m_LastPos = cachedMousePosition = Input::PointerPosition();
    }
    else if (Input::WentDown(Key::Mouse0))
        StartPress();
    else if (isStepDue && m_IsPressed)
        FollowPress();
    else if (isStepDue)
        m_DragRatioY *= 1 - std::min(1.0f, kFlingDecay * Time::RealDelta());

    if (m_IsPressed && !Input::IsHeld(Key::Mouse0))
        Release();
}

void TouchManager::StartPress()
{
    EndDrag();
    m_IsPressed = m_IsSnapping = true;
    m_StartPos = m_LastPos = cachedMousePosition = Input::PointerPosition();
    m_DragRatioY = 0;
    m_StepTime = 0;
}

void TouchManager::FollowPress()
{
    const Vec2 pointer = Input::PointerPosition();
    if (std::exchange(cachedMousePosition, pointer) == pointer)
    {
        // A finger that rests holds the list still.
        m_DragRatioY = 0;
        return;
    }

    if (!m_IsDragging && !m_IsDraggingHorizontally)
    {
        // Measured up to the previous step, as m_LastPos moves on below. After a jump from 0 to 30
        // pixels the drag starts on the next moving step, and the ratio holds just that step's
        // movement.
        const Vec2 travel = glm::abs(m_LastPos - m_StartPos);
        m_IsDragging = travel.y > kDragThreshold;
        // Vertical wins when both axes are past the threshold.
        m_IsDraggingHorizontally = !m_IsDragging && travel.x > kDragThreshold;
        if (m_IsDragging || m_IsDraggingHorizontally)
            RaycasterManager::SetUIRaycastEnabled(false);
    }
    if (m_IsDragging)
        m_DragRatioY = (pointer.y - m_LastPos.y) / static_cast<float>(Application::ScreenSize().y);
    m_LastPos = {m_IsDragging ? m_LastPos.x : pointer.x, m_IsDraggingHorizontally ? m_LastPos.y : pointer.y};
}

void TouchManager::Release()
{
    // m_DragRatioY is kept, so the movement runs on from the last step and then fades.
    m_IsPressed = false;
    m_LerpSpeed = kDefaultLerpSpeed;
    EndDrag();
}

void TouchManager::EndDrag()
{
    if (m_IsDragging || m_IsDraggingHorizontally)
        RaycasterManager::SetUIRaycastEnabled(true);
    m_IsDragging = m_IsDraggingHorizontally = false;
}

} // namespace foil
