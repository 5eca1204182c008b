/*
 * Leads the player through naming the shop and stores the name as it changes. SetIsTutorial arms
 * the step, OnEnterZone holds the player and opens the intro, and the buttons lead on to the entry
 * and the confirmation, which can go back to the entry. Edits go straight into the player data,
 * and the screens read the name back from there. The controller's screen extensions are opened and
 * closed in step with the visible screens.
 */
#include "ui/tutorial/ShopRenamer.h"

#include "framework/events/CEventManager.h"
#include "framework/events/Events.h"
#include "framework/screens/ControllerScreenUIExtManager.h"
#include "framework/state/CPlayerData.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "ui/hud/GameUIScreen.h"
#include "ui/tutorial/TutorialManager.h"

#include <algorithm>

namespace foil
{

namespace
{

// One list serves both SetIsTutorial, which adds these hints, and OnEnterZone, which removes them,
// so an action added here is also cleaned up.
constexpr EGameAction kMovementActions[] = {EGameAction::MoveForward, EGameAction::MoveLeft, EGameAction::MoveBackward,
                                            EGameAction::MoveRight,   EGameAction::Jump,     EGameAction::Sprint};

void HideMarker()
{
    if (const Ref<TutorialManager> tasks = TutorialManager::Existing(); tasks && tasks->m_TutorialTargetIndicator)
        tasks->m_TutorialTargetIndicator->SetActive(false);
}

void Navigate(const Ref<ControllerScreenUIExtension>& from, const Ref<ControllerScreenUIExtension>& to)
{
    ControllerScreenUIExtManager::OnCloseScreen(from);
    ControllerScreenUIExtManager::OnOpenScreen(to);
}

} // namespace

const std::string& ShopRenamer::ShopName()
{
    return CPlayerData::Data().m_PlayerName;
}

void ShopRenamer::SetShopName(const std::string& name)
{
    CPlayerData::Data().m_PlayerName = name;
}

void ShopRenamer::OnEnable()
{
    CEventManager::AddListener<CEventPlayer_GameDataFinishLoaded>(*this, &ShopRenamer::OnGameDataFinishLoaded);
}

void ShopRenamer::OnGameDataFinishLoaded()
{
    // At these two positions the naming is still to come, so the object stays active for it. At
    // any other, the saved name goes onto the sign and the object switches itself off; an empty
    // name leaves the sign's text alone.
    const int position = CPlayerData::Data().m_TutorialIndex;
    if (position == 0 || position == TutorialManager::kNamingPosition)
        return;
    if (!ShopName().empty())
        m_ShopName->SetPlainText(ShopName());
    GetObject().SetActive(false);
}

void ShopRenamer::SetIsTutorial()
{
    // A load may have switched the object off, so it is woken first. Clearing m_IsInArea lets the
    // zone start the naming again.
    GetObject().SetActive(true);
    m_IsInArea = false;
    m_IsTutorial = true;
    // The sign is blank until the entry screen opens, though the default name is already stored;
    // ShowName then puts it on the sign.
    m_ShopName->SetPlainText({});
    SetShopName(std::string(kDefaultShopName));
    GameUIScreen::SetGameUIVisible(false);
    for (const EGameAction action : kMovementActions)
        InteractionPlayerController::AddToolTip(action);
}

void ShopRenamer::OnEnterZone()
{
    // Acts once for each SetIsTutorial: m_IsInArea stops a second entry during the naming, and
    // m_IsTutorial is cleared by the confirmation.
    if (m_IsInArea || !m_IsTutorial)
        return;
    m_IsInArea = true;
    if (const Ref<InteractionPlayerController> player = InteractionPlayerController::Existing())
    {
        // The UI mode and the movement lock last through all three screens and are left in
        // OnPressConfirmShopName. Another way out of the naming would have to leave both as well.
        player->EnterUIMode();
        player->ForceLookAt(*m_FollowTarget, kTurnSpeed);
        player->TeleportTo(m_FollowTarget->Position());
        player->EnterLockMoveMode();
    }
    GameUIScreen::SetGameUIVisible(false);
    m_IntroScreen->SetActive(true);
    HideMarker();
    for (const EGameAction action : kMovementActions)
        InteractionPlayerController::RemoveToolTip(action);
    ControllerScreenUIExtManager::OnOpenScreen(m_ControllerScreenUIExtension_IntroScreen);
}

void ShopRenamer::ShowName(const std::string& name)
{
    m_SetName->SetPlainText(name);
    m_SetNameInputDisplay->SetPlainText(name);
    m_ShopName->SetPlainText(name);
}

void ShopRenamer::OnPressGoNextButton()
{
    m_IntroScreen->SetActive(false);
    m_NameScreen->SetActive(true);
    ShowName(ShopName());
    // ShowName has filled both labels of the entry screen; hiding the typing one keeps the name
    // from showing twice.
    m_SetNameInputDisplay->GetObject().SetActive(false);
    Navigate(m_ControllerScreenUIExtension_IntroScreen, m_ControllerScreenUIExtension_NameScreen);
}

void ShopRenamer::OnInputChanged(const std::string& text)
{
    // While typing, m_SetNameInputDisplay stands in for m_SetName. The text is stored at every
    // change, so the saved name can be blank for a time; OnPressSetNameButton is what holds a
    // blank one back.
    m_SetNameInputDisplay->SetPlainText(text);
    m_ShopName->SetPlainText(text);
    m_SetNameInputDisplay->GetObject().SetActive(true);
    m_SetName->GetObject().SetActive(false);
    SetShopName(text);
}

void ShopRenamer::OnInputTextSelected(const std::string& text)
{
    // Only the labels and the field change here; the stored name waits for an edit.
    m_SetNameInputDisplay->GetObject().SetActive(true);
    m_SetNameInput->SetText(text);
    m_SetName->GetObject().SetActive(false);
}

void ShopRenamer::OnInputTextUpdated(const std::string& text)
{
    // The entry is over: the field, all three labels and the stored name get the same text, and
    // the two labels swap back.
    m_SetNameInput->SetText(text);
    ShowName(text);
    m_SetNameInputDisplay->GetObject().SetActive(false);
    m_SetName->GetObject().SetActive(true);
    SetShopName(text);
}

void ShopRenamer::OnPressSetNameButton()
{
    // all_of is true for an empty range, so "" is refused like "   ", while " a" passes with its
    // space kept. The lambda takes an unsigned char because isspace is undefined for negative
    // values.
    const std::string& name = ShopName();
    if (std::ranges::all_of(name, [](unsigned char c) { return std::isspace(c) != 0; }))
        return;
    m_NameScreen->SetActive(false);
    m_ConfirmNameScreen->SetActive(true);
    Navigate(m_ControllerScreenUIExtension_NameScreen, m_ControllerScreenUIExtension_ConfirmNameScreen);
}

void ShopRenamer::OnPressRenameButton()
{
    GameUIScreen::SetGameUIVisible(false);
    ShowName(ShopName());
    m_NameScreen->SetActive(true);
    m_ConfirmNameScreen->SetActive(false);
    m_SetNameInputDisplay->GetObject().SetActive(false);
    Navigate(m_ControllerScreenUIExtension_ConfirmNameScreen, m_ControllerScreenUIExtension_NameScreen);
}

void ShopRenamer::OnPressConfirmShopName()
{
    // All three are switched off, whichever is open.
    for (Object* screen : {m_IntroScreen.Get(), m_NameScreen.Get(), m_ConfirmNameScreen.Get()})
        screen->SetActive(false);
    if (const Ref<InteractionPlayerController> player = InteractionPlayerController::Existing())
    {
        player->ExitUIMode();
        player->ExitLockMoveMode();
    }
    GameUIScreen::SetGameUIVisible(true);
    ControllerScreenUIExtManager::OnCloseScreen(m_ControllerScreenUIExtension_ConfirmNameScreen);
    // Reads and clears the flag in one step, so the tutorial moves to position 1 only when this
    // naming was part of it. The position is written before the task manager is told to evaluate,
    // so that it can find the new one.
    if (std::exchange(m_IsTutorial, false))
    {
        CPlayerData::Data().m_TutorialIndex = 1;
        if (const Ref<TutorialManager> tasks = TutorialManager::Existing())
            tasks->EvaluateTaskVisibility();
        HideMarker();
    }
    GetObject().SetActive(false);
}

} // namespace foil
