/*
 * Opens and closes the shop by hand and closes it when a day starts. Both ways write m_IsShopOpen
 * in the game data, and the sign's face is derived from that.
 */
#include "shopfloor/signs/InteractableOpenCloseSign.h"

#include "framework/events/CEventManager.h"
#include "framework/state/CPlayerData.h"
#include "ui/hud/NotEnoughResourceTextPopup.h"
#include "ui/tutorial/TutorialHandler.h"
#include "ui/tutorial/TutorialManager.h"

namespace foil
{

namespace
{

// Up to this step of the tutorial there is nothing priced to sell.
constexpr int kLastPreparingStep = 4;

} // namespace

void InteractableOpenCloseSign::OnEnable()
{
    // The base adds the listener for loaded data. Its OnDisable removes this one as well.
    FlipSign::OnEnable();
    CEventManager::AddListener<CEventPlayer_OnDayStarted>(*this, &InteractableOpenCloseSign::OnDayStarted);
}

void InteractableOpenCloseSign::OnMouseButtonUp()
{
    CGameData& game = CPlayerData::Data();
    // Either condition is enough to get past: step 4 at level 0 is refused, but step 5 or level 1
    // is not.
    if (game.m_TutorialIndex <= kLastPreparingStep && game.m_ShopLevel <= 0)
    {
        Log::Info("{} {}", game.m_TutorialIndex, game.m_ShopLevel);
        NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::CannotOpenShopYet);
        return;
    }
    if (IsSwapping())
        return;

    game.m_IsShopOpen = !game.m_IsShopOpen;
    // Runs once a day, as reopening finds the flag set until OnDayStarted clears it.
    if (game.m_IsShopOpen && !game.m_IsShopOnceOpen)
    {
        game.m_IsShopOnceOpen = true;
        if (const Ref<TutorialHandler> tutorial = TutorialHandler::Guiding())
            tutorial->SetCounterPosition();
        TutorialManager::AddTaskValue(ETutorialTaskCondition::OpenShop, 1);
    }
    Flip();
}

void InteractableOpenCloseSign::EvaluateSignOpenCloseMesh()
{
    ShowOpenShopMesh(CPlayerData::Data().m_IsShopOpen);
}

void InteractableOpenCloseSign::OnDayStarted()
{
    CGameData& game = CPlayerData::Data();
    game.m_IsShopOpen = false;
    game.m_IsShopOnceOpen = false;
    EvaluateSignOpenCloseMesh();
}

} // namespace foil
