#pragma once

#include "engine/ui/Box.h"

namespace foil
{

// A frame that marks the gamepad's selection. It starts hidden and pops when it is shown.
class ControllerSelectorUIGrp : public Component
{
public:
    Required<ui::Box> m_Rect{*this, "m_Rect"};
    Required<Object> m_TopUIGrp{*this, "m_TopUIGrp"};
    RefList<Object> m_SpriteGrp;

    void SetActive(bool isActive);
    bool IsActive() const { return m_TopUIGrp->IsActive(); }
    void SetSpriteScale(float scale);

    void OnCreate() override { SetActive(false); }
    void OnFrame() override;

private:
    float m_PopTime = 0;
};

} // namespace foil
