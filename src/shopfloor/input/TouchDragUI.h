#pragma once

#include "engine/scene/Object.h"

namespace foil
{

class CRaycastTouch;

// Shows a drag from where the screen was touched until it is let go: a mark where the finger went down, one under
// the finger, and the line between them, each 2 units in front of the main camera.
class TouchDragUI : public Component
{
public:
    Required<Object> m_StartDragIconGrp{*this, "m_StartDragIconGrp"};
    Required<Object> m_CurrentDragIconImage{*this, "m_CurrentDragIconImage"};
    Required<Object> m_LineRendererIcon{*this, "m_LineRendererIcon"};
    // The touch areas whose drags are shown.
    RefList<CRaycastTouch> m_TouchAreas;

    void OnCreate() override { Show(false); }
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    void CPlayer_OnTouchScreen();
    void CPlayer_OnTouchReleased() { Show(false); }
    void Show(bool isShown);
    Ref<CRaycastTouch> PressedArea() const;
};

} // namespace foil
