#pragma once

#include "engine/scene/Object.h"

namespace foil
{

// Shows a drag from where the screen was touched until it is let go.
class TouchDragUI : public Component
{
public:
    Required<Object> m_StartDragIconGrp{*this, "m_StartDragIconGrp"};
    Required<Object> m_CurrentDragIconImage{*this, "m_CurrentDragIconImage"};
    Required<Object> m_LineRendererIcon{*this, "m_LineRendererIcon"};

    void OnCreate() override { Show(false); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void CPlayer_OnTouchScreen();
    void CPlayer_OnTouchReleased() { Show(false); }
    void Show(bool isShown) const;
};

} // namespace foil
