#pragma once

#include "engine/scene/Object.h"

namespace foil
{

// A panel that follows a drag along one axis between two limits, and moves an indicator to match.
class TouchScroll : public Component
{
public:
    float m_ScrollerLerpSpeed = 5;
    float m_ScrollSensitivity = 0.4f;
    bool m_IsScrollingInverse = true; // the panel moves with the finger
    Ref<Object> m_ScrollIndicator;
    Ref<Object> m_ScrollIndicatorEnd;

    void SetScrollingNormal() { m_IsScrollingInverse = false; }
    void SetScrollingInverse() { m_IsScrollingInverse = true; }
    void SetScrollLerpPos(float position) { m_ScrollerLerpPos = OnAxis(position); }
    virtual void ResetTouch();

    void OnStart() override;
    void OnFrame() override;

protected:
    struct Track
    {
        int axis;
        float lowest;
        float highest;
        float indicatorEnd; // where the panel is when the indicator is at its end
        float touchDelay;
        float normalFactor; // of a drag that is not inverse
    };
    virtual Track GetTrack() const = 0;

private:
    Vec3 OnAxis(float position) const;
    void FollowFinger(const Track& track);

    Vec3 m_ScrollIndicatorStartPos{0};
    Vec3 m_ScrollIndicatorEndPos{0};
    Vec3 m_ScrollerLerpPos{0};
    bool m_FingerTouched = false;
    float m_FingerTouchTime = 0;
    Vec2 mStartPosition{0};
};

// In both, the limit called Min is the higher one.
class TouchScrollHorizontal : public TouchScroll
{
public:
    float m_ScrollLimitMinX = 60;
    float m_ScrollLimitMaxX = -500;

private:
    Track GetTrack() const override;
};

class TouchScrollVertical : public TouchScroll
{
public:
    float m_ScrollLimitMinY = 150;
    float m_ScrollLimitMaxY = 0;

    void ResetTouch() override; // and heads back to the start
    void OnEnable() override { ResetTouch(); }

private:
    Track GetTrack() const override;
};

} // namespace foil
