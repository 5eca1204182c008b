#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "framework/screens/UIScreenBase.h"

namespace foil
{

class VirtualKeyboardScreenUI;

// One key of the on-screen keyboard. A letter key shows its character in lower case, or on the capital layer its
// alternate text, or its character in upper case. The four special keys keep the label they were built with.
class VirtualKeyboardBtnKey : public Component
{
public:
    Required<ui::Label> m_KeyText{*this, "m_KeyText"};
    std::string m_String;
    std::string m_AltString;
    bool m_IsSpacebar = false;
    bool m_IsBack = false;
    bool m_IsCapital = false;
    bool m_IsDone = false;
    Ref<VirtualKeyboardScreenUI> m_VirtualKeyboardScreenUI;

    void Init(VirtualKeyboardScreenUI& virtualKeyboardScreenUI);
    void EvaluateKey();
    void OnPressButton(); // the key's button

private:
    bool IsSpecial() const { return m_IsSpacebar || m_IsBack || m_IsCapital || m_IsDone; }
};

// The keyboard that the gamepad types with. The navigation opens it for a text field; the player composes the text key
// by key, and Done puts it into the field as if it had been typed there.
class VirtualKeyboardScreenUI : public UIScreenBase
{
public:
    Required<ui::Label> m_OutputShowText{*this, "m_OutputShowText"};
    Ref<ui::TextField> m_InputText;
    RefList<VirtualKeyboardBtnKey> m_VirtualKeyboardBtnKeyList;
    bool m_IsAltActive = false;
    bool m_ShowLineCursor = false;
    int m_MaxLength = 30;
    float m_Timer = 0;
    std::string m_CurrentString;

    void SetInitialText(const std::string& text, ui::TextField& inputText);

    void OnPressButton(const std::string& text); // appends, while there is room
    void OnPressBackKey();
    void OnPressSpaceKey();
    void OnPressDoneKey();
    void OnPressCapitalKey() { ToggleAltActive(); }
    void ToggleAltActive();
    void UpdateOutputText();

    void OnCreate() override;

protected:
    void RunUpdate() override;
};

} // namespace foil
