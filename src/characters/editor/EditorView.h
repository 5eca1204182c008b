#pragma once

#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"
#include "engine/ui/Panel.h"

// The look editor's orbit camera, pointer pictures, tabs and movable windows.
namespace foil::CC
{

// Orbits, pans and zooms the main camera about its own object with the mouse: the wheel zooms toward the pointer, the
// right button turns, the middle button pans, F resets. The camera is a child of this object, looking along its +z.
class CameraController : public Component
{
public:
    // The first one made; a later one removes its own object.
    static Ref<CameraController> instance();

    void setCursor(const Application::Cursor& texture);
    void setDefaultCursor();

    float ZoomMin = -0.6f;
    float ZoomMax = -3.1f;
    float ZoomPanScale = 0.5f;
    Ref<Camera> _camera;
    Ref<Object> cameraRoot;
    float zoomTarget = 1;
    Vec2 mouseOldPos{0};
    Vec3 cameraRotationTarget{0};
    Vec3 cameraRotationDefault{0};
    float rotateSpeed = 5;
    bool dragging = false;
    Vec3 cameraOffset{0};
    Vec3 cameraOffsetDefault{0};
    float panSpeed = 3;
    bool panning = false;
    std::shared_ptr<const Bitmap> cursorTexture;
    Int2 hotSpot{0};

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
};

// Shows its own pointer picture while the pointer is over its box.
class SetCursor : public Component
{
public:
    std::shared_ptr<const Bitmap> cursorTexture;

private:
    void OnFrame() override;
    bool m_IsInside = false;
};

// Buttons that each show one menu of a parent, with the chosen one in the active colour.
class Tab_Manager : public Component
{
public:
    void switchTab(int t);

    Color TabColorActive = kWhite;
    Color TabColorInactive = kWhite;
    Required<Object> TabParent{*this, "TabParent"};
    RefList<ui::Button> tabs;
    RefList<Object> tabMenus;

private:
    void OnStart() override;
};

// A panel that folds to its title and unfolds again, smoothly.
class ExpandableWindow : public Component
{
public:
    void setExpandedState();

    float ExpandedHeight = 400;
    float ClosedHeight = 40;
    bool Expanded = true;
    float TargetHeight = 0;
    float CurrentHeight = 0;
    Ref<ui::Box> rT;

private:
    void OnStart() override;
    void OnFrame() override;
};

// Drags a window by its title bar, and brings it to the front when pressed.
class DragHandle : public ui::Control
{
public:
    Required<ui::Box> WindowToDrag{*this, "WindowToDrag"};

private:
    void HandleDown(const ui::PointerEvent& event) override;
    void HandleDrag(const ui::PointerEvent& event) override;
};

} // namespace foil::CC
