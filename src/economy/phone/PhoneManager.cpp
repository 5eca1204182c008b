/*
 * Raises and lowers the phone by setting one flag, which the slide in OnFrame follows over the
 * next frames, while the player controller and touch controls are switched at once. Lowering has
 * to pass CanClosePhone. UI_PhoneScreen shuts that gate through SetCanClosePhone when an app opens
 * and reopens it when the app closes, so an exit pressed inside an app becomes a step back. The
 * load and day-start events are passed on to the bills app if there is one.
 */
#include "economy/phone/PhoneManager.h"

#include "economy/bills/RentBillScreen.h"
#include "economy/phone/UI_PhoneScreen.h"
#include "economy/restock/RestockItemScreen.h"
#include "framework/events/CEventManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/CPlayerData.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "ui/tutorial/ControlSets.h"

namespace foil
{

namespace
{

constexpr float kSlideVolume = 0.1f;
constexpr float kLowerPitch = 0.8f;
constexpr float kEventAppDelay = 0.1f;

} // namespace

void PhoneManager::OnEnable()
{
    using Self = PhoneManager;
    CEventManager::AddListener<CEventPlayer_GameDataFinishLoaded>(*this, &Self::OnGameDataFinishLoaded);
    CEventManager::AddListener<CEventPlayer_FinishHideLoadingScreen>(*this, &Self::OnFinishHideLoadingScreen);
    CEventManager::AddListener<CEventPlayer_OnDayStarted>(*this, &Self::OnDayStarted);
    CEventManager::AddListener<CEventPlayer_OnDayEnded>(*this, &Self::OnDayEnded);
}

void PhoneManager::OnDisable()
{
    CEventManager::RemoveListeners(*this);
}

void PhoneManager::OnGameDataFinishLoaded()
{
    if (m_RentBillScreen)
        m_RentBillScreen->OnGameFinishLoaded();
}

void PhoneManager::OnDayStarted()
{
    if (CPlayerData::Data().m_CurrentDay <= 0)
        return; // the first morning owes nothing yet
    if (m_RentBillScreen)
        m_RentBillScreen->EvaluateNewDayBill();
}

void PhoneManager::OnFrame()
{
    const float step = Time::Delta() * m_LerpSpeed;
    // At the default speed of 3 a full slide takes a third of a second. The timer runs back from
    // wherever it stands, so a reversal halfway does not jump.
    m_Timer = Clamp01(m_Timer + (m_IsPhoneMode ? step : -step));
    const Vec3 start = m_StartPos->Position();
    // Both end points are read anew each frame, so the phone keeps its place between them when
    // they move.
    m_PhoneGrp->SetPosition(start + (m_EndPos->Position() - start) * m_Timer);
}

void PhoneManager::EnterPhoneMode()
{
    PhoneManager& phone = *Instance();
    SoundManager::PlayAudio("SFX_Throw", kSlideVolume);
    InteractionPlayerController::Instance()->OnEnterPhoneScreenMode();
    phone.m_IsPhoneMode = true;
    phone.m_UI_PhoneScreen->OpenScreen();
    ShowTouchControls(false);
}

void PhoneManager::ExitPhoneMode()
{
    PhoneManager& phone = *Instance();
    if (CanClosePhone())
    {
        SoundManager::PlayAudio("SFX_Throw", kSlideVolume, kLowerPitch);
        InteractionPlayerController::Instance()->OnExitPhoneScreenMode();
        phone.m_IsPhoneMode = false;
        phone.m_RestockItemScreen->OnPhoneLowered(); // its cart is no app of the phone's, and would stay up
    }
    // Tests the flag and not whether the branch above ran, so a refused exit leaves the touch
    // controls hidden.
    if (!phone.m_IsPhoneMode)
        ShowTouchControls(true);
    // A phone that stays up keeps its home screen: only an app is backed out of.
    if (!phone.m_IsPhoneMode || phone.m_UI_PhoneScreen->HasChildScreen())
        phone.m_UI_PhoneScreen->OnPressBack();
}

// While the phone is up, the thumbs belong to its screen.
void PhoneManager::ShowTouchControls(bool isShown)
{
    ForShownControlSets([isShown](auto& controls) {
        if (isShown)
            controls.ShowGameUiButton(), controls.ShowTouchPad();
        else
            controls.HideGameUiButton(), controls.HideTouchPad();
    });
}

bool PhoneManager::CanClosePhone()
{
    const PhoneManager& phone = *Instance();
    // The second flag covers the short wait in DelayOpenManageEventScreen, when the phone is
    // rising but no app has yet shut the first gate.
    return phone.m_CanClosePhone && !phone.m_IsOpeningPhone;
}

void PhoneManager::SetCanClosePhone(bool canClose)
{
    Log::Info(" removing tab tooltip");
    // The old tooltip goes first in either case, so repeated calls with true do not add one on top
    // of another.
    InteractionPlayerController::RemoveToolTip(EGameAction::ClosePhone);
    if (canClose)
        InteractionPlayerController::AddToolTip(EGameAction::ClosePhone);
    Instance()->m_CanClosePhone = canClose;
}

Sequence PhoneManager::DelayOpenManageEventScreen()
{
    // Set before the phone is raised, so that an exit pressed during the wait cannot lower it
    // before the app opens.
    m_IsOpeningPhone = true;
    EnterPhoneMode();
    co_await Seconds(kEventAppDelay);
    m_UI_PhoneScreen->OnPressManageEventBtn();
    // Cleared only after the button press has run. If an app opened, m_CanClosePhone is false by
    // now and takes over; if there was none, the phone can be lowered again.
    m_IsOpeningPhone = false;
}

void PhoneManager::SetBillNotificationVisible(bool isVisible)
{
    m_UI_PhoneScreen->SetBillNotificationVisible(isVisible);
}

} // namespace foil
