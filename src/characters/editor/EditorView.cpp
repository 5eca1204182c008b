/*
 * Runs the editor's view: mouse input moves the camera's targets, and each frame eases the camera
 * toward them. One controller per run is kept as the shared instance, which SetCursor looks up to
 * change the pointer picture. Tabs pair buttons with menus by child order, and windows fold by
 * easing their height toward a target.
 */
#include "characters/editor/EditorView.h"

#include "engine/core/PerRun.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointers.h"

namespace foil::CC
{

namespace
{

struct CameraInstance
{
    Ref<CameraController> camera;
};

bool IsPointerOverUi()
{
    return static_cast<bool>(ui::Pointers::HitAt(Input::PointerPosition()).box);
}

} // namespace

// The orbit camera

Ref<CameraController> CameraController::instance()
{
    return PerRun<CameraInstance>().camera;
}

void CameraController::OnCreate()
{
    Ref<CameraController>& first = PerRun<CameraInstance>().camera;
    if (first && first.Get() != this)
        return GetObject().Destroy();
    first = *this;
}

void CameraController::OnDestroy()
{
    // A rejected duplicate is destroyed too, so the shared reference is cleared only by the
    // controller that holds it.
    Ref<CameraController>& first = PerRun<CameraInstance>().camera;
    if (first.Get() == this)
        first = {};
}

void CameraController::OnStart()
{
    _camera = Camera::Main();
    cameraRoot = GetObject();
    if (cursorTexture)
        hotSpot = {cursorTexture->width / 2, cursorTexture->height / 2};
    setDefaultCursor();
    if (_camera)
        cameraOffsetDefault = cameraOffset = _camera->GetObject().LocalPosition();
    // The starting pose serves as both the first target and the one F returns to, so the camera
    // does not drift when the editor opens.
    cameraRotationDefault = cameraRotationTarget = EulerAngles(cameraRoot->LocalRotation());
}

void CameraController::OnFrame()
{
    if (!_camera || !cameraRoot)
        return;
    const Vec2 pointer = Input::PointerPosition();
    // The pointer must be off the widgets to zoom or to begin a drag. A drag already begun is
    // handled outside this block, so it goes on over a widget until its button is released.
    if (!IsPointerOverUi())
    {
        const Vec2 screen(Application::ScreenSize());
        const Vec2 viewport = pointer / glm::max(screen, Vec2(1));
        const float wheel = Input::WheelNotches();
        const float s = std::abs(wheel);
        // With no wheel movement s is 0 and nothing pans. With the default scale, one notch at the
        // right edge pans 0.5 * 1 * 0.5 = 0.25 at zoomTarget 1, and a fifth of that at 0, so close
        // views shift less.
        const Vec2 pan = (viewport - 0.5f) * s * ZoomPanScale * (0.2f + 0.8f * std::clamp(zoomTarget, 0.0f, 1.0f));
        cameraOffset.x += pan.x;
        cameraOffset.y += pan.y;
        zoomTarget = std::clamp(zoomTarget * (1 - wheel / 10), 0.0f, 1.0f);
        if (Input::WentDown(Key::Mouse1))
        {
            dragging = true;
            // Starting from the press position makes the first movement zero, so the view does not
            // jump.
            mouseOldPos = pointer;
        }
        if (Input::WentDown(Key::Mouse2))
        {
            panning = true;
            mouseOldPos = pointer;
        }
    }
    if (dragging)
    {
        // Five pixels make one unit of angle: moving 50 pixels to the right adds 10 to y.
        cameraRotationTarget.x += (mouseOldPos.y - pointer.y) / 5;
        cameraRotationTarget.y -= (mouseOldPos.x - pointer.x) / 5;
        mouseOldPos = pointer;
        if (!Input::IsHeld(Key::Mouse1))
            dragging = false;
    }
    if (panning)
    {
        cameraOffset.x += (pointer.x - mouseOldPos.x) / 500;
        cameraOffset.y += (pointer.y - mouseOldPos.y) / 500;
        mouseOldPos = pointer;
        if (!Input::IsHeld(Key::Mouse2))
            panning = false;
    }
    if (Input::WentDown(Key::F))
    {
        // Only targets are reset, so the camera glides back. The depth needs no reset of its own,
        // because it is worked out from zoomTarget below.
        zoomTarget = 1;
        cameraRotationTarget = cameraRotationDefault;
        cameraOffset.x = cameraOffsetDefault.x;
        cameraOffset.y = cameraOffsetDefault.y;
    }

    // 1 is the far end and 0 the near one. With the default limits, one notch from 1 gives 0.9 and
    // a depth of -0.6 - 2.5 * 0.9 = -2.85.
    cameraOffset.z = ZoomMin + (ZoomMax - ZoomMin) * std::clamp(zoomTarget, 0.0f, 1.0f);
    Object& camera = _camera->GetObject();
    // The clamp keeps a long frame from overshooting: half a second at speed 3 would otherwise
    // step 1.5 times the distance.
    const float step = std::clamp(Time::Delta() * panSpeed, 0.0f, 1.0f);
    camera.SetLocalPosition(glm::mix(camera.LocalPosition(), cameraOffset, step));
    cameraRoot->SetLocalRotation(
        Slerp(cameraRoot->LocalRotation(), Euler(cameraRotationTarget), Time::Delta() * rotateSpeed));
}

void CameraController::setCursor(const Application::Cursor& texture)
{
    Application::SetCursor({texture.picture, hotSpot});
}

void CameraController::setDefaultCursor()
{
    Application::SetCursor({cursorTexture, hotSpot});
}

void SetCursor::OnFrame()
{
    ui::Box& box = ui::Box::Of(GetObject());
    const bool isInside = box.IsShown() && box.ScreenRect().Contains(Input::PointerPosition());
    // The picture changes only when the pointer enters or leaves, so boxes it is outside of do not
    // put the default back every frame. A box that is not shown counts as left.
    if (isInside == m_IsInside)
        return;
    m_IsInside = isInside;
    const Ref<CameraController> camera = CameraController::instance();
    if (!camera)
        return;
    if (isInside)
        camera->setCursor({cursorTexture, camera->hotSpot});
    else
        camera->setDefaultCursor();
}

// Tabs

void Tab_Manager::OnStart()
{
    tabs.clear();
    tabMenus.clear();
    for (int k = 0; k < GetObject().ChildCount(); ++k)
    {
        const Ref<ui::Button> button = GetObject().Child(k).Get<ui::Button>();
        // A child without a button still takes its place as an empty entry, so that tab k keeps
        // matching menu k.
        tabs.push_back(button);
        if (button)
            button->m_OnClick.Add(*this, [this, k] { switchTab(k); });
    }
    for (int k = 0; k < TabParent->ChildCount(); ++k)
        tabMenus.push_back(TabParent->Child(k));
    switchTab(0);
}

void Tab_Manager::switchTab(int t)
{
    for (int k = 0; k < Count(tabs); ++k)
        if (tabs[k])
            if (const Ref<ui::Panel> surface = tabs[k]->GetObject().Get<ui::Panel>())
                surface->SetColor(k == t ? TabColorActive : TabColorInactive);
    // An index that matches no menu leaves them all switched off.
    for (int k = 0; k < Count(tabMenus); ++k)
        if (tabMenus[k])
            tabMenus[k]->SetActive(k == t);
}

// Folding windows

void ExpandableWindow::OnStart()
{
    if (!rT)
        rT = ui::Box::Of(GetObject());
    // Starts at the final height, so a window does not unfold when it first appears.
    CurrentHeight = TargetHeight = Expanded ? ExpandedHeight : ClosedHeight;
    rT->SetHeight(CurrentHeight);
}

void ExpandableWindow::setExpandedState()
{
    Expanded = !Expanded;
    TargetHeight = Expanded ? ExpandedHeight : ClosedHeight;
}

void ExpandableWindow::OnFrame()
{
    // Each step covers a share of what is left, so the height would only creep toward the target;
    // within one unit it rests. Folding from 400 to 40 with a 0.02 second frame first moves a
    // tenth of the gap, to 364.
    if (std::abs(CurrentHeight - TargetHeight) <= 1)
        return;
    CurrentHeight += (TargetHeight - CurrentHeight) * std::clamp(Time::Delta() * 5, 0.0f, 1.0f);
    rT->SetHeight(CurrentHeight);
}

// Dragging windows

void DragHandle::HandleDown(const ui::PointerEvent& /*event*/)
{
    Object& window = WindowToDrag->GetObject();
    // The last sibling is drawn on top. The index counts from 0, hence the minus one.
    window.SetSiblingIndex(window.Parent() ? window.Parent()->ChildCount() - 1 : 0);
}

void DragHandle::HandleDrag(const ui::PointerEvent& event)
{
    const Ref<ui::Canvas> canvas = GetBox().GetCanvas();
    // The pointer moves in screen pixels and the offset is in canvas units: at 2 pixels per unit,
    // a 10 pixel move shifts the window by 5. The lower limit prevents a division by zero.
    const float scale = canvas ? std::max(canvas->PixelsPerUnit(), 0.001f) : 1;
    WindowToDrag->SetOffset(WindowToDrag->Offset() + event.delta / scale);
}

} // namespace foil::CC
