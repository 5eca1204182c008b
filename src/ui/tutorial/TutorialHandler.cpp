/*
 * Decides after a load whether the shop is played as a guided day, then runs the walking and
 * looking guides, the timed camera turns and the end of the lesson. The first move and look inputs
 * push the guides on, each behind a flag that lets its guide start once. EndOfGuides gives back
 * both thumbs and passes on to the later steps through CatchUpWithPosition. isTutorial gates the
 * guides, and ResetTheThings clears it after storing that a lesson has ended.
 */
#include "ui/tutorial/TutorialHandler.h"

#include "customers/visit/CustomerManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/TouchPad.h"
#include "framework/events/CEventManager.h"
#include "framework/events/Events.h"
#include "framework/state/CPlayerData.h"
#include "mobile/calling/MyGlobalAdsHandler.h"
#include "shopfloor/player/LookCameraController.h"
#include "ui/tutorial/ControlSets.h"
#include "ui/tutorial/TutorialManager.h"

// When the day is guided, the guides, the camera turns and the end of the lesson. The steps are in
// TutorialHandlerSteps.cpp.
namespace foil
{

namespace
{

constexpr std::string_view kFinishedSetting = "EasyTutorial";

} // namespace

Ref<TutorialHandler> TutorialHandler::Guiding()
{
    // The result is empty both without a handler and on an unguided day, so callers need a single
    // test.
    const Ref<TutorialHandler> handler = Existing();
    return handler && handler->isTutorial ? handler : Ref<TutorialHandler>();
}

// A shop that has not got past its control guides cannot be played unguided: nothing lifts the first lock but the
// guides, so it is guided whatever the setting says.
bool TutorialHandler::IsGuidedShop()
{
    // With the setting at 1, a shop of level 0 still at kNamingPosition is guided, while one of
    // level 1 at the same position is not. Any stored value other than 1 means guided.
    const CGameData& game = CPlayerData::Data();
    const bool isBeforeTheTasks = game.m_TutorialIndex <= TutorialManager::kNamingPosition && game.m_ShopLevel <= 0;
    return StoredSettings::GetInt(kFinishedSetting) != 1 || isBeforeTheTasks;
}

void TutorialHandler::OnEnable()
{
    CEventManager::AddListener<CEventPlayer_GameDataFinishLoaded>(*this, &TutorialHandler::OnGameDataFinishLoaded);
}

void TutorialHandler::OnDisable()
{
    // Undoes OnEnable, so that switching the object off and on does not leave two listeners.
    CEventManager::RemoveListeners(*this);
}

// The saved shop is whole only now: a load has just replaced the furniture that the lesson switches.
void TutorialHandler::OnGameDataFinishLoaded()
{
    if (IsGuidedShop())
        StartGuided();
    else
        StartUnguided();
}

void TutorialHandler::StartGuided()
{
    // Set before frames are asked for: OnFrame gives them up when it finds neither a lesson nor a
    // camera turn.
    isTutorial = true;
    SetWantsFrames(true);
    if (const Ref<MyGlobalAdsHandler> adverts = MyGlobalAdsHandler::instance())
        adverts->CustomEvent("Tutorial_Day_Started");
    SetCollidersOfCounters(false);
    if (trashCollider)
        trashCollider->SetEnabled(false);
    if (openCloseCollider)
        openCloseCollider->SetEnabled(false);

    // Both thumbs go dark here; JoystickGuide then brings back the walking one alone.
    joyStick->SetActive(false);
    touchPad->SetActive(false);
    if (joystickAnimationIcon)
        joystickAnimationIcon->SetActive(true);
    if (trashObject)
        trashObject->SetActive(false);
    SetNormalControls(false);
    WakeCustomerManager();
    ShowKeyHintsPastTheLesson();
    Run(JoystickGuide());
    PhoneButtonsInteraction();
    if (const Ref<MyGlobalAdsHandler> adverts = MyGlobalAdsHandler::instance())
        adverts->HideSimpleBanner();
}

void TutorialHandler::StartUnguided()
{
    isTutorial = false;
    if (trashObject)
        trashObject->SetActive(true);
    if (joystickAnimationIcon)
        joystickAnimationIcon->SetActive(false);
    WakeCustomerManager();
    SetNormalControls(true);
    PhoneButtonsInteraction();
    if (const Ref<UIAssetsHolder> normal = UIAssetsHolder::Shown())
        normal->ShowGameUiButton();
    ShowBannerIfSwitchedOn();
}

void TutorialHandler::ShowBannerIfSwitchedOn()
{
    const Ref<MyGlobalAdsHandler> adverts = MyGlobalAdsHandler::instance();
    if (adverts && MyGlobalAdsHandler::RemoteDataValue_DefaultBool(MyGlobalAdsHandler::kStandardBannerSwitch))
        adverts->ShowSimpleBanner();
}

void TutorialHandler::WakeCustomerManager() const
{
    if (customerManager)
        customerManager->GetObject().SetActive(true);
}

void TutorialHandler::ShowKeyHintsPastTheLesson()
{
    if (!inputTooltipListDisplay)
        return;
    // Position 8 still hides the hints and 9 shows them. The group stays active and only turns
    // transparent, so it must also stop taking input, or it would block touches unseen.
    const bool isShown = CPlayerData::Data().m_TutorialIndex > kLastHiddenHintsPosition;
    inputTooltipListDisplay->SetOpacity(isShown ? 1 : 0);
    inputTooltipListDisplay->SetInteractable(isShown);
    inputTooltipListDisplay->SetBlocksPointer(isShown);
}

void TutorialHandler::SetNormalControls(bool isNormal)
{
    // One flag drives both canvases, so the two are never switched on together here.
    playerCanvas->SetActive(isNormal);
    tutorialCanvas->SetActive(!isNormal);
}

void TutorialHandler::SetThumbs(bool isShown)
{
    joyStick->SetActive(isShown);
    touchPad->SetActive(isShown);
    if (const Ref<ui::TouchPad> pad = touchPad->Get<ui::TouchPad>())
        pad->SetInteractable(isShown);
}

// Control guides --------------------------------------------------------------------------------------------------

Sequence TutorialHandler::JoystickGuide()
{
    co_await Seconds(0);
    joystickGuidingScreen->SetActive(true);
    touchGuidingScreen->SetActive(false);
    joyStick->SetActive(true);
    touchPad->SetActive(false);
    // Adds nothing to the total; the 1 for walking follows in TouchPadGuide.
    TutorialManager::AddTaskValue(ETutorialTaskCondition::joystick, 0);
}

void TutorialHandler::OnMoveInput()
{
    // May be called for every move input: the icon is simply hidden again, and joystickBool keeps
    // the guide from starting twice.
    const Ref<TutorialHandler> handler = Existing();
    if (!handler || !handler->GetObject().IsActiveInScene())
        return;
    handler->TurnOffJoystickIcon();
    handler->DisplayTouchPadGuide();
}

void TutorialHandler::OnLookInput()
{
    const Ref<TutorialHandler> handler = Existing();
    // A look made before the looking guide is up does not count. Without this test, a player who
    // turns while learning to walk would skip that guide.
    if (!handler || !handler->GetObject().IsActiveInScene() || !handler->m_IsTouchGuideShown)
        return;
    handler->TurnOffTouchPadIcon();
    handler->DisplayNextGuide();
}

void TutorialHandler::TurnOffJoystickIcon()
{
    if (joystickAnimationIcon)
        joystickAnimationIcon->SetActive(false);
}

void TutorialHandler::TurnOffTouchPadIcon()
{
    if (touchPadAnimationIcon)
        touchPadAnimationIcon->SetActive(false);
}

void TutorialHandler::DisplayTouchPadGuide()
{
    // The day is tested first, so input on an unguided day leaves joystickBool unset and a guided
    // day can still start the guide.
    if (!isTutorial || std::exchange(joystickBool, true))
        return;
    Run(TouchPadGuide());
}

Sequence TutorialHandler::TouchPadGuide()
{
    // The walking thumb stays for these 2 seconds, then gives way to the looking one.
    // m_IsTouchGuideShown is set only after the swap, so looks during the wait are ignored.
    co_await Seconds(kGuideDelay);
    if (touchPadAnimationIcon)
        touchPadAnimationIcon->SetActive(true);
    touchGuidingScreen->SetActive(true);
    joystickGuidingScreen->SetActive(false);
    touchPad->SetActive(true);
    joyStick->SetActive(false);
    m_IsTouchGuideShown = true;
    TutorialManager::AddTaskValue(ETutorialTaskCondition::joystick, 1);
}

void TutorialHandler::DisplayNextGuide()
{
    if (!isTutorial || std::exchange(touchPadBool, true))
        return;
    Run(EndOfGuides());
}

Sequence TutorialHandler::EndOfGuides()
{
    co_await Seconds(kGuideDelay);
    touchPad->SetActive(true);
    joyStick->SetActive(true);
    touchGuidingScreen->SetActive(false);
    joystickGuidingScreen->SetActive(false);
    TutorialManager::AddTaskValue(ETutorialTaskCondition::touchPad, 1);
    if (tutorialManager)
        tutorialManager->OnGameDataFinishLoaded_Copy();
    // Comes last: should it begin a camera turn, the thumbs are hidden for it, and the lines above
    // would bring them back in the middle of the turn.
    CatchUpWithPosition();
}

// Camera turns ----------------------------------------------------------------------------------------------------

void TutorialHandler::lookAtTheTarget(const Object& target)
{
    // For the length of the turn OnFrame moves the view, so the thumbs and the camera's own
    // controller are off. StopCameraTurn gives both back.
    SetThumbs(false);
    cameraController->SetEnabled(false);
    const Object& view = cameraController->GetObject();
    // The helper object is put where the camera is and turned to the target, and its rotation
    // becomes the goal. The goal is fixed now; a target that moves later is not followed.
    emptyTransform->SetPosition(view.Position());
    emptyTransform->SetRotation(LookRotation(target.Position() - view.Position()));
    m_LerpCameraTargetRot = emptyTransform->Rotation();
    m_IsLerpingCameraRot = true;
    SetWantsFrames(true);
    // A turn that is still running has its end pending. Left alone, the end of a turn begun 1
    // second ago would stop the new one after half a second instead of 1.5.
    m_CameraTurn.Stop();
    m_CameraTurn = Run(StopCameraTurn());
}

bool TutorialHandler::IsLeadingToNaming() const
{
    // Without a task manager or a renamer there is nowhere to lead, and the answer is false.
    const Ref<ShopRenamer> renamer = tutorialManager ? tutorialManager->m_ShopRenamer : Ref<ShopRenamer>();
    return isTutorial && renamer && renamer->m_IsTutorial && !renamer->m_IsInArea;
}

// Only a guided day or a camera turn has anything to do.
void TutorialHandler::OnFrame()
{
    // A turn still under way when the lesson ends keeps its frames until it is done.
    // ResetTheThings leaves giving them up to this line.
    if (!isTutorial && !m_IsLerpingCameraRot)
        return SetWantsFrames(false);
    // Asked anew each frame: the prompt appears after the first look that counted and goes once
    // OnEnterZone sets m_IsInArea.
    if (m_NamingPrompt)
        m_NamingPrompt->SetActive(touchPadBool && IsLeadingToNaming());
    if (!m_IsLerpingCameraRot)
        return;
    Object& view = cameraController->GetObject();
    // Each frame covers a share of what is left, so the turn slows towards its end. At 60 frames a
    // second and a speed of 3 that is 5 percent a frame, which leaves about 1 percent after 1.5
    // seconds. It never quite arrives, so time ends it and not the angle.
    view.SetRotation(Lerp(view.Rotation(), m_LerpCameraTargetRot, Time::Delta() * m_LerpCameraRotSpeed));
}

Sequence TutorialHandler::StopCameraTurn()
{
    co_await Seconds(kCameraTurnTime);
    m_IsLerpingCameraRot = false;
    emptyTransform->SetLocalRotation(Quat(1, 0, 0, 0));
    // The controller gets the view's final angles before it is enabled, so that it carries on from
    // there without a jump. DeltaAngle makes them signed: 350 degrees becomes -10.
    const Vec3 angles = EulerAngles(cameraController->GetObject().LocalRotation());
    cameraController->SetRotationAngles(DeltaAngle(0, angles.x), DeltaAngle(0, angles.y));
    cameraController->SetEnabled(true);
    SetThumbs(true);
}

// The end of the lesson -------------------------------------------------------------------------------------------

void TutorialHandler::ResetTheThings()
{
    // isTutorial is cleared below, so a second call does nothing and the rating prompt is asked
    // for once a lesson.
    if (!isTutorial)
        return;
    StoredSettings::SetInt(kFinishedSetting, 1);
    ShowKeyHintsPastTheLesson();
    if (const Ref<MyGlobalAdsHandler> adverts = MyGlobalAdsHandler::instance())
        adverts->PromptRateMenu();
    isTutorial = false;
    ShowBannerIfSwitchedOn();
    if (phoneButtonsInteraction)
        phoneButtonsInteraction->SetActive(false);
    SetNormalControls(true);
}

void TutorialHandler::ChangeTutorialStatus()
{
    const Ref<TutorialManager> tasks = tutorialManager;
    // With 10 groups, position 9 is still guided and 10 is not; without a task manager the day is
    // unguided. Only the flag changes here, not the controls or the stored setting.
    isTutorial = tasks && CPlayerData::Data().m_TutorialIndex < Count(tasks->m_TutorialSubGroupList);
}

// No frames: at the end of this one.
Sequence TutorialHandler::HideAfterFrames(Ref<Object> target, int frames)
{
    if (frames == 0)
        co_await EndOfFrame();
    for (int i = 0; i < frames; ++i)
        co_await NextFrame();
    // Tested after the waiting, since the target may have gone in the meantime.
    if (target)
        target->SetActive(false);
}

} // namespace foil
