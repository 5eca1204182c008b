#pragma once

#include "engine/ui/Group.h"
#include "engine/ui/Label.h"
#include "framework/singletons/CSingleton.h"

namespace foil
{

class ControllerScreenUIExtension;
class InteractableCounterMoneyChange;

// The panel that stands for the cash drawer while the player gives change. It takes fingers, the mouse and the gamepad.
// Reach it with Existing().
class CounterUiManager : public CSingleton<CounterUiManager>
{
public:
    // The drawer's first child is no denomination. Five bills follow it, then five coins.
    static constexpr int kFirstDenominationChild = 1;
    static constexpr int kDenominationCount = 10;

    // The player's feet go to the view point, and the view takes on its rotation.
    void AssignCashDrawerCounter(Ref<Object> drawer, Ref<Object> viewPoint);
    void ShowCounterUi();
    void HideCounterUi();
    bool IsShown() const { return counterUi->IsActive(); }

    void CashButtonClick(int childIndex);
    void SpaceBar();
    void ResetTheAmount();

    Required<Object> counterUi{*this, "counterUi"};
    Required<ui::Group> toolTipCanvas{*this, "toolTipCanvas"};
    Required<ControllerScreenUIExtension> m_Navigation{*this, "m_Navigation"};
    RefList<ui::Label> m_DenominationTextList; // in the drawer's order

private:
    void OnFrame() override;
    RefList<InteractableCounterMoneyChange> Denominations() const;
    void WriteDenominations();

    Ref<Object> cashDrawerParent;
    Ref<Object> counterScreenPos;
};

} // namespace foil
