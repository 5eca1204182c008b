#pragma once

#include "framework/singletons/CSingleton.h"
#include "ui/hud/ENotEnoughResourceText.h"

namespace foil
{

namespace ui
{
class Label;
}

// The warning toast: one line that says why something was refused.
class NotEnoughResourceTextPopup : public CSingleton<NotEnoughResourceTextPopup>
{
public:
    // The same reason again within two seconds is dropped, as is any while every line is showing.
    static void ShowText(ENotEnoughResourceText notEnoughResourceText);
    // The reason shown last, until its two seconds are over.
    static ENotEnoughResourceText CurrentReason();

    std::vector<std::string> m_StringList; // translation keys, by reason
    RefList<Object> m_ShowTextObjectList;  // each line hides itself
    RefList<ui::Label> m_ShowTextList;

    void OnFrame() override;

private:
    void Show(ENotEnoughResourceText reason);

    float m_ResetTimer = 0;
    ENotEnoughResourceText m_CurrentNotEnoughResourceText = ENotEnoughResourceText::None;
};

} // namespace foil
