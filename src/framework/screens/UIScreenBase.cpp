/*
 * Opens, closes and updates a menu screen. OpenScreen and CloseScreen run the virtual hooks, which
 * set m_IsScreenOpen and show or hide the group. A parent and its child screen refer to each
 * other, and closing the child releases both links. Init runs on a loading event, or from OnStart
 * for a screen built later, and RunUpdate waits for it.
 */
#include "framework/screens/UIScreenBase.h"

#include "engine/ui/Group.h"
#include "framework/events/CEventManager.h"
#include "framework/screens/ControllerScreenUIExtManager.h"
#include "framework/state/GameInstance.h"

namespace foil
{

void UIScreenBase::OpenScreen()
{
    if (m_CloseIfScreenOpened && m_IsScreenOpen)
        return CloseScreen();
    OnOpenScreen();
    ControllerScreenUIExtManager::OnOpenScreen(m_ControllerScreenUIExtension);
}

void UIScreenBase::CloseScreen()
{
    if (!m_IsScreenOpen)
        return;
    OnCloseScreen();
    ControllerScreenUIExtManager::OnCloseScreen(m_ControllerScreenUIExtension);
}

void UIScreenBase::OpenChildScreen(UIScreenBase& childScreen)
{
    m_CurrentChildScreen = childScreen;
    // The link is set before opening because OpenScreen may close a child that is already open,
    // and that close must reach this parent to clear m_CurrentChildScreen.
    childScreen.SetParentScreen(*this);
    childScreen.OpenScreen();
}

void UIScreenBase::CloseChildScreen(UIScreenBase& childScreen)
{
    if (m_CurrentChildScreen != &childScreen)
        return;
    // Cleared before the hook runs, so that a child opened from within the hook is not wiped.
    m_CurrentChildScreen = {};
    OnChildScreenClosed(childScreen);
}

void UIScreenBase::OnPressBack()
{
    // If A opened B and B opened C, a press on A closes only C.
    if (m_CurrentChildScreen)
        m_CurrentChildScreen->OnPressBack();
    else
        CloseScreen();
}

void ShowScreenGroup(Object& screenGroup, bool isShown)
{
    if (const Ref<ui::Group> group = screenGroup.Get<ui::Group>())
        group->SetShown(isShown);
    else
        screenGroup.SetActive(isShown);
}

void UIScreenBase::ToggleScreenGroupCanvas(bool toggle)
{
    ShowScreenGroup(*m_ScreenGroup, toggle);
}

void UIScreenBase::OnCreate()
{
    m_ControllerScreenUIExtension = GetObject().Get<ControllerScreenUIExtension>();
}

void UIScreenBase::OnEnable()
{
    CEventManager::AddListener<CEventPlayer_GameDataFinishLoaded>(*this, &UIScreenBase::OnGameDataFinishLoaded);
    CEventManager::AddListener<CEventPlayer_FinishHideLoadingScreen>(*this, &UIScreenBase::OnFinishHideLoadingScreen);
}

void UIScreenBase::OnStart()
{
    // One that was opened before its first frame must not be left open and invisible.
    UIScreenBase::ToggleScreenGroupCanvas(m_IsScreenOpen);
    // One that is built once the game is running has missed both of the calls to Init.
    if (GameInstance::Flags().m_HasFinishHideLoadingScreen && !m_FinishLoading)
        Init();
}

void UIScreenBase::OnDisable()
{
    CEventManager::RemoveListener<CEventPlayer_GameDataFinishLoaded>(*this, &UIScreenBase::OnGameDataFinishLoaded);
    CEventManager::RemoveListener<CEventPlayer_FinishHideLoadingScreen>(*this,
                                                                        &UIScreenBase::OnFinishHideLoadingScreen);
}

void UIScreenBase::OnFrame()
{
    if (m_IsScreenOpen && m_FinishLoading && !m_CurrentChildScreen)
        RunUpdate();
}

void UIScreenBase::OnOpenScreen()
{
    m_IsScreenOpen = true;
    // The qualified call skips a derived screen's override.
    UIScreenBase::ToggleScreenGroupCanvas(true);
}

void UIScreenBase::OnCloseScreen()
{
    m_IsScreenOpen = false;
    UIScreenBase::ToggleScreenGroupCanvas(false);
    // The link is emptied before the parent is told, so a child reopened by the parent keeps its
    // new link.
    if (const Ref<UIScreenBase> parent = std::exchange(m_ParentScreen, {}))
        parent->CloseChildScreen(*this);
}

void UIScreenBase::OnFinishHideLoadingScreen()
{
    // The game data event may have initialised the screen already.
    if (!m_FinishLoading)
        Init();
}

} // namespace foil
