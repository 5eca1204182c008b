/*
 * Gathers one line of typed text at a time, frame by frame, in a label that is never active.
 * StartInput opens a session and asks for frames, OnFrame edits the text, and Finish or
 * CancelInput closes the session. The waiting flag, the wish for frames and the system's text
 * entry are switched together at both ends, so a new way out has to reset all three.
 */
#include "ui/text/TouchKeyboardManager.h"

#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "framework/events/CEventManager.h"
#include "framework/events/Events.h"

namespace foil
{

namespace
{

constexpr int kDefaultMaxLength = 1000;

} // namespace

bool TouchKeyboardManager::StartInput(const std::string& startText, int maxLength, [[maybe_unused]] bool isHidden,
                                      bool doSpecialCharacterCheck)
{
    const Ref<TouchKeyboardManager> manager = Instance();
    if (!manager || manager->m_IsWaitingInput)
        return false;
    // Built on the first request and kept for the later ones.
    if (!manager->gt)
    {
        Object& label = manager->GetObject().AddChild("HiddenText");
        manager->gt = label.Add<ui::Label>();
        label.SetActive(false);
    }
    manager->m_IsWaitingInput = true;
    manager->SetWantsFrames(true);
    manager->m_DoSpecialCharacterCheck = doSpecialCharacterCheck;
    manager->gt->SetText(startText);
    manager->inputText = startText;
    manager->m_MaxLength = maxLength == 0 ? kDefaultMaxLength : maxLength;
    // Text entry raises the system's keyboard where the device has one.
    Input::SetEnteringText(true);
    return Input::IsEnteringText();
}

void TouchKeyboardManager::CancelInput()
{
    const Ref<TouchKeyboardManager> manager = Existing();
    if (!manager || !manager->m_IsWaitingInput)
        return;
    manager->m_IsWaitingInput = false;
    manager->SetWantsFrames(false);
    Input::SetEnteringText(false);
}

bool TouchKeyboardManager::IsWaitingInput()
{
    const Ref<TouchKeyboardManager> manager = Existing();
    return manager && manager->m_IsWaitingInput;
}

void TouchKeyboardManager::OnCreate()
{
    SetWantsFrames(m_IsWaitingInput);
}

void TouchKeyboardManager::OnFrame()
{
    if (!m_IsWaitingInput)
        return;
    std::string text = gt->Text();
    for (const char c : Input::TypedText())
        if (c != '\n' && c != '\r')
            text += c;
    if (Input::Repeated(Key::Backspace))
        PopCharacter(text);
    // Cuts from the end: with a limit of 5, four characters and three more typed in one frame
    // leave only the first of the three. A start text over the limit is cut here too, on the first
    // frame.
    while (CountCharacters(text) > m_MaxLength)
        PopCharacter(text);
    gt->SetText(text);
    inputText = text;
    if (Input::WentDown(Key::Return) || Input::WentDown(Key::KeypadEnter))
        Finish(inputText);
    else if (Input::WentDown(Key::Escape))
        Finish({});
}

void TouchKeyboardManager::Finish(std::string text)
{
    // The text came by value, so the swap changes the event's copy and leaves inputText as typed.
    if (m_DoSpecialCharacterCheck)
        for (char& c : text)
            if (c == '_' || c == ',' || c == '`')
                c = ' ';
    CEventManager::QueueEvent(CEventPlayer_WaitForKeyboardInput{text});
    m_IsWaitingInput = false;
    SetWantsFrames(false);
    Input::SetEnteringText(false);
}

} // namespace foil
