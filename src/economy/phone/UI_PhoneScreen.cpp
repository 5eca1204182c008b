/*
 * Runs the home screen as a launcher: each app button fetches its screen from PhoneManager and
 * hands it to OpenApp. That opens it as a child, bars the phone from being lowered and disables
 * the home buttons. OnChildScreenClosed undoes all of this, so the two must be kept in step. While
 * the screen runs, the clock and battery are refreshed from LightManager, whereas the day is
 * copied once at opening.
 */
#include "economy/phone/UI_PhoneScreen.h"

#include "customers/workers/HireWorkerScreen.h"
#include "economy/bills/RentBillScreen.h"
#include "economy/expansion/ExpansionShopUIScreen.h"
#include "economy/furniture/FurnitureShopUIScreen.h"
#include "economy/phone/PhoneManager.h"
#include "economy/prices/CheckPriceScreen.h"
#include "economy/restock/RestockItemScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "framework/sound/SoundManager.h"
#include "shopfloor/daylight/LightManager.h"
#include "ui/hud/GameUIScreen.h"
#include "ui/menus/SettingScreen.h"
#include "ui/tutorial/TutorialHandler.h"

namespace foil
{

namespace
{

constexpr float kTapVolume = 0.15f;

} // namespace

void UI_PhoneScreen::SetBillNotificationVisible(bool isVisible)
{
    m_RentBillNotification->SetActive(isVisible);
}

void UI_PhoneScreen::SetPhoneButtonRaycastEnable(bool isEnable)
{
    for (const Ref<ui::Button>& button : m_PhoneButtonList)
        button->SetInteractable(isEnable);
}

void UI_PhoneScreen::OnPressExitPhoneMode()
{
    // The tutorial can hold the phone up; this button then does nothing.
    if (TutorialHandler::CanLowerPhone())
        PhoneManager::ExitPhoneMode();
}

bool UI_PhoneScreen::OpenApp(Ref<UIScreenBase> app)
{
    SoundManager::PlayAudio("SFX_ButtonLightTap", kTapVolume);
    // An app that is not set still gives the tap sound, but leaves before the locks below.
    // Otherwise no child would ever close to release them.
    if (!app)
        return false;
    OpenChildScreen(*app);
    PhoneManager::SetCanClosePhone(false);
    SetPhoneButtonRaycastEnable(false);
    return true;
}

void UI_PhoneScreen::OnPressBuyProductBtn()
{
    // The home canvas is hidden only if the app really opened, since it is a closing child that
    // brings it back.
    if (OpenApp(Ref<UIScreenBase>(*PhoneManager::Instance()->m_RestockItemScreen)))
        ToggleScreenGroupCanvas(false); // the app shows it again as it closes
}

void UI_PhoneScreen::OnPressBuyFurnitureBtn()
{
    // The manager's field has the app's own type, so it is rewrapped as the base that OpenApp
    // takes. The conversion needs the complete class, hence the app headers included above.
    OpenApp(Ref<UIScreenBase>(PhoneManager::Instance()->m_FurnitureShopUIScreen.Get()));
}

void UI_PhoneScreen::OnPressExpandShopBtn()
{
    OpenApp(Ref<UIScreenBase>(PhoneManager::Instance()->m_ExpandShopUIScreen.Get()));
}

void UI_PhoneScreen::OnPressManageEventBtn()
{
    // This field is already declared with the base type and needs no conversion.
    OpenApp(PhoneManager::Instance()->m_SetGameEventUIScreen);
}

void UI_PhoneScreen::OnPressHireWorkerBtn()
{
    OpenApp(Ref<UIScreenBase>(PhoneManager::Instance()->m_HireWorkerScreen.Get()));
}

void UI_PhoneScreen::OnPressCheckPriceScreenBtn()
{
    OpenApp(Ref<UIScreenBase>(PhoneManager::Instance()->m_CheckPriceScreen.Get()));
}

void UI_PhoneScreen::OnPressRentBillBtn()
{
    OpenApp(Ref<UIScreenBase>(PhoneManager::Instance()->m_RentBillScreen.Get()));
}

// The settings lie over the phone rather than in it, so the phone may still be lowered.
void UI_PhoneScreen::OnPressSettingBtn()
{
    SoundManager::PlayAudio("SFX_ButtonLightTap", kTapVolume);
    SettingScreen::OpenScreen(false);
}

void UI_PhoneScreen::OnChildScreenClosed(UIScreenBase& /*childScreen*/)
{
    Log::Info("CHILD SCREEN CLOSED");
    // Releases both locks set by OpenApp, whichever app it was.
    PhoneManager::SetCanClosePhone(true);
    SetPhoneButtonRaycastEnable(true);
    // An app that hid the home screen and was backed out of would leave an empty phone up.
    if (IsScreenOpen())
        ToggleScreenGroupCanvas(true);
}

void UI_PhoneScreen::OnOpenScreen()
{
    UIScreenBase::OnOpenScreen();
    // Needed at each opening, because OnCloseScreen leaves the buttons disabled.
    SetPhoneButtonRaycastEnable(true);
    if (m_BannerGuard)
        m_BannerGuard->SetActive(true);
    // Takes the text the HUD is showing, so the two agree. Without a HUD the label keeps its
    // former text.
    if (const Ref<GameUIScreen> hud = GameUIScreen::Existing())
        m_DayText->SetText(hud->m_DayText->Text());
}

void UI_PhoneScreen::OnCloseScreen()
{
    UIScreenBase::OnCloseScreen();
    SetPhoneButtonRaycastEnable(false);
    if (m_BannerGuard)
        m_BannerGuard->SetActive(false);
}

void UI_PhoneScreen::RunUpdate()
{
    // With no clock in the scene, the time and battery stay as they were.
    const Ref<LightManager> clock = LightManager::Existing();
    if (!clock)
        return;
    m_TimeText->SetText(clock->ShownTime());
    // The reading grows through the day as a fraction, so 0.25 leaves the battery at 0.75.
    m_BatteryFill->SetFillAmount(1 - clock->GetPercentTillDayEnd());
}

} // namespace foil
