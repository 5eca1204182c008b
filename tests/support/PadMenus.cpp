#include "support/PadMenus.h"

#include "engine/ui/Button.h"
#include "engine/ui/Inspect.h"
#include "framework/screens/ControllerButton.h"
#include "framework/screens/ControllerScreenUIExtManager.h"

namespace foil
{

namespace
{

Rect SelectedRect()
{
    const Ref<ControllerScreenUIExtension> screen = ControllerScreenUIExtManager::CurrentCtrlScreenUIExt();
    if (!screen || !screen->CurrentButton() || !screen->CurrentButton()->m_Button)
        throw std::runtime_error("no pad selection on the screen");
    return screen->CurrentButton()->m_Button->GetBox().ScreenRect();
}

void Step(Driver& play, PadAxis axis, float value)
{
    play.Send(PadAxisEvent{axis, value});
    play.Send(PadAxisEvent{axis, 0});
}

} // namespace

void ChooseWithPad(Driver& play, std::string_view textOrName)
{
    constexpr int kMostSteps = 30;
    for (int step = 0; step < kMostSteps; ++step)
    {
        const Vec2 target = ui::FindPressPoint(textOrName);
        const Rect selected = SelectedRect();
        if (selected.Contains(target))
        {
            play.Tap(PadButton::South);
            return;
        }
        const Vec2 offset = target - selected.Center();
        const bool isAcross = target.y >= selected.min.y && target.y <= selected.max.y;
        if (isAcross || offset.y == 0)
            Step(play, PadAxis::LeftX, offset.x > 0 ? 1.0f : -1.0f);
        else
            Step(play, PadAxis::LeftY, offset.y > 0 ? 1.0f : -1.0f);
    }
    throw std::runtime_error(fmt::format("the pad's selection does not reach \"{}\"", textOrName));
}

void Choose(Driver& play, std::string_view textOrName)
{
    if (Input::LastDevice() == Device::Gamepad)
        ChooseWithPad(play, textOrName);
    else
        play.Press(textOrName);
}

} // namespace foil
