/*
 * Eases a panel toward a target position and shifts that target as the finger drags. The axis,
 * limits and direction come from the subclass's GetTrack, so the stepping is shared. An indicator
 * slides between two positions recorded at the start, in proportion to the panel's own position.
 */
#include "shopfloor/input/TouchScroll.h"

#include "engine/input/Input.h"

namespace foil
{

void TouchScroll::ResetTouch()
{
    m_FingerTouched = false;
    m_FingerTouchTime = 0;
}

void TouchScroll::OnStart()
{
    if (!m_ScrollIndicator || !m_ScrollIndicatorEnd)
        return;
    m_ScrollIndicatorStartPos = m_ScrollIndicator->Position();
    m_ScrollIndicatorEndPos = m_ScrollIndicatorEnd->Position();
}

void TouchScroll::OnFrame()
{
    const Track track = GetTrack();
    Object& panel = GetObject();
    panel.SetLocalPosition(Lerp(panel.LocalPosition(), m_ScrollerLerpPos, Time::Delta() * m_ScrollerLerpSpeed));

    if (Input::WentDown(Key::Mouse0))
    {
        mStartPosition = Input::PointerPosition();
        m_FingerTouched = true;
    }
    if (m_FingerTouched)
        m_FingerTouchTime += Time::Delta();
    // At 60 frames a second the first 0.0167 seconds pass either delay, so following begins in the
    // frame of the press.
    if (m_FingerTouchTime > track.touchDelay)
        FollowFinger(track);
    // Named with its class so that the vertical override, which also sends the panel back to 0,
    // does not run on release.
    if (Input::WentUp(Key::Mouse0))
        TouchScroll::ResetTouch();

    if (m_ScrollIndicator && m_ScrollIndicatorEnd && track.indicatorEnd != 0)
        m_ScrollIndicator->SetPosition(Lerp(m_ScrollIndicatorStartPos, m_ScrollIndicatorEndPos,
                                            panel.LocalPosition()[track.axis] / track.indicatorEnd));
}

Vec3 TouchScroll::OnAxis(float position) const
{
    Vec3 point(0);
    point[GetTrack().axis] = position;
    return point;
}

void TouchScroll::FollowFinger(const Track& track)
{
    const float position = GetObject().LocalPosition()[track.axis];
    // A panel outside its limits is put back first. The stored pointer is not updated here, so
    // this frame's movement counts in a later one.
    if (position < track.lowest || position > track.highest)
        return GetObject().SetLocalPosition(OnAxis(Clamp(position, track.lowest, track.highest)));

    const Vec2 pointer = Input::PointerPosition();
    const float drag = (pointer - std::exchange(mStartPosition, pointer))[track.axis] * m_ScrollSensitivity;
    // A drag of 10 pixels at 0.4 shifts the target by 4, or when not inverse by -8 horizontally
    // and -4 vertically.
    const float target = m_ScrollerLerpPos[track.axis] + drag * (m_IsScrollingInverse ? 1 : track.normalFactor);
    SetScrollLerpPos(Clamp(target, track.lowest, track.highest));
}

TouchScroll::Track TouchScrollHorizontal::GetTrack() const
{
    return {.axis = 0,
            .lowest = m_ScrollLimitMaxX,
            .highest = m_ScrollLimitMinX,
            .indicatorEnd = m_ScrollLimitMaxX,
            .touchDelay = 0.001f,
            .normalFactor = -2};
}

void TouchScrollVertical::ResetTouch()
{
    TouchScroll::ResetTouch();
    // Moves the target alone, so the panel glides back instead of jumping.
    SetScrollLerpPos(0);
}

TouchScroll::Track TouchScrollVertical::GetTrack() const
{
    return {.axis = 1,
            .lowest = m_ScrollLimitMaxY,
            .highest = m_ScrollLimitMinY,
            .indicatorEnd = m_ScrollLimitMinY,
            .touchDelay = 0.01f,
            .normalFactor = -1};
}

} // namespace foil
