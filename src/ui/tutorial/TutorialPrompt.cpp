/*
 * Works out which control the badge should name for the device last used and writes it to the
 * label. OnEnable and OnFrame both go through Refresh, which asks BadgeText for the text and
 * touches the label only on a change.
 */
#include "ui/tutorial/TutorialPrompt.h"

#include "engine/text/Localization.h"
#include "shopfloor/input/InputManager.h"

namespace foil
{

std::string TutorialPrompt::KeyName(Key key)
{
    switch (key)
    {
    case Key::Mouse0:
        return Localization::Translate("Left click");
    case Key::Mouse1:
        return Localization::Translate("Right click");
    case Key::Mouse2:
        return Localization::Translate("Middle click");
    default:
        return InputManager::GetKeycodeName(key);
    }
}

std::string TutorialPrompt::BadgeText(Device device) const
{
    // A fixed name wins on every device, touch included, and the bindings are not consulted.
    if (const std::string& name = m_ControlNames[static_cast<int>(device)]; !name.empty())
        return Localization::Translate(name);
    if (device == Device::Touch)
        return Localization::Translate("Tap");

    std::string text;
    for (const EGameAction action : m_Actions)
    {
        std::string name;
        if (device == Device::Gamepad)
        {
            const auto buttons = InputManager::GetActionBindedGamepadBtnList(action);
            // Only the first binding is named; an action with none gives an empty name and is
            // skipped below, without a stray space.
            name = buttons.empty() ? "" : InputManager::GetGamepadButtonName(buttons.front());
            // Searching for an empty string succeeds at 0, so the second test keeps an unbound
            // action from becoming a bare "D-pad".
            if (std::string_view("↑↓←→").find(name) != std::string_view::npos && !name.empty())
                name = Localization::Translate("D-pad") + " " + name; // an arrow alone reads as a direction
        }
        else
        {
            const auto keys = InputManager::GetActionBindedKeyList(action);
            name = keys.empty() ? "" : KeyName(keys.front());
        }
        if (!name.empty())
            text += (text.empty() ? "" : " ") + name;
    }
    return text;
}

// Keys may be rebound and the device changes at any moment, so the badge looks again every frame it shows.
void TutorialPrompt::OnFrame()
{
    Refresh();
}

void TutorialPrompt::Refresh()
{
    const Device device = Input::LastDevice();
    std::string text = BadgeText(device);
    // The text is compared as well as the device, since rebinding a key changes the one without
    // the other.
    if (device == m_ShownDevice && text == m_ShownText)
        return;
    m_ShownDevice = device;
    m_ShownText = std::move(text);
    m_Badge->SetPlainText(m_ShownText);
}

} // namespace foil
