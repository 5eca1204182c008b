#pragma once

#include "framework/singletons/CSingleton.h"

namespace foil
{

class CheckPriceScreen;
class ExpansionShopUIScreen;
class FurnitureShopUIScreen;
class HireWorkerScreen;
class RentBillScreen;
class RestockItemScreen;
class UI_PhoneScreen;
class UIScreenBase;

// The phone in the player's hand: it slides up in front of the eye with its home screen, puts the player into phone
// mode, and keeps the phone up while an app is open. It hands the day's events on to the bills app.
class PhoneManager : public CSingleton<PhoneManager>
{
public:
    // Up or down. Lowering is refused while an app is open, but it still backs out of the open app.
    static void EnterPhoneMode();
    static void ExitPhoneMode();
    static bool CanClosePhone();
    static void SetCanClosePhone(bool canClose);
    static bool IsPhoneMode() { return Existing() && Existing()->m_IsPhoneMode; }

    // Clicking a play table raises the phone straight into the event app.
    Sequence DelayOpenManageEventScreen();
    void SetBillNotificationVisible(bool isVisible);

    // The model slides between the two points.
    Required<Object> m_PhoneGrp{*this, "m_PhoneGrp"};
    Required<Object> m_StartPos{*this, "m_StartPos"};
    Required<Object> m_EndPos{*this, "m_EndPos"};

    // The home screen and its apps. The apps that are not built here take their own classes when they are.
    Required<UI_PhoneScreen> m_UI_PhoneScreen{*this, "m_UI_PhoneScreen"};
    Required<RestockItemScreen> m_RestockItemScreen{*this, "m_RestockItemScreen"};
    Ref<FurnitureShopUIScreen> m_FurnitureShopUIScreen;
    Ref<ExpansionShopUIScreen> m_ExpandShopUIScreen;
    Ref<UIScreenBase> m_SetGameEventUIScreen; // the play-event app
    Ref<CheckPriceScreen> m_CheckPriceScreen;
    Ref<HireWorkerScreen> m_HireWorkerScreen;
    Ref<RentBillScreen> m_RentBillScreen;

    float m_LerpSpeed = 3; // of m_Timer, a second

protected:
    virtual void OnGameDataFinishLoaded();
    virtual void OnFinishHideLoadingScreen() {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnDayStarted();
    void OnDayEnded() {}
    static void ShowTouchControls(bool isShown);

    bool m_IsPhoneMode = false;    // where the slide is heading
    bool m_IsOpeningPhone = false; // raising it for an app, which must not be lowered meanwhile
    bool m_CanClosePhone = true;
    float m_Timer = 0; // 0 down .. 1 up
};

} // namespace foil
