#pragma once

#include "engine/scene/Sequence.h"
#include "ui/widgets/LerpSlider.h"

namespace foil
{

// A swipe pager: the player drags a strip of button sets along one axis, and on release it glides to the set that the
// drag was heading for. A set is chosen once the strip has gone a tenth of the spacing past a boundary.
class SliderManager : public Component
{
public:
    bool m_ScrollYAxis = true;
    float m_ScrollButtonOffsetX = 1800; // between two sets, in the strip's local units
    float m_ScrollButtonOffsetY = 800;
    float m_InitPosY = -50; // the lowest height
    int m_CurrentBtnSetIndex = 0;
    int m_PreviousBtnSetIndex = 0;
    float m_MaxScrollX = 0;
    float m_MaxScrollY = 0;
    bool m_IsMouseDown = false;
    Vec2 m_MouseStartPos{0};
    Vec2 m_MouseFirstStartPos{0};
    Required<Object> m_Slider{*this, "m_Slider"};
    Ref<LerpSlider> m_LerpSlider;
    Vec3 m_SliderStartPos{0};
    int m_MaxItemInABox = 12; // the number of sets
    bool m_IsEnabled = false;

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void Drag(Vec2 movement);
    void Snap();
    Vec2 Pointer() const;
    Sequence EnableAfterDelay();
};

} // namespace foil
