#pragma once

#include "customers/checkout/UI_CashCounterScreen.h"
#include "customers/checkout/UI_CreditCardScreen.h"
#include "engine/scene/Template.h"
#include "framework/singletons/CSingleton.h"

namespace foil
{

// Makes the screens that float over each cash counter, in the shop's world canvas.
class WorldCanvasUIManager : public CSingleton<WorldCanvasUIManager>
{
public:
    // A copy of the template at the anchor, following it.
    static UI_CashCounterScreen& SpawnCashCounterScreenUI(Object& followTarget);
    static UI_CreditCardScreen& SpawnCreditCardScreenUI(Object& followTarget);

    Template<UI_CashCounterScreen> m_UICashCounterScreenTemplate;
    Template<UI_CreditCardScreen> m_UICreditCardScreenTemplate;
    Required<Object> m_UIParentGrp{*this, "m_UIParentGrp"};
};

} // namespace foil
