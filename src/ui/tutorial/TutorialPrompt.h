#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "shopfloor/input/EGameAction.h"

namespace foil
{

// A line of the guided day that says what to do, beside a badge that names the control doing it on the device in
// use: "E" or "Left click", "RB", or a tap. The key hints are hidden for the whole lesson, so this is what tells a
// player which key to press.
class TutorialPrompt : public Component
{
public:
    // The actions whose controls the badge names, one after the other: the four move keys, say.
    std::vector<EGameAction> m_Actions;
    // A name in place of the looked-up one, for what is no single binding (the mouse, a stick); empty: look it up.
    std::array<std::string, 3> m_ControlNames; // by Device
    Required<ui::Label> m_Badge{*this, "m_Badge"};

    // The badge's text on this device.
    std::string BadgeText(Device device) const;
    // What a key or button is called on the badge.
    static std::string KeyName(Key key);

private:
    void OnEnable() override { Refresh(); }
    void OnFrame() override;
    void Refresh();

    Device m_ShownDevice = Device::KeyboardAndMouse;
    std::string m_ShownText;
};

} // namespace foil
