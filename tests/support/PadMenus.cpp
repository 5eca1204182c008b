/*
 * Steers the pad's selection through a menu by sending stick events, and checks at each stop that
 * the player could see and press what is selected. ChooseWithPad asks PadSelectionFault before
 * every step, and relies on its empty answer when it dereferences the current screen and button.
 * Positions are compared in screen pixels.
 */
#include "support/PadMenus.h"

#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointers.h"
#include "framework/screens/ControllerButton.h"
#include "framework/screens/ControllerScreenUIExtManager.h"

namespace foil
{

namespace
{

// Where a press on the selected button is tried: a button cut by the edge of its list or covered in part fails one.
constexpr Vec2 kProbes[] = {{0.5f, 0.5f}, {0.5f, 0.15f}, {0.5f, 0.85f}, {0.15f, 0.5f}, {0.85f, 0.5f}};

Rect ScreenRectOf(const ControllerButton& stop)
{
    return stop.GetObject().Get<ui::Box>()->ScreenRect();
}

std::string Describe(const ControllerButton& stop)
{
    const Ref<ui::Label> caption = stop.GetObject().GetInChildren<ui::Label>();
    return caption && !caption->Text().empty() ? fmt::format("\"{}\"", caption->Text()) : stop.GetObject().Name();
}

// The frame counts only when it sits beneath this button in the object tree and its top group is
// active.
bool IsFrameShownOn(const ControllerButton& stop)
{
    for (const Ref<ControllerSelectorUIGrp>& frame : stop.GetObject().GetAllInChildren<ControllerSelectorUIGrp>())
        if (frame->m_TopUIGrp->IsActiveInScene())
            return true;
    return false;
}

// Returns the end of a sentence that PadSelectionFault begins, or nothing when the button can be
// pressed. A hit on a child, such as the caption, counts as a hit on the button.
std::string PressFault(const ControllerButton& stop)
{
    const Rect pixels = ScreenRectOf(stop);
    const Rect screen{{0, 0}, Application::ScreenSize()};
    if (pixels.Intersection(screen) != pixels)
        return "past the edge of the screen";
    for (const Vec2 probe : kProbes)
    {
        // For a button 200 by 100 with its minimum at (10, 20), the probe (0.5, 0.15) lands on
        // (110, 35).
        const ui::Hit hit = ui::Pointers::HitAt(pixels.min + pixels.Size() * probe);
        if (!hit.box || !hit.box->GetObject().IsWithin(stop.GetObject()))
            return fmt::format("under {}", hit.box ? hit.box->GetObject().Name() : "nothing: it is clipped away");
        if (!hit.control)
            return "not usable now";
    }
    return {};
}

} // namespace

// The checks run from the screen down to the button's pixels, and the first fault is the one
// reported. Each check needs the ones before it: there must be a screen before its button can be
// asked for.
std::string PadSelectionFault()
{
    const Ref<ControllerScreenUIExtension> screen = ControllerScreenUIExtManager::CurrentCtrlScreenUIExt();
    if (!screen)
        return "no screen reads the pad";
    const Ref<ControllerButton> stop = screen->CurrentButton();
    if (!stop)
        return fmt::format("{} has no selection", screen->GetObject().Name());
    const std::string name = fmt::format("{} on {}", Describe(*stop), screen->GetObject().Name());
    if (!stop->IsActive())
        return name + " is selected but hidden";
    if (!IsFrameShownOn(*stop))
        return name + " is selected without the frame";
    if (const std::string fault = PressFault(*stop); !fault.empty())
        return fmt::format("{} is selected {}", name, fault);
    return {};
}

void ChooseWithPad(Driver& play, std::string_view textOrName)
{
    constexpr int kMostSteps = 30;
    // The axis goes back to 0 after each push, so that every step is a push of its own.
    const auto step = [&play](PadAxis axis, float value) {
        play.Send(PadAxisEvent{axis, value});
        play.Send(PadAxisEvent{axis, 0});
    };
    // The selection is examined before each step, so the target must be reached within 29 steps to
    // be confirmed.
    for (int count = 0; count < kMostSteps; ++count)
    {
        if (const std::string fault = PadSelectionFault(); !fault.empty())
        {
            if (const char* folder = std::getenv("FOILHOUSE_SHOTS"))
                play.Shot(std::filesystem::path(folder) / fmt::format("pad on the way to {}.png", textOrName));
            throw std::runtime_error(fmt::format("on the way to \"{}\": {}", textOrName, fault));
        }
        // Looked up anew each time round, so a target that moved with the last step is still
        // followed.
        const Vec2 target = ui::FindPressPoint(textOrName);
        const Rect selected = ScreenRectOf(*ControllerScreenUIExtManager::CurrentCtrlScreenUIExt()->CurrentButton());
        if (selected.Contains(target))
        {
            play.Tap(PadButton::South);
            return;
        }
        const Vec2 offset = target - selected.Center();
        // A target level with the selected button is approached sideways, any other vertically
        // first. With a button spanning y 100 to 150, a target at y 140 moves LeftX and one at y
        // 300 moves LeftY by +1.
        const bool isAcross = target.y >= selected.min.y && target.y <= selected.max.y;
        if (isAcross || offset.y == 0)
            step(PadAxis::LeftX, offset.x > 0 ? 1.0f : -1.0f);
        else
            step(PadAxis::LeftY, offset.y > 0 ? 1.0f : -1.0f);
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
