/*
 * Shows the cart as a bill and takes the payment for it. UpdateData fills a bar for each line,
 * adds up their prices and the delivery fee, and keeps the total. OnPressConfirmCheckout then
 * works from that total and from the active bars, so UpdateData has to run after each change of
 * the cart. The free box from the video bypasses the cart and the bill.
 */
#include "economy/restock/RestockItemCheckoutScreen.h"

#include "economy/phone/UI_PhoneScreen.h"
#include "economy/restock/RestockCheckoutItemBar.h"
#include "economy/restock/RestockItemScreen.h"
#include "economy/restock/RestockManager.h"
#include "engine/ui/Label.h"
#include "framework/screens/ControllerScreenUIExtension.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/CPlayerData.h"
#include "framework/state/GameInstance.h"
#include "framework/tables/InventoryBase.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "ui/hud/NotEnoughResourceTextPopup.h"
#include "ui/tutorial/TutorialHandler.h"

namespace foil
{

namespace
{

constexpr float kFeePerBox = 2;
constexpr float kSmallestFee = 5;
constexpr float kLargestFee = 1000;
constexpr float kTabHintDelay = 0.1f;
constexpr float kBuyVolume = 0.6f;
constexpr int kFreeBoxRow = 0;

} // namespace

void RestockItemCheckoutScreen::OnCreate()
{
    GenericSliderScreen::OnCreate();
    for (const Ref<RestockCheckoutItemBar>& line : m_RestockCheckoutItemBarUIList)
    {
        // The bars need the restock screen for their buttons, so each gets it before it is first
        // shown.
        line->Init(*m_RestockItemScreen);
        line->SetActive(false);
    }
}

// The fee grows by the box between a floor and a ceiling: 1 box costs 5 instead of 2, 3 boxes cost
// 6, and 600 boxes cost 1000 instead of 1200. An empty cart pays nothing.
float RestockItemCheckoutScreen::GetDeliveryFee(int boxCount)
{
    if (boxCount <= 0)
        return 0;
    const float fee = kFeePerBox * static_cast<float>(boxCount);
    return fee <= kSmallestFee ? kSmallestFee : std::min(fee, kLargestFee);
}

void RestockItemCheckoutScreen::UpdateData(RestockItemScreen& restockItemScreen, const RestockCart& cartItemList,
                                           bool hasItemRemoved)
{
    // Hiding all bars first keeps those of removed lines from staying on the screen and from being
    // counted at checkout.
    for (const Ref<RestockCheckoutItemBar>& line : m_RestockCheckoutItemBarUIList)
        line->SetActive(false);
    m_ScrollEndPosParent = {};

    float subtotal = 0;
    int boxCount = 0;
    const std::vector<RestockCart::Line> lines = cartItemList.Lines();
    for (size_t i = 0; i < lines.size() && i < m_RestockCheckoutItemBarUIList.size(); ++i)
    {
        RestockCheckoutItemBar& bar = *m_RestockCheckoutItemBarUIList[i];
        bar.UpdateData(lines[i].index, lines[i].boxCount);
        bar.SetActive(true);
        // Ends up as the last bar in use, or stays empty when the cart has no lines.
        m_ScrollEndPosParent = bar.GetObject();
        subtotal += bar.GetTotalPrice();
        boxCount += lines[i].boxCount;
    }

    const float fee = GetDeliveryFee(boxCount);
    m_TotalCost = subtotal + fee;
    m_SubtotalText->SetText(GameInstance::GetPriceString(subtotal));
    m_DeliveryFeeText->SetText(GameInstance::GetPriceString(fee));
    m_TotalPriceText->SetText(GameInstance::GetPriceString(m_TotalCost));
    // The restock screen is given the subtotal without the fee.
    restockItemScreen.UpdateCartTotalCost(subtotal, boxCount);
    if (IsScreenOpen())
        Run(EvaluateActiveRestockUIScroller());
    if (hasItemRemoved && m_ControllerScreenUIExtension)
        m_ControllerScreenUIExtension->EvaluateCtrlBtnActiveChanged();
}

// A refusal leaves the cart as it is; either way the phone is shown again behind it.
void RestockItemCheckoutScreen::OnPressConfirmCheckout()
{
    bool isPaid = false;
    // The smallest fee makes any order with boxes cost more than 0, so a total of 0 stands for an
    // empty cart.
    if (m_TotalCost <= 0)
        NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::NothingInCart);
    else if (m_TotalCost <= CPlayerData::Data().m_CoinAmount)
    {
        // An active bar is one that the last UpdateData filled. Its units enter the average at
        // their item price, so the delivery fee doesn't raise it.
        for (const Ref<RestockCheckoutItemBar>& line : m_RestockCheckoutItemBarUIList)
            if (line->IsActive())
                CPlayerData::UpdateAverageItemCost(line->GetItemType(), line->GetTotalUnit(), line->GetUnitPrice());
        // This total does include the delivery fee.
        m_RestockItemScreen->EvaluateCartCheckout(m_TotalCost);
        CloseScreen();
        isPaid = true;
    }
    else
        NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::Money);

    if (m_RestockItemScreen->phoneScreen)
        m_RestockItemScreen->phoneScreen->ToggleScreenGroupCanvas(true);
    Run(DelayAddTabBtn());
    // Only a paid order moves the lesson on: a refused one leaves the cart on the screen to be mended.
    if (const Ref<TutorialHandler> tutorial = TutorialHandler::Guiding(); tutorial && isPaid)
        tutorial->PurchasedButtonClick();
}

// The video pays for a box of the first offer alone: what is in the cart stays there, to be paid for.
void RestockItemCheckoutScreen::SpawnWatchVideoPurchasedBox()
{
    const RestockData& row = InventoryBase::GetRestockData(kFreeBoxRow);
    // The free box enters the average at the normal item cost, as if it had been bought, so it
    // doesn't pull the average down.
    CPlayerData::UpdateAverageItemCost(row.itemType, RestockManager::GetMaxItemCountInBox(row.itemType, row.isBigBox),
                                       CPlayerData::GetItemCost(row.itemType));
    RestockManager::SpawnPackageBoxItemMultipleFrame(row, 1);
    m_RestockItemScreen->StartDelaySaveShelfData();
    SoundManager::PlayAudio("SFX_CustomerBuy", kBuyVolume);
}

void RestockItemCheckoutScreen::OnclosePressed()
{
    CloseScreen();
    m_RestockItemScreen->ReopenInPhone();
}

void RestockItemCheckoutScreen::AddTabBtn()
{
    InteractionPlayerController::AddToolTip(EGameAction::ClosePhone);
}

Sequence RestockItemCheckoutScreen::DelayAddTabBtn()
{
    co_await Seconds(kTabHintDelay);
    AddTabBtn();
}

} // namespace foil
