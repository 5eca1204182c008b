#pragma once

#include "engine/anim/ClipPlayer.h"
#include "engine/ui/Label.h"
#include "framework/singletons/CSingleton.h"

namespace foil
{

// The overlay that hides a scene change. The first one lasts the whole run.
class LoadingScreen : public CSingleton<LoadingScreen>
{
public:
    // Fades in at 0%. Effects are silent from here until it has faded out again.
    static void OpenScreen();
    static void SetPercentDone(int percent);
    // The scene has loaded: shows 100%, and stays up until FinishLoading.
    static void CloseScreen();
    // The game stands: fades out, and then announces CEventPlayer_FinishHideLoadingScreen.
    void FinishLoading();

    static bool IsShown();

    Required<Object> m_ScreenGrp{*this, "m_ScreenGrp"};
    Required<ClipPlayer> m_ScreenAnim{*this, "m_ScreenAnim"};
    Required<ui::Label> m_PercentText{*this, "m_PercentText"};

private:
    void OnCreate() override { KeepFirstInstance(); }
    Sequence DelayHide();

    SequenceHandle m_DelayHide;
};

} // namespace foil
