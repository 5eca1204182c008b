#pragma once

#include "engine/ui/Box.h"
#include "framework/screens/UIScreenBase.h"

namespace foil
{

// A screen with a list that scrolls up and down by finger, wheel or the gamepad's selection. A scroll position is the
// content's local height. The list's end is found on the way: when its end marker rises to the bottom marker.
class GenericSliderScreen : public UIScreenBase
{
public:
    Required<ui::Box> m_AnimGrp{*this, "m_AnimGrp"};                    // the list's panel
    Required<Object> m_SliderGrp{*this, "m_SliderGrp"};                 // the moving content
    Required<Object> m_ScrollEndComparer{*this, "m_ScrollEndComparer"}; // at the bottom edge of the view
    Required<Object> m_ScrollEndPos{*this, "m_ScrollEndPos"};           // the end marker
    // The last shown entry, which the derived screen sets, and the end marker's height on it.
    Ref<Object> m_ScrollEndPosParent;
    float m_ScrollEndPosOffsetYAmount = 0;

    bool m_ResetScrollPosOnOpen = true;
    bool m_EvalSliderMaxOnInit = true;
    bool m_EvalSliderMaxOnOpen = false;
    bool m_MouseWheelScrollInverted = false;
    float m_MaximizePosY = -100;
    float m_ScrollSpeedMultiplier = 1;
    float m_GamepadJoystickSpeedMultiplier = 1; // widens what counts as lined up
    float m_MaxPosXClamp = 100000;
    float m_MouseWheelScrollSpeed = 100; // per notch; every list takes 96 when it starts
    float m_GamepadScrollSpeed = 0;      // kept for the screens that set it: the pad only scrolls to its selection
    float m_MinPosX = 0;
    // How far a held drag may pull the list past its ends.
    float m_MinHardLimit = 100;
    float m_MaxHardLimit = 100;

    // Run this whenever the set of shown entries changes.
    Sequence EvaluateActiveRestockUIScroller();

    // Scrolls until the entry lies `offsetY` above the bottom marker.
    void ScrollToUI(const Object& targetUI, bool instantSnapToPos, float offsetY);
    void ScrollToUIDelayed(Object& targetUI, bool instantSnapToPos, float offsetY);
    void OnPressMinMaximize();
    void ScrollToTop();

    void OnCreate() override;
    void OnStart() override;

protected:
    void Init() override;
    void OnOpenScreen() override;
    void OnCloseScreen() override;
    void RunUpdate() override;

    float m_PosX = 0;     // where it is heading
    float m_LerpPosX = 0; // where it is shown
    float m_MaxPosX = 5000;
    bool m_CanEvaluateMaxScrollPos = false;
    bool m_MaxPosFound = false;
    bool m_MaxPosAccurateFound = false;
    bool m_UseAccurateMaxPos = false;

private:
    Sequence DelayMeasuring();
    void ForgetEnd();
    void MeasureEnd();
    void RefineEnd();
    void Drag();

    void PlaceContent(float position);
    float DepthBelowView(const Object& object) const;
    bool IsLinedUp(float distance) const;

    bool m_IsMinimized = false;
    float m_DefaultMinimizedY = 0;
};

} // namespace foil
