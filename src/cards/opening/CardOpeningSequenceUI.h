#pragma once

#include "engine/scene/Scene.h"

namespace foil
{

namespace ui
{
class Label;
}

// The values of a pack opening: the value of the card on show, and at the end the pack's total, which counts up over
// two seconds to the sound of a rising loop. The binder's close-up shows a card's value with it too.
class CardOpeningSequenceUI : public Component
{
public:
    Required<Object> m_ScreenGrp{*this, "m_ScreenGrp"};
    Required<Object> m_CardValueTextGrp{*this, "m_CardValueTextGrp"};
    Required<Object> m_FoilRainbowGlowingBG{*this, "m_FoilRainbowGlowingBG"};
    Required<ui::Label> m_CardValueText{*this, "m_CardValueText"};
    Required<Object> m_TotalCardValueTextGrp{*this, "m_TotalCardValueTextGrp"};
    Required<ui::Label> m_TotalCardValueText{*this, "m_TotalCardValueText"};

    void ShowSingleCardValue(float cardValue);
    void HideSingleCardValue();
    bool IsSingleCardValueShown() const { return m_CardValueTextGrp->IsActive(); }
    void StartShowTotalValue(float totalValue, bool hasFoilCard);
    void HideTotalValue();
    float ShownTotalValue() const { return m_CurrentTotalCardValueLerp; }
    // On a touch screen the joystick rests and the gameplay buttons go while a pack is opened.
    static void SetTouchControlsResting(bool isResting);

private:
    void OnFrame() override;

    float m_CurrentTotalCardValueLerp = 0;
    float m_TargetTotalCardValueLerp = 0;
    float m_TotalValueLerpTimer = 0;
    bool m_IsShowingTotalValue = false;
};

} // namespace foil
