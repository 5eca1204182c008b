#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

// The stand-ins' own screens: full-screen cards over everything, which halt the game while they are up, free the
// pointer and close by mouse, touch, key and gamepad; and small panels pinned to the screen.
namespace foil::services
{

class Overlay
{
public:
    // A card over a dark backdrop. The button's text is set by the caller; Enter, Space, Escape and the pad's A and
    // B press it while it may be used.
    Overlay(std::string_view name, std::string_view title, std::string_view message, bool leavesGame);
    Overlay(const Overlay&) = delete;
    ~Overlay(); // takes it down, and lets the game go on if nothing else halts it

    ui::Label& Title() const { return *m_Title; }
    ui::Label& Message() const { return *m_Message; }
    ui::Button& Button() const { return *m_Button; }
    ui::Label& ButtonText() const { return *m_ButtonText; }

    // True when the button was pressed this frame, by any device.
    bool WasPressed();

private:
    Ref<Object> m_Root;
    Ref<ui::Label> m_Title;
    Ref<ui::Label> m_Message;
    Ref<ui::Button> m_Button;
    Ref<ui::Label> m_ButtonText;
    bool m_LeavesGame = false;
    bool m_WasClicked = false;
    bool m_WasCaptured = false;
};

// A small panel pinned to the screen, under the overlays: a banner or an MREC.
Object& PinnedPanel(std::string_view name, Vec2 size, Vec2 anchor, std::string_view text);

} // namespace foil::services
