#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

// Around the advert layer: the connectivity guard, the plug-in callback listener, the rate dialog and the store's
// review flow.
namespace foil
{

class ControllerScreenUIExtension;

// Watches the network. Without one it says so in an alert and may stop time; when it comes back it lets time go on
// and starts the advert service again. It only ever undoes a stop of its own.
class InternetAvailabilityTestScript : public Component
{
public:
    static Ref<InternetAvailabilityTestScript> instance();

    void CheckConnection();
    void Retry_Btn_Clicked() { CheckConnection(); }
    void ShowNativeAlert();
    void OnAlertCompleteHandler();

    bool isPause = false;
    bool timeScaleActive = true;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    bool m_IsWaitingForAlert = false;
    bool m_DidStopTime = false;
    bool m_IsCheckDue = false;
};

class NativeAndroidRateDialogListener;

// Logs what the advert controller reports, and opens the rate dialog when it asks.
class PluginCallbacksTest : public Component
{
public:
    static Ref<PluginCallbacksTest> instance();

    void promptReviewDialog();

    std::string dummyRemoteKey;
    int dummyDefaultRemoteValue = 0;
    // The dialog for a portrait screen and for a landscape one.
    Template<NativeAndroidRateDialogListener> PotraitNativeAndroidRateDialogMenu;
    Template<NativeAndroidRateDialogListener> NativeAndroidRateDialogMenu;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

// Five stars; three or more lead to the store's review flow and end the prompts for good.
class NativeAndroidRateDialogListener : public Component
{
public:
    void starsClicked(const Object& star);
    void rateInStoreClicked();
    void laterBtnClicked();

    TexturePtr passiveStar;
    TexturePtr activeStar;
    Required<ui::Label> title{*this, "title"};
    RefList<ui::Image> stars;
    Required<Object> finalPanel{*this, "finalPanel"};
    Required<ui::Button> rateButton{*this, "rateButton"};
    Required<ui::Button> exitButton{*this, "exitButton"};
    Ref<ControllerScreenUIExtension> m_ControllerScreenUIExtension;
    int index = 1;

private:
    void OnStart() override;
    void OnDestroy() override;
    void Close();

    float m_TimeScaleBefore = 1;
    bool m_IsClosed = false;
};

class InappReviewManager : public Component
{
public:
    void requireRate();

private:
    Sequence RunReview();
};

} // namespace foil
