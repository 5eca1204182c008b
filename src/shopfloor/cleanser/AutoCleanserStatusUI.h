#pragma once

#include "framework/singletons/CSingleton.h"

namespace foil
{

class InteractableAutoCleanser;

namespace ui
{
class Panel;
}

// The one panel that floats over whichever cleanser is aimed at or moved, and the disc that shows its reach. The
// static operations do nothing in a scene without it.
class AutoCleanserStatusUI : public CSingleton<AutoCleanserStatusUI>
{
public:
    static void SetTargetCleanser(Ref<InteractableAutoCleanser> target, float posYOffset);
    static void Release(const InteractableAutoCleanser& cleanser); // clears the target, if it is that one
    static void SetVisibility(bool isVisible);
    static void SetRangeVisibility(bool isVisible);

    Required<Object> m_ScreenGrp{*this, "m_ScreenGrp"};
    Required<Object> m_RangeGrp{*this, "m_RangeGrp"};
    Required<Object> m_RangeImage{*this, "m_RangeImage"}; // of radius 1
    Required<Object> m_TurnOnText{*this, "m_TurnOnText"};
    Required<Object> m_TurnOffText{*this, "m_TurnOffText"};
    Required<Object> m_NeedRefillText{*this, "m_NeedRefillText"};
    Required<ui::Panel> m_TimerFillBar{*this, "m_TimerFillBar"};

    // By slot, for the largest cleanser.
    RefList<Object> m_FillBarGrpList;
    RefList<ui::Panel> m_FillBarList;
    RefList<Object> m_BarNoItemList;

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void UpdateAutoCleanserData(int maxSlot, float cleanserRange) const;
    void UpdateItemSlotAmountFilled(int itemAmount) const;
    void Follow() const;
    void ShowState() const;

    Ref<InteractableAutoCleanser> m_CurrentAutoCleanser;
    float m_PosYOffset = 0;
};

} // namespace foil
