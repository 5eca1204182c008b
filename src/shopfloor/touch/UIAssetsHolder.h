#pragma once

#include "framework/singletons/CSingleton.h"

namespace foil
{

// The groups of on-screen controls that screens and modes switch. None of them is seen unless touch is in use, which
// is MobileControlsHolder's business. Reach it with Existing().
class UIAssetsHolder : public CSingleton<UIAssetsHolder>
{
public:
    void ShowTouchPad() { touchPad->SetActive(true); }
    void HideTouchPad() { touchPad->SetActive(false); }
    void ShowJStatic() { Show(*jStaticButton, m_JStaticHiding); }
    void HideJStatic() { HideAfterFrame(*jStaticButton, m_JStaticHiding); }
    void ShowGameUiButton() { Show(*gameUiScreenButtons, m_GameUiHiding); }
    void HideGameUiButton() { HideAfterFrame(*gameUiScreenButtons, m_GameUiHiding); }
    void ShowEnterButton() { enterButton->SetActive(true); }
    void HideEnterButton() { enterButton->SetActive(false); }
    void ShowWatchVideoButton_OneDayHiring() { watchVideoHiringOneDay->SetActive(true); }
    void HideWatchVideoButton_OneDayHiring() { watchVideoHiringOneDay->SetActive(false); }

    Required<Object> touchPad{*this, "touchPad"};
    Required<Object> jStaticButton{*this, "jStaticButton"}; // stands in for the joystick while packs are opened
    Required<Object> gameUiScreenButtons{*this, "gameUiScreenButtons"};
    Required<Object> enterButton{*this, "enterButton"};
    Required<Object> watchVideoHiringOneDay{*this, "watchVideoHiringOneDay"};

private:
    static void Show(Object& group, SequenceHandle& hiding);
    void HideAfterFrame(Object& group, SequenceHandle& hiding);
    static Sequence DeactovateButton(Ref<Object> group);

    SequenceHandle m_JStaticHiding;
    SequenceHandle m_GameUiHiding;
};

} // namespace foil
