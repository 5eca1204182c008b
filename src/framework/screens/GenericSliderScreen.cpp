/*
 * Scrolls a list by setting the local height of its content. Input and ScrollToUI change the
 * target m_PosX, m_LerpPosX eases after it, and PlaceContent shows the result. The list's end
 * starts as a far limit and becomes a real one when MeasureEnd sees the end marker reach the
 * bottom of the view. Opening allows that search after a short delay, and ForgetEnd starts it
 * over.
 */
#include "framework/screens/GenericSliderScreen.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "shopfloor/input/TouchManager.h"

namespace foil
{

namespace
{

constexpr float kMouseWheelScrollSpeed = 96;
constexpr float kUnknownEnd = 90000;
constexpr float kLineUpTolerance = 5;
constexpr float kEvaluateDelay = 0.01f;
constexpr float kScrollDelay = 0.02f;
constexpr float kMeasuringDelay = 0.05f;
constexpr int kMostRefiningPasses = 1000;
constexpr int kMostScrollPasses = 10000;
constexpr float kLongestScrollStep = 30;

} // namespace

Sequence GenericSliderScreen::EvaluateActiveRestockUIScroller()
{
    co_await Seconds(kEvaluateDelay);
    ForgetEnd();
    if (!m_ScrollEndPosParent)
        m_UseAccurateMaxPos = false;
    // On an entry the marker rides up with the content. Without one it sits on the bottom marker
    // itself, so its depth is 0 and the list counts as ended where it stands.
    m_ScrollEndPos->SetParent(m_ScrollEndPosParent ? *m_ScrollEndPosParent : *m_ScrollEndComparer, Keep::LocalPose);
    m_ScrollEndPos->SetLocalPosition({0, m_ScrollEndPosParent ? m_ScrollEndPosOffsetYAmount : 0, 0});
}

void GenericSliderScreen::ScrollToUI(const Object& targetUI, bool instantSnapToPos, float offsetY)
{
    m_AnimGrp->Settle();
    float distance = DepthBelowView(targetUI) + offsetY;
    for (int pass = 0; pass < kMostScrollPasses; ++pass)
    {
        // All passes run within one frame, so Time::Delta() does not change between them. At 1/60
        // s a distance of 600 gives a step of 10, while 30 would give 0.5 and is raised to 1.
        m_PosX += glm::sign(distance) * Clamp(std::abs(distance) * Time::Delta(), 1, kLongestScrollStep);
        PlaceContent(m_PosX);
        distance = DepthBelowView(targetUI) + offsetY;
        if (IsLinedUp(distance) || m_PosX <= m_MinPosX || m_PosX >= m_MaxPosX)
            break;
    }
    if (instantSnapToPos)
        m_LerpPosX = m_PosX;
    // The loop moved the content only to measure it. Back at m_LerpPosX, it can ease towards the
    // new target, unless the snap has made both equal.
    PlaceContent(m_LerpPosX);
}

void GenericSliderScreen::ScrollToUIDelayed(Object& targetUI, bool instantSnapToPos, float offsetY)
{
    CallAfter(kScrollDelay,
              [=, this, target = Ref<Object>(targetUI)] { ScrollToUI(*target, instantSnapToPos, offsetY); });
}

void GenericSliderScreen::ScrollToTop()
{
    m_PosX = m_LerpPosX = m_MinPosX;
    PlaceContent(m_LerpPosX);
}

void GenericSliderScreen::OnPressMinMaximize()
{
    m_IsMinimized = !m_IsMinimized;
    ui::Insets insets = m_AnimGrp->GetInsets();
    insets.top = -(m_IsMinimized ? m_MaximizePosY : m_DefaultMinimizedY);
    m_AnimGrp->SetInsets(insets);
    ForgetEnd();
}

void GenericSliderScreen::OnCreate()
{
    UIScreenBase::OnCreate();
    m_DefaultMinimizedY = -m_AnimGrp->GetInsets().top;
}

void GenericSliderScreen::OnStart()
{
    UIScreenBase::OnStart();
    m_MouseWheelScrollSpeed = kMouseWheelScrollSpeed;
}

void GenericSliderScreen::Init()
{
    UIScreenBase::Init();
    if (m_EvalSliderMaxOnInit)
        Run(EvaluateActiveRestockUIScroller());
}

void GenericSliderScreen::OnOpenScreen()
{
    UIScreenBase::OnOpenScreen();
    if (m_EvalSliderMaxOnOpen)
        Run(EvaluateActiveRestockUIScroller());
    if (m_ResetScrollPosOnOpen)
        m_PosX = m_LerpPosX = 0;
    PlaceContent(m_LerpPosX);
    Run(DelayMeasuring());
}

void GenericSliderScreen::OnCloseScreen()
{
    UIScreenBase::OnCloseScreen();
    m_CanEvaluateMaxScrollPos = false;
}

void GenericSliderScreen::RunUpdate()
{
    // Measuring comes first, so that Drag() clamps to the newest end and undoes any shift made
    // while refining.
    MeasureEnd();
    Drag();
}

Sequence GenericSliderScreen::DelayMeasuring()
{
    co_await Seconds(kMeasuringDelay);
    m_AnimGrp->Settle();
    // A marker already above the bottom means a list shorter than the view. Refining would push
    // its content below 0, so the rough end is kept.
    m_UseAccurateMaxPos = DepthBelowView(*m_ScrollEndPos) >= 0;
    m_CanEvaluateMaxScrollPos = true;
}

void GenericSliderScreen::ForgetEnd()
{
    m_MaxPosFound = m_MaxPosAccurateFound = false;
    m_MaxPosX = kUnknownEnd;
}

void GenericSliderScreen::MeasureEnd()
{
    if (!m_CanEvaluateMaxScrollPos || (m_MaxPosFound && m_MaxPosAccurateFound))
        return;
    m_AnimGrp->Settle();
    if (!m_MaxPosFound && DepthBelowView(*m_ScrollEndPos) <= 0)
    {
        m_MaxPosFound = true;
        m_MaxPosX = std::max(m_SliderGrp->LocalPosition().y, 0.0f);
    }
    if (!m_UseAccurateMaxPos)
        m_MaxPosAccurateFound = true;
    if (m_MaxPosFound && !m_MaxPosAccurateFound)
        RefineEnd();
}

// The list was already past its end when that was noticed, so back it up. Drag() then puts it where it is shown.
void GenericSliderScreen::RefineEnd()
{
    for (int pass = 0; pass < kMostRefiningPasses; ++pass)
    {
        // With both multipliers at 1 and equal local and world units, a gap of -12 shrinks by 1 a
        // pass. At -5 it is not yet lined up, at -4 it is, and the content has moved down by 9.
        const float gap = DepthBelowView(*m_ScrollEndPos);
        if (gap < 0)
        {
            PlaceContent(m_SliderGrp->LocalPosition().y - m_ScrollSpeedMultiplier);
            // Counting down instead would pass the real end when refining takes several frames.
            m_MaxPosX = std::min(m_MaxPosX, m_SliderGrp->LocalPosition().y);
        }
        if (IsLinedUp(gap))
        {
            m_MaxPosAccurateFound = true;
            m_MaxPosX = Clamp(m_SliderGrp->LocalPosition().y, 0, m_MaxPosXClamp);
        }
        // A positive gap that is not lined up means the list was scrolled back from its end, so
        // the search goes on in a later frame.
        if (m_MaxPosAccurateFound || gap >= 0)
            return;
    }
}

void GenericSliderScreen::Drag()
{
    const Ref<TouchManager> touch = TouchManager::Instance();
    if (!touch)
        return;
    const float scrollSpeed = static_cast<float>(Application::ScreenSize().x);
    const float wheel = Input::WheelNotches() * (m_MouseWheelScrollInverted ? -1 : 1);
    m_PosX += (touch->m_DragRatioY * scrollSpeed - wheel * m_MouseWheelScrollSpeed) * m_ScrollSpeedMultiplier;

    // Once the finger lifts, the give is 0: the target is clamped to the end it had passed, and
    // the shown position eases back.
    const float give = touch->m_IsPressed ? m_ScrollSpeedMultiplier : 0;
    m_PosX = Clamp(m_PosX, m_MinPosX - m_MinHardLimit * give, m_MaxPosX + m_MaxHardLimit * give);
    if (TouchManager::IsSnappingToFinger())
        m_PosX = m_LerpPosX;
    m_LerpPosX = Lerp(m_LerpPosX, m_PosX, Time::Delta() * touch->m_LerpSpeed);
    PlaceContent(m_LerpPosX);
}

void GenericSliderScreen::PlaceContent(float position)
{
    m_SliderGrp->SetLocalPosition({0, position, 0});
}

float GenericSliderScreen::DepthBelowView(const Object& object) const
{
    return m_ScrollEndComparer->Position().y - object.Position().y;
}

bool GenericSliderScreen::IsLinedUp(float distance) const
{
    // The tolerance grows with the step that RefineEnd() takes, so that a larger step does not
    // leap over the window.
    return std::abs(distance) < kLineUpTolerance * m_ScrollSpeedMultiplier * m_GamepadJoystickSpeedMultiplier;
}

} // namespace foil
