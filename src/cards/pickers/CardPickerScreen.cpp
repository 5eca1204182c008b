/*
 * Shows and hides the popup and keeps the controller menu in step with it. The derived pickers
 * call Open and Close and supply OnPressBackButton, which OnFrame calls on Escape.
 */
#include "cards/pickers/CardPickerScreen.h"

#include "engine/input/Input.h"
#include "engine/ui/Group.h"
#include "framework/screens/ControllerScreenUIExtManager.h"
#include "framework/screens/UIScreenBase.h"
#include "framework/sound/SoundManager.h"

namespace foil
{

void CardPickerScreen::Open(int position)
{
    m_CurrentIndex = position;
    // A position outside the list leaves every button unlit.
    for (int i = 0; i < Count(m_BtnHighlightList); ++i)
        if (m_BtnHighlightList[i])
            m_BtnHighlightList[i]->SetActive(i == position);
    SoundManager::GenericMenuOpen();
    ShowPopup(true);

    // The button is the parent of its highlight. It has to be set before OnOpenScreen is told of
    // the menu; if any link is absent, the former start button stays.
    if (m_ControllerScreenUIExtension && IsIndexOf(m_BtnHighlightList, position) && m_BtnHighlightList[position])
        if (const Ref<Object> button = m_BtnHighlightList[position]->Parent())
            if (const Ref<ControllerButton> stop = button->Get<ControllerButton>())
                m_ControllerScreenUIExtension->m_StartControllerButton = stop;
    ControllerScreenUIExtManager::OnOpenScreen(m_ControllerScreenUIExtension);
}

void CardPickerScreen::Close()
{
    ShowPopup(false);
    ControllerScreenUIExtManager::OnCloseScreen(m_ControllerScreenUIExtension);
}

void CardPickerScreen::OnFrame()
{
    const bool isOnTop = ControllerScreenUIExtManager::CurrentCtrlScreenUIExt() == m_ControllerScreenUIExtension;
    if (m_IsScreenOpen && isOnTop && Input::WentUp(Key::Escape))
        OnPressBackButton();
}

void CardPickerScreen::ShowPopup(bool isShown)
{
    m_IsScreenOpen = isShown;
    // OnFrame has work only while the popup is open.
    SetWantsFrames(isShown);
    ShowScreenGroup(*m_ScreenGrp, isShown);
}

} // namespace foil
