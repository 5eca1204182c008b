#pragma once

#include "engine/ui/Label.h"
#include "framework/singletons/CSingleton.h"

namespace foil
{

// Takes a line of text from the keyboard the player has: the system's on-screen one where there is one, the physical
// one otherwise. The finished text arrives as CEventPlayer_WaitForKeyboardInput, which nobody hears:
// the shop's own text fields take their typing directly.
class TouchKeyboardManager : public CSingleton<TouchKeyboardManager>
{
public:
    // Refused while a text is awaited. A maxLength of 0 allows 1000 characters. With doSpecialCharacterCheck, each "_",
    // "," and "`" of the result becomes a space. isHidden asks for masked input, which only a system keyboard can give.
    static bool StartInput(const std::string& startText, int maxLength, bool isHidden,
                           bool doSpecialCharacterCheck = true);
    // Drops the keyboard without sending anything.
    static void CancelInput();
    static bool IsWaitingInput();

    void OnFrame() override;

private:
    void OnCreate() override; // a keyboard that waits for nothing costs no frames
    void Finish(std::string text);

    std::string inputText;
    int m_MaxLength = 1000;
    Ref<ui::Label> gt; // the text so far, never shown
    bool m_IsWaitingInput = false;
    bool m_DoSpecialCharacterCheck = true;
};

} // namespace foil
