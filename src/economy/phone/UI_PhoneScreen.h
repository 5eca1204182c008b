#pragma once

#include "framework/screens/UIScreenBase.h"

namespace foil
{

namespace ui
{
class Button;
class Graphic;
class Label;
} // namespace ui

// The phone's home screen: the clock, the day, a battery that runs down with the shop day, the bill badge and a button
// for each app. An app opens as its child; until the app closes the home buttons are dead and the phone stays up.
class UI_PhoneScreen : public UIScreenBase
{
public:
    Required<ui::Label> m_TimeText{*this, "m_TimeText"};
    Required<ui::Label> m_DayText{*this, "m_DayText"};
    Required<ui::Graphic> m_BatteryFill{*this, "m_BatteryFill"};
    RefList<ui::Button> m_PhoneButtonList; // the app buttons, live or dead together
    Required<Object> m_RentBillNotification{*this, "m_RentBillNotification"};
    Ref<Object> m_BannerGuard; // active while the phone is up, so that no banner covers it

    void SetBillNotificationVisible(bool isVisible);
    void SetPhoneButtonRaycastEnable(bool isEnable);

    void OnPressExitPhoneMode();
    void OnPressBuyProductBtn();
    void OnPressBuyFurnitureBtn();
    void OnPressExpandShopBtn();
    void OnPressSettingBtn();
    void OnPressManageEventBtn();
    void OnPressHireWorkerBtn();
    void OnPressCheckPriceScreenBtn();
    void OnPressRentBillBtn();

    // As its button does. Returns whether there was an app to open.
    bool OpenApp(Ref<UIScreenBase> app);

protected:
    void RunUpdate() override;
    void OnChildScreenClosed(UIScreenBase& childScreen) override;
    void OnOpenScreen() override;
    void OnCloseScreen() override;
};

} // namespace foil
