#pragma once

#include "framework/singletons/CSingleton.h"

namespace foil
{

// Follows the mouse or the first finger for the scrolling lists: decides when a press has become a drag, measures it
// in steps of a twentieth of a second, and lets it run out after the release. The first one lasts the whole run.
class TouchManager : public CSingleton<TouchManager>
{
public:
    static bool IsDragging() { return Instance()->m_IsDragging; }
    static bool IsDraggingHorizontally() { return Instance()->m_IsDraggingHorizontally; }
    // True once after each press, for the first list that asks.
    static bool IsSnappingToFinger() { return std::exchange(Instance()->m_IsSnapping, false); }

    bool m_IsEnabled = true;
    bool m_IsPressed = false;
    float m_DragRatioY = 0; // the last step's movement, in screen heights
    float m_LerpSpeed = 5;  // how fast the lists ease toward their target

    void OnCreate() override { KeepFirstInstance(); }
    void OnFrame() override;
    void OnQuit() override {} // it goes on answering

private:
    void StartPress();
    void FollowPress();
    void Release();
    void EndDrag();

    bool m_IsDragging = false;
    bool m_IsDraggingHorizontally = false;
    bool m_IsSnapping = false;
    Vec2 m_StartPos{0};
    Vec2 m_LastPos{0}; // stands still on the axis that is not being dragged
    Vec2 cachedMousePosition{0};
    float m_StepTime = 0;
};

} // namespace foil
