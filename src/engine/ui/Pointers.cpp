/*
 * Carries the mouse and fingers to the controls under them. Down records a press in m_Presses, and
 * from then on Drag and Up go to that control wherever the pointer moves. HitAt decides what lies
 * under a pixel, weighing canvases on the screen against those in the world. The mouse also moves
 * m_Hovered, and presses elsewhere end the edit of the field in m_Focus.
 */
#include "engine/ui/Pointers.h"

#include "engine/core/PerRun.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TouchPad.h"
#include "engine/ui/paint/Walk.h"

namespace foil::ui
{

namespace
{

// Stands for the mouse among the finger numbers in m_Presses.
constexpr int kMouse = std::numeric_limits<int>::min();

Hit HitOn(Canvas& canvas, Vec2 point)
{
    Hit hit;
    // Each match replaces the one before, so the last one visited wins. A control that cannot be
    // used still blocks what lies under it: the hit then has a box but no control.
    Walk::Over(canvas, [&](const Placement& placement) {
        if (!placement.stopsPointer || !placement.Contains(point))
            return;
        const bool isUsable = placement.control && placement.isInteractable && placement.control->IsInteractable();
        hit = {placement.box, isUsable ? placement.control : nullptr};
    });
    return hit;
}

Hit HitOnScreen(Vec2 pixel)
{
    Hit top;
    int topOrder = std::numeric_limits<int>::min();
    for (Canvas* canvas : Canvas::All())
    {
        // Canvases of equal order pass, so the later one in the list wins if it is hit.
        if (!canvas->IsOnScreen() || !canvas->IsRaycastEnabled() || canvas->m_Order < topOrder)
            continue;
        if (const Hit hit = HitOn(*canvas, *canvas->FromScreen(pixel)); hit.box)
        {
            top = hit;
            topOrder = canvas->m_Order;
        }
    }
    return top;
}

Hit HitInWorld(Vec2 pixel, bool isCaptured)
{
    Hit nearest;
    float nearestDistance = kInfinity;
    for (Canvas* canvas : Canvas::All())
    {
        if (!canvas->IsRaycastEnabled() || canvas->IsOnScreen() || (isCaptured && !canvas->m_TakesCapturedPointer))
            continue;
        const std::optional<Vec2> point = canvas->FromScreen(pixel);
        if (!point)
            continue;
        // Measured from the camera to the point hit, not to the canvas's origin, so that large or
        // slanted canvases compare rightly.
        const float distance =
            Distance(canvas->GetObject().ToWorld({*point, 0}), Camera::Main()->GetObject().Position());
        if (const Hit hit = distance < nearestDistance ? HitOn(*canvas, *point) : Hit(); hit.box)
        {
            nearest = hit;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace

Pointers& Pointers::Get()
{
    return PerRun<Pointers>();
}

void Pointers::Dispatch()
{
    Canvas::SettleScreen();
    // The field reads its keys before any press is handled, as a press in the same frame may end
    // its edit.
    if (const Ref<TextField> field = m_Focus)
        Log::Contain(*field, [&] { field->ReadKeys(); });
    DispatchMouse();
    DispatchFingers();
}

Hit Pointers::HitAt(Vec2 pixel, bool isCaptured)
{
    const Hit onScreen = isCaptured ? Hit() : HitOnScreen(pixel);
    // The pad for looking around covers the view, and must not shield the buttons in it.
    if (onScreen.box && !onScreen.control.As<TouchPad>())
        return onScreen;
    const Hit inWorld = HitInWorld(pixel, isCaptured);
    // Over a touch pad, the world wins only with a usable control; a mere box there leaves the pad
    // its press.
    return inWorld.control || !onScreen.box ? inWorld : onScreen;
}

void Pointers::SetFocus(Ref<TextField> field)
{
    // The old field ends its edit before m_Focus changes, so the new one stays whatever that does.
    // A null field only clears the focus and calls no EndEdit.
    if (m_Focus && field)
        m_Focus->EndEdit();
    m_Focus = field;
    Input::SetEnteringText(static_cast<bool>(field));
}

void Pointers::DispatchMouse()
{
    const bool isCaptured = Input::IsPointerCaptured();
    // A captured pointer aims from the middle of the screen.
    const Vec2 position = isCaptured ? Vec2(Application::ScreenSize()) / 2.0f : Input::PointerPosition();
    const bool wentDown = Input::WentDown(Key::Mouse0);
    // After touch input the mouse's old position must not keep a control hovered; the empty hit
    // clears it.
    const bool isInUse = wentDown || Input::LastDevice() == Device::KeyboardAndMouse;
    const Hit hit = isInUse ? HitAt(position, isCaptured) : Hit();
    Hover(hit.control);
    // Down, drag and up run in this order, so a press and release within one frame still make a
    // click.
    if (wentDown)
        Down(kMouse, position, hit);
    Drag(kMouse, position);
    if (!Input::IsHeld(Key::Mouse0))
        Up(kMouse, isCaptured);
}

void Pointers::DispatchFingers()
{
    const std::vector<Touch> touches = Input::Touches();
    for (const Touch& touch : touches)
    {
        if (touch.wentDown)
            Down(touch.finger, touch.position, HitAt(touch.position));
        Drag(touch.finger, touch.position);
        if (touch.wentUp)
            Up(touch.finger, false);
    }
    // A finger that vanished without a wentUp is let go without a click. The loop runs over a copy
    // because Up erases from m_Presses.
    for (const Press& press : std::vector(m_Presses))
        if (press.pointer != kMouse && std::ranges::find(touches, press.pointer, &Touch::finger) == touches.end())
            Up(press.pointer, false, false);
}

void Pointers::Down(int pointer, Vec2 position, const Hit& hit)
{
    // Comes before the check for a control, so that a press on empty space ends the edit too.
    if (m_Focus && m_Focus != hit.control)
        m_Focus->EndEdit();
    const Ref<Control> control = hit.control;
    if (!control)
        return;
    if (pointer != kMouse && control->m_IsOnScreenControl)
        Input::ClaimTouch(pointer);
    // A control has one press at a time; a second pointer on it is not recorded, and its drags and
    // release go nowhere.
    if (std::exchange(control->m_IsPressed, true))
        return;

    m_Presses.push_back({pointer, control, position});
    Log::Contain(*control, [&] {
        control->RefreshLook();
        control->HandleDown({position});
    });
    control->m_OnDown({position});
}

void Pointers::Drag(int pointer, Vec2 position)
{
    const auto press = std::ranges::find(m_Presses, pointer, &Press::pointer);
    if (press == m_Presses.end() || !press->control || press->position == position)
        return;
    Control& control = *press->control;
    // The exchange yields the old position while storing the new: from (10, 10) to (14, 9) the
    // movement is (4, -1). The press is not touched once handlers run, as they may change the
    // list.
    const PointerEvent event{position, position - std::exchange(press->position, position)};
    Log::Contain(control, [&] { control.HandleDrag(event); });
    control.m_OnDrag(event);
}

void Pointers::Up(int pointer, bool isCaptured, bool mayClick)
{
    const auto found = std::ranges::find(m_Presses, pointer, &Press::pointer);
    if (found == m_Presses.end())
        return;
    // Copied and erased before any handler runs, so the press is over even if its control is gone.
    const Press press = *found;
    m_Presses.erase(found);
    if (!press.control)
        return;

    Control& control = *press.control;
    // Judged before HandleUp, which might move or hide the control. The pointer's last position
    // must still hit the control it pressed.
    const bool isClick = mayClick && HitAt(press.position, isCaptured).control == press.control;
    control.m_IsPressed = false;
    Log::Contain(control, [&] {
        control.RefreshLook();
        control.HandleUp();
        control.m_OnUp({press.position});
        if (isClick)
            control.HandleClick();
    });
}

void Pointers::Hover(Ref<Control> control)
{
    if (control == m_Hovered)
        return;
    // The old control comes first and the new one second. m_Hovered is already replaced when
    // either refreshes its look.
    for (const Ref<Control>& changed : {std::exchange(m_Hovered, control), control})
        if (changed)
        {
            changed->m_IsHovered = changed == control;
            Log::Contain(*changed, [&] { changed->RefreshLook(); });
        }
}

} // namespace foil::ui
