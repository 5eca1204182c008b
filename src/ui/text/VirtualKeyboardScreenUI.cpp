/*
 * Composes a text from presses of on-screen keys and hands it to a text field at the end. A key
 * passes its press to the screen, which edits m_CurrentString and redraws the output label; the
 * target field hears nothing until Done. OnCreate links the keys to the screen, and a change of
 * the capital layer relabels them.
 */
#include "ui/text/VirtualKeyboardScreenUI.h"

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "framework/sound/SoundManager.h"

#include <algorithm>

namespace foil
{

namespace
{

constexpr float kBlinkTime = 1;

// Bytes from 0x80 up pass unchanged, so the parts of a multi-byte UTF-8 character stay whole. It
// also keeps negative values away from tolower and toupper, where they are undefined.
std::string ChangeCase(std::string text, int (*change)(int))
{
    std::ranges::transform(text, text.begin(), [change](char c) {
        return static_cast<unsigned char>(c) < 0x80 ? static_cast<char>(change(c)) : c;
    });
    return text;
}

} // namespace

void VirtualKeyboardBtnKey::Init(VirtualKeyboardScreenUI& virtualKeyboardScreenUI)
{
    m_VirtualKeyboardScreenUI = virtualKeyboardScreenUI;
    EvaluateKey();
}

void VirtualKeyboardBtnKey::EvaluateKey()
{
    if (IsSpecial() || !m_VirtualKeyboardScreenUI)
        return;
    if (!m_VirtualKeyboardScreenUI->m_IsAltActive)
        m_KeyText->SetText(ChangeCase(m_String, [](int c) { return std::tolower(c); }));
    else
        m_KeyText->SetText(!m_AltString.empty() ? m_AltString
                                                : ChangeCase(m_String, [](int c) { return std::toupper(c); }));
}

void VirtualKeyboardBtnKey::OnPressButton()
{
    VirtualKeyboardScreenUI& screen = *m_VirtualKeyboardScreenUI;
    // What a plain key types is its label as EvaluateKey last set it: with "a" and the alternate
    // "1", it types "a", or "1" on the capital layer.
    if (m_IsCapital)
        screen.OnPressCapitalKey();
    else if (m_IsBack)
        screen.OnPressBackKey();
    else if (m_IsSpacebar)
        screen.OnPressSpaceKey();
    else if (m_IsDone)
        screen.OnPressDoneKey();
    else
        screen.OnPressButton(std::string(m_KeyText->Text()));
    SoundManager::GenericLightTap();
}

void VirtualKeyboardScreenUI::OnCreate()
{
    UIScreenBase::OnCreate();
    for (const Ref<VirtualKeyboardBtnKey>& key : m_VirtualKeyboardBtnKeyList)
        key->Init(*this);
}

void VirtualKeyboardScreenUI::SetInitialText(const std::string& text, ui::TextField& inputText)
{
    // The start text is taken whole, even over m_MaxLength; keys then add nothing until enough has
    // been deleted.
    m_InputText = inputText;
    m_CurrentString = text;
    UpdateOutputText();
}

void VirtualKeyboardScreenUI::OnPressButton(const std::string& text)
{
    if (CountCharacters(m_CurrentString) < m_MaxLength)
        m_CurrentString += text;
    UpdateOutputText();
}

void VirtualKeyboardScreenUI::OnPressBackKey()
{
    PopCharacter(m_CurrentString);
    UpdateOutputText();
}

void VirtualKeyboardScreenUI::OnPressSpaceKey()
{
    OnPressButton(" ");
}

void VirtualKeyboardScreenUI::OnPressDoneKey()
{
    // The field is optional here: without one the text is dropped, and the screen closes all the
    // same.
    if (m_InputText)
        m_InputText->Submit(m_CurrentString);
    CloseScreen();
}

void VirtualKeyboardScreenUI::ToggleAltActive()
{
    m_IsAltActive = !m_IsAltActive;
    for (const Ref<VirtualKeyboardBtnKey>& key : m_VirtualKeyboardBtnKeyList)
        key->EvaluateKey();
}

// The bar stays in the text while it is dark, so that nothing moves as it blinks.
void VirtualKeyboardScreenUI::UpdateOutputText()
{
    m_OutputShowText->SetText(m_CurrentString + (m_ShowLineCursor ? "|" : "<alpha=#00>|</color>"));
}

void VirtualKeyboardScreenUI::RunUpdate()
{
    UIScreenBase::RunUpdate();
    m_Timer += Time::Delta();
    if (m_Timer < kBlinkTime)
        return;
    // Starts again from zero instead of subtracting the blink time, so a frame of 2.5 seconds
    // flips the bar once and not on several frames in a row.
    m_Timer = 0;
    m_ShowLineCursor = !m_ShowLineCursor;
    UpdateOutputText();
}

} // namespace foil
