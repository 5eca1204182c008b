#pragma once

#include "engine/scene/Object.h"
#include "framework/screens/ControllerScreenUIExtension.h"

namespace foil
{

// What the expansion and rarity pickers share: a popup of choice buttons, one of which is highlighted as the current
// choice. Positions count the buttons from 0; the pickers say which value each position stands for.
class CardPickerScreen : public Component
{
public:
    Ref<ControllerScreenUIExtension> m_ControllerScreenUIExtension;
    Required<Object> m_ScreenGrp{*this, "m_ScreenGrp"};
    RefList<Object> m_BtnHighlightList; // in button order
    int m_CurrentIndex = 0;

    bool IsScreenOpen() const { return m_IsScreenOpen; }
    virtual void OnPressBackButton() = 0;

protected:
    // Highlights the position, shows the popup and hands it the gamepad, starting on the highlighted button.
    void Open(int position);
    // Hides the popup and gives the gamepad back.
    void Close();

    void OnCreate() override { SetWantsFrames(false); }
    // Escape is back, as long as this popup is the topmost menu.
    void OnFrame() override;

private:
    void ShowPopup(bool isShown);

    bool m_IsScreenOpen = false;
};

} // namespace foil
