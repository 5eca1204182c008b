/*
 * Spawns screens for the checkout from the templates held by the singleton, whose instance must
 * exist before either call. Both calls share one helper that parents the copy under m_UIParentGrp
 * and ties it to its target.
 */
#include "customers/checkout/WorldCanvasUIManager.h"

#include "framework/utilities/FollowObject.h"

namespace foil
{

namespace
{

template <class Screen>
Screen& SpawnFollowing(const Template<Screen>& screenTemplate, Object& followTarget)
{
    Screen& screen = screenTemplate.Spawn(*WorldCanvasUIManager::Instance()->m_UIParentGrp);
    // The pose is copied at once, so the screen's starting place does not depend on the follower's
    // first step.
    screen.GetObject().MatchPose(followTarget);
    screen.m_FollowObject->SetFollowTarget(followTarget);
    screen.m_FollowObject->SetEnabled(true);
    return screen;
}

} // namespace

UI_CashCounterScreen& WorldCanvasUIManager::SpawnCashCounterScreenUI(Object& followTarget)
{
    return SpawnFollowing(Instance()->m_UICashCounterScreenTemplate, followTarget);
}

UI_CreditCardScreen& WorldCanvasUIManager::SpawnCreditCardScreenUI(Object& followTarget)
{
    return SpawnFollowing(Instance()->m_UICreditCardScreenTemplate, followTarget);
}

} // namespace foil
