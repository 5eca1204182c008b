#pragma once

#include "engine/scene/Sequence.h"
#include "framework/singletons/CSingleton.h"

namespace foil
{

// The groups of one set of on-screen controls that screens and modes switch. The game has two such sets, the normal
// one and the guided first day's, each the holder of its own: T is the holder class itself.
template <class T>
class ControlSet : public CSingleton<T>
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

    // The holder when its set is the one in use.
    static Ref<T> Shown()
    {
        const Ref<T> holder = T::Existing();
        return holder && holder->GetObject().IsActiveInScene() ? holder : Ref<T>();
    }

    Required<Object> touchPad{*this, "touchPad"};
    Required<Object> jStaticButton{*this, "jStaticButton"}; // stands in for the joystick while packs are opened
    Required<Object> gameUiScreenButtons{*this, "gameUiScreenButtons"};
    Required<Object> enterButton{*this, "enterButton"};
    Required<Object> watchVideoHiringOneDay{*this, "watchVideoHiringOneDay"};

private:
    // The last request of a frame wins.
    static void Show(Object& group, SequenceHandle& hiding)
    {
        hiding.Stop();
        group.SetActive(true);
    }

    // Late, so that a button that hides its own group still delivers its key-up.
    void HideAfterFrame(Object& group, SequenceHandle& hiding)
    {
        hiding.Stop();
        hiding = this->Run(DeactovateButton(group));
    }

    static Sequence DeactovateButton(Ref<Object> group)
    {
        co_await EndOfFrame();
        group->SetActive(false);
    }

    SequenceHandle m_JStaticHiding;
    SequenceHandle m_GameUiHiding;
};

} // namespace foil
