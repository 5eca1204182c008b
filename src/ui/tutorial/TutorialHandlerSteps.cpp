/*
 * Walks the player through the guided day by switching prompts, arrows, buttons and colliders as
 * the game reports what has been done. The phone steps decide by the position in the save, which
 * TutorialManager moves along, and lock controls of the ordering app so that the purchase follows
 * one path. Shop-floor steps meant to happen once carry a flag of their own instead, so a repeated
 * call returns early. PurchasedButtonClick joins the two halves: it closes the phone and starts
 * ShowBoxStep. The steps must run in order, because a later one hides what an earlier one showed.
 */
#include "customers/checkout/InteractableCashierCounter.h"
#include "economy/phone/PhoneManager.h"
#include "economy/restock/RestockItemCheckoutScreen.h"
#include "economy/restock/RestockItemScreen.h"
#include "engine/physics/Collider.h"
#include "framework/state/CPlayerData.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/shelves/Shelf.h"
#include "ui/tutorial/TutorialHandler.h"
#include "ui/tutorial/TutorialManager.h"

// The steps of the guided day, in the order they come: the phone and its ordering app, then the shop floor.
namespace foil
{

namespace
{

void SetShown(const Ref<Object>& target, bool isShown)
{
    if (target)
        target->SetActive(isShown);
}

void SetShown(const RefList<Object>& targets, bool isShown)
{
    for (const Ref<Object>& target : targets)
        SetShown(target, isShown);
}

void SetInteractable(const Ref<ui::Button>& button, bool isInteractable)
{
    if (button)
        button->SetInteractable(isInteractable);
}

// Read afresh from the save on each call, so a step sees the position that
// TutorialManager::EvaluateTaskVisibility has just stored.
int Position()
{
    return CPlayerData::Data().m_TutorialIndex;
}

// The first shelf's first compartment takes the first box; the rest of the shop's shelves wait. A load rebuilds the
// shelves, so they are looked up when needed.
RefList<Object> CompartmentsThatWait()
{
    RefList<Object> waiting;
    bool isFirst = true;
    for (const Ref<Shelf>& shelf : ShelfManager::Instance()->m_ShelfList)
        for (const Ref<ShelfCompartment>& compartment : shelf->GetItemCompartmentList())
        {
            // The exchange yields true just once, across both loops, so one compartment in the
            // whole shop is left out. Shelves with 3 and 2 compartments give 4 that wait.
            if (!std::exchange(isFirst, false))
                waiting.push_back(compartment->GetObject());
        }
    return waiting;
}

} // namespace

void TutorialHandler::SetCollidersOfCounters(bool isOn)
{
    for (const Ref<InteractableCashierCounter>& counter : ShelfManager::Instance()->m_CashierCounterList)
        if (counter && counter->m_BoxCollider)
            counter->m_BoxCollider->SetEnabled(isOn);
}

void TutorialHandler::SetShelfCompartmentsShown(bool isShown)
{
    SetShown(CompartmentsThatWait(), isShown);
}

// A guided day resumed from a save starts again with the guides, then takes up the step that the tasks have reached.
// The steps before it have been done, so what they switched on is switched on again.
void TutorialHandler::CatchUpWithPosition()
{
    // Up to the ordering position there is nothing to replay; up to the shelf position the box
    // prompt alone is enough, as ShelfPosition has yet to run.
    const int position = Position();
    if (!isTutorial || position <= kOrderingPosition)
        return;
    if (position <= kShelfPosition)
        return ShowBoxStep();
    if (trashObject)
        trashObject->SetActive(true);
    // Marks the shelf steps as done without running them, so a late call to ShelfPosition or
    // TurnOfftheShelfArrow cannot bring back their prompts or hide the compartments again.
    placeShelfBool = shelfArrowBool = true;
    // From here the real steps run in their usual order, each clearing the prompts of the one
    // before. At the counter position all four run, and the counter's prompt is the one left.
    TrashBox();
    SetPricePosition();
    if (position >= kOpenShopPosition)
        SetShopOpen();
    if (position >= kCounterPosition)
        SetCounterPosition();
}

// Phone -----------------------------------------------------------------------------------------------------------

void TutorialHandler::TabletButtonVisibility()
{
    // EvaluateTaskVisibility calls this after each move of the position, so each button shows at
    // its own position and is hidden at the others.
    if (!isTutorial)
        return;
    SetShown(tabletButton, Position() == kOrderingPosition);
    SetShown(albumButton, Position() == kAlbumPosition);
}

void TutorialHandler::PhoneButtonsInteraction()
{
    if (!isTutorial)
    {
        SetShown(phoneButtonsInteraction, false);
        SetShown(stockUpAnim, false);
        return;
    }
    // At other guided positions the objects stay as they are; PurchasedButtonClick is what hides
    // them once the order is made.
    if (Position() != kOrderingPosition)
        return;
    SetShown(stockUpAnim, true);
    SetShown(phoneButtonsInteraction, true);
}

void TutorialHandler::PhoneButtonsInteraction_2()
{
    if (isTutorial)
        SetShown(phoneButtonsInteraction_2, Position() == kPackPosition);
}

bool TutorialHandler::CanLowerPhone()
{
    return !IsGuiding() || Position() != kOrderingPosition;
}

void TutorialHandler::OnEnablingStockUpScreen()
{
    // Three cases: ordering in the guided day locks the screen down, a normal day unlocks it, and
    // any other guided position leaves it untouched. The next three handlers split the cases the
    // same way.
    const bool isGuided = isTutorial && Position() == kOrderingPosition;
    if (isTutorial && !isGuided)
        return;
    SetShown(stockUpScreenButtons, !isGuided);
    SetShown(stockUpScreenTabButtons, !isGuided);
    SetInteractable(goToCartButton, !isGuided);
    SetShown(handIcon, isGuided);
    SetShown(closeButton, !isGuided);
    SetShown(handIcon_2, false);
    // Enabled in both cases, since OnItemButtonClick and AddToCartClick disable it during the
    // guided order and a reopened screen needs it again.
    SetInteractable(itemButton, true);
}

void TutorialHandler::OnItemButtonClick()
{
    const bool isGuided = isTutorial && Position() == kOrderingPosition;
    if (isTutorial && !isGuided)
        return;
    // While guided, the hand moves from handIcon on the stock screen to handIcon_3 here, then to
    // handIcon_2 after adding to the cart and handIcon_4 at the checkout.
    SetShown(handIcon_3, isGuided);
    for (const Ref<Object>& button : {closeButton_AddToCartScreen, addButton, minusButton})
        SetShown(button, !isGuided);
    SetInteractable(goToCartButton, !isGuided);
    SetInteractable(itemButton, !isGuided);
    if (isGuided)
    {
        SetShown(handIcon, false);
        SetShown(handIcon_2, false);
    }
}

void TutorialHandler::AddToCartClick()
{
    const bool isGuided = isTutorial && Position() == kOrderingPosition;
    if (isTutorial && !isGuided)
        return;
    SetShown(handIcon_2, isGuided);
    SetShown(handIcon_3, false);
    // The cart opens up only now, after the item has been added; the item button stays locked
    // while guided, so the same item is not picked a second time.
    SetInteractable(goToCartButton, true);
    SetInteractable(itemButton, !isGuided);
    SetShown(closeButton_AddToCartScreen, true);
}

void TutorialHandler::GoToCartButton()
{
    const bool isGuided = isTutorial && Position() == kOrderingPosition;
    if (isTutorial && !isGuided)
        return;
    for (const Ref<Object>& button :
         {closeButton_CheckOutScreen, addButton_CheckoutScreen, minusbutton_CheckoutScreen, crossButton_CheckOutScreen})
        SetShown(button, !isGuided);
    SetShown(handIcon_4, isGuided);
    SetShown(handIcon_3, false);
    SetShown(handIcon_2, false);
}

void TutorialHandler::PurchasedButtonClick()
{
    // The position is not tested here, so the cleanup works whether or not the purchase has
    // already moved it on.
    if (!isTutorial)
        return;
    for (const Ref<Object>& button :
         {closeButton_CheckOutScreen, addButton_CheckoutScreen, minusbutton_CheckoutScreen, crossButton_CheckOutScreen})
        SetShown(button, true);
    SetShown(handIcon_4, false);
    SetShown(stockUpAnim, false);
    SetShown(phoneButtonsInteraction, false);
    const Ref<PhoneManager> phone = PhoneManager::Existing();
    if (phone)
    {
        // The checkout closes before the restock screen that holds it, and phone mode ends last.
        phone->m_RestockItemScreen->m_RestockItemCheckoutScreen->CloseScreen();
        phone->m_RestockItemScreen->OnCloseScreenPressed();
        PhoneManager::ExitPhoneMode();
    }
    TabletButtonVisibility();
    ShowBoxStep();
}

// Shop floor ------------------------------------------------------------------------------------------------------

void TutorialHandler::ShowBoxStep()
{
    pickUpButton->SetActive(true);
    if (trashObject)
        trashObject->SetActive(true);
    lookAtTheTarget(*boxPickingPosition);
}

void TutorialHandler::ShelfPosition()
{
    // The flag is set only in the guided day, because the test of isTutorial comes first and cuts
    // the exchange short. The other one-time steps rely on the same order.
    if (!isTutorial || std::exchange(placeShelfBool, true))
        return;
    SetShown(shelfArrow, true);
    SetShown(boxArrow, false);
    pickUpButton->SetActive(false);
    placeItem->SetActive(false);
    openBox->SetActive(true);
    // Leaves one compartment to fill; SetShopOpen shows the others again.
    SetShelfCompartmentsShown(false);
    lookAtTheTarget(*shelfPosition);
}

void TutorialHandler::OpenBoxCompletion()
{
    // The prompt's own visibility is the gate here: ShelfPosition turns openBox on, and TrashBox
    // turns it off.
    if (!isTutorial || !openBox->IsActive())
        return;
    placeItem->SetActive(true);
    Run(HideAfterFrames(openBox, 2));
}

void TutorialHandler::TurnOfftheShelfArrow()
{
    if (!isTutorial || std::exchange(shelfArrowBool, true))
        return;
    SetShown(shelfArrow, false);
}

void TutorialHandler::TrashBox()
{
    if (!isTutorial || std::exchange(trashTheItem, true))
        return;
    // Both box prompts are cleared, as either may still be up when the box is empty or when
    // CatchUpWithPosition comes straight here.
    placeItem->SetActive(false);
    openBox->SetActive(false);
    trashTheItemButton->SetActive(true);
    // The task list has moved on to the price already; the bin comes first, so only the prompt speaks meanwhile.
    TutorialManager::SetGameUIVisible(false);
    SetShown(trashArrow, true);
    if (trashCollider)
        trashCollider->SetEnabled(true);
    lookAtTheTarget(*trashPosition);
}

void TutorialHandler::SetPricePosition()
{
    if (!isTutorial || std::exchange(setPriceBool, true))
        return;
    setPriceButton->SetActive(true);
    TutorialManager::SetGameUIVisible(true);
    SetShown(trashArrow, false);
    SetShown(priceArrow_1, true);
    SetShown(priceArrow_2, true);
    Run(HideAfterFrames(trashTheItemButton.Get(), 0));
    lookAtTheTarget(*setPricePosition);
}

void TutorialHandler::TuriningOffPriceArrow()
{
    if (!isTutorial || std::exchange(priceTagArrowBool, true))
        return;
    SetShown(priceArrow_1, false);
    SetShown(priceArrow_2, false);
}

void TutorialHandler::SliderNavigationIcon_On()
{
    if (isTutorial)
        SetShown(sliderAnimationIcon, true);
}

void TutorialHandler::SliderNavigationIcon()
{
    // Works outside the guided day too, so an icon left on can still be cleared after the day has
    // ended.
    SetShown(sliderAnimationIcon, false);
}

void TutorialHandler::SetShopOpen()
{
    if (!isTutorial || std::exchange(shopOpenBool, true))
        return;
    if (openCloseCollider)
        openCloseCollider->SetEnabled(true);
    shopOpenButton->SetActive(true);
    setPriceButton->SetActive(false);
    // TuriningOffPriceArrow may not have run, for example on a resumed day, so the price arrows
    // are cleared here as well.
    SetShown(priceArrow_1, false);
    SetShown(priceArrow_2, false);
    SetShown(shopStatusArrow, true);
    SetShelfCompartmentsShown(true);
    lookAtTheTarget(*shopOnPosition);
    Run(WakeCustomers());
}

void TutorialHandler::SetCounterPosition()
{
    if (!isTutorial || std::exchange(counterBool, true))
        return;
    // The guided customer can be served from this step on, so the counters' colliders come on with
    // the prompt.
    SetCollidersOfCounters(true);
    Run(HideAfterFrames(shopOpenButton.Get(), 2));
    counterInteractionButton->SetActive(true);
    SetShown(shopStatusArrow, false);
    SetShown(counterArrow, true);
    lookAtTheTarget(*counterPosition);
    Run(WakeCustomers());
}

void TutorialHandler::StartScanning()
{
    if (!isTutorial || std::exchange(scanningBool, true))
        return;
    SetShown(counterArrow, false);
    Run(ShowScanPrompt());
}

Sequence TutorialHandler::ShowScanPrompt()
{
    // The arrow goes at once, but the counter prompt stays for this second and then changes places
    // with the scan prompt, leaving no gap between them.
    co_await Seconds(1);
    scanItemButton->SetActive(true);
    counterInteractionButton->SetActive(false);
    SetThumbs(true);
}

Sequence TutorialHandler::WakeCustomers()
{
    co_await Seconds(kCustomerDelay);
    WakeCustomerManager();
}

} // namespace foil
