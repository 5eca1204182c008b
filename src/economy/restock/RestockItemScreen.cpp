/*
 * Runs the restock catalogue and the cart behind it. A page number becomes a list of catalogue
 * rows, and the rows are dealt out to a fixed pool of panels that is reused for each page. Changes
 * to the cart go through m_CartItemList and are then pushed to the checkout screen with
 * UpdateData, so the two must be kept in step. Paying queues the boxes with RestockManager,
 * empties the cart and starts a save that waits for the deliveries.
 */
#include "economy/restock/RestockItemScreen.h"

#include "economy/phone/UI_PhoneScreen.h"
#include "economy/restock/RestockItemAddToCartScreen.h"
#include "economy/restock/RestockItemCheckoutScreen.h"
#include "economy/restock/RestockItemPanelUI.h"
#include "economy/restock/RestockManager.h"
#include "engine/ui/Label.h"
#include "framework/events/CEventManager.h"
#include "framework/screens/ControllerScreenUIExtension.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/CPlayerData.h"
#include "framework/state/GameInstance.h"
#include "framework/tables/DataTables.h"
#include "framework/tables/InventoryBase.h"
#include "mobile/calling/AdCallingGamePlayMenu.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "ui/tutorial/TutorialHandler.h"
#include "ui/tutorial/TutorialManager.h"

namespace foil
{

namespace
{

constexpr float kSaveDelay = 1;
constexpr float kTabHintDelay = 0.1f;
constexpr int kExpPerBox = 5;
constexpr float kBuyVolume = 0.6f;

// The position in the array is the page number. A number outside the range gives null, which the
// caller turns into an empty page.
const std::vector<EItemType>* PageKinds(int pageIndex)
{
    const StockItemDataAsset& items = DataTables::Get().m_StockItemData_SO;
    const std::array<const std::vector<EItemType>*, RestockItemScreen::kPageCount> pages{
        &items.m_ShownItemType, &items.m_ShownAccessoryItemType, &items.m_ShownFigurineItemType,
        &items.m_ShownAllItemType};
    return pageIndex >= 0 && pageIndex < RestockItemScreen::kPageCount ? pages[pageIndex] : nullptr;
}

} // namespace

std::vector<int> RestockItemScreen::GetPageRestockDataIndexList(int pageIndex)
{
    std::vector<int> indices;
    const std::vector<EItemType>* kinds = PageKinds(pageIndex);
    if (!kinds)
        return indices;
    const std::vector<RestockData>& catalogue = DataTables::Get().m_StockItemData_SO.m_RestockDataList;
    // The kinds lead and the catalogue follows, so a page keeps the order of its kinds. With kinds
    // B, A and catalogue rows A, B, B the result is 1, 2, 0.
    for (const EItemType kind : *kinds)
        for (int index = 0; index < Count(catalogue); ++index)
            if (catalogue[index].itemType == kind)
                indices.push_back(index);
    return indices;
}

void RestockItemScreen::OnCreate()
{
    GenericSliderScreen::OnCreate();
    m_CartNotification->SetActive(false);
}

void RestockItemScreen::Init()
{
    GenericSliderScreen::Init();
    m_TotalCostText->SetText(GameInstance::GetPriceString(m_TotalCost));
    // No page has the number -1, so the next call cannot return early and the panels are filled
    // afresh, with any licences bought since.
    m_PageIndex = -1;
    EvaluateRestockItemPanelUI(0);
}

void RestockItemScreen::OnOpenScreen()
{
    Init();
    GenericSliderScreen::OnOpenScreen();
    if (const Ref<TutorialHandler> tutorial = TutorialHandler::Existing())
        tutorial->OnEnablingStockUpScreen();
    HideUnusedPanels();
}

// The guided day gives back every offer of the pool when it lets go of the app; those past the page's offers would
// show stale offers and run the list past its end.
void RestockItemScreen::HideUnusedPanels()
{
    // Panels are filled from the front, so the first unused one has the index of the list's size.
    // If the page has more rows than there are panels, the loop does nothing.
    for (size_t i = m_CurrentRestockDataIndexList.size(); i < m_RestockItemPanelUIList.size(); ++i)
        m_RestockItemPanelUIList[i]->SetActive(false);
}

void RestockItemScreen::EvaluateRestockItemPanelUI(int pageIndex)
{
    if (pageIndex == m_PageIndex)
        return;
    m_PageIndex = pageIndex;
    for (size_t page = 0; page < m_PageButtonHighlightList.size(); ++page)
        m_PageButtonHighlightList[page]->SetActive(static_cast<int>(page) == pageIndex);

    for (const Ref<RestockItemPanelUI>& panel : m_RestockItemPanelUIList)
        panel->SetActive(false);
    m_CurrentRestockDataIndexList = GetPageRestockDataIndexList(pageIndex);
    // Ends up as the last panel shown, and stays empty for a page without offers.
    m_ScrollEndPosParent = {};
    // Keeps the loop inside both lists, whichever is shorter.
    const size_t shown = std::min(m_CurrentRestockDataIndexList.size(), m_RestockItemPanelUIList.size());
    for (size_t i = 0; i < shown; ++i)
    {
        RestockItemPanelUI& panel = *m_RestockItemPanelUIList[i];
        panel.Init(*this, m_CurrentRestockDataIndexList[i]);
        panel.SetActive(true);
        m_ScrollEndPosParent = panel.GetObject();
    }
}

void RestockItemScreen::OnPressChangePageButton(int index)
{
    EvaluateRestockItemPanelUI(index);
    Run(EvaluateActiveRestockUIScroller());
    // Both values go back to zero, so a new page does not inherit how far the last one was
    // scrolled.
    m_PosX = m_LerpPosX = 0;
    if (m_ControllerScreenUIExtension)
        m_ControllerScreenUIExtension->EvaluateCtrlBtnActiveChanged();
}

void RestockItemScreen::OnPressAddToCartButton(int index)
{
    m_RestockItemAddToCartScreen->UpdateData(*this, index);
    OpenChildScreen(*m_RestockItemAddToCartScreen);
}

Ref<RestockItemPanelUI> RestockItemScreen::GetRestockItemPanelUI(int index) const
{
    // A hidden panel may still carry the index of a row from an earlier page, hence the test for
    // being active. If no active panel has the row, the first panel of the pool is returned, so
    // the pool must not be empty and the result may belong to another row.
    for (const Ref<RestockItemPanelUI>& panel : m_RestockItemPanelUIList)
        if (panel->IsActive() && panel->GetIndex() == index)
            return panel;
    return m_RestockItemPanelUIList.front();
}

bool RestockItemScreen::HasEnoughCartSlot() const
{
    // Counts lines, not boxes: each line needs a bar of its own on the checkout screen. With as
    // many lines as bars there is no room for another.
    return m_CartItemList.LineCount() < Count(m_RestockItemCheckoutScreen->m_RestockCheckoutItemBarUIList);
}

void RestockItemScreen::AddToCartForCheckout(int index, int boxCount)
{
    m_CartItemList.Add(index, boxCount);
    m_RestockItemCheckoutScreen->UpdateData(*this, m_CartItemList, false);
}

void RestockItemScreen::RemoveFromCartForCheckout(int index, int boxCount)
{
    // The cart reports whether the whole line went, and the checkout screen is told so along with
    // the new contents.
    const bool isLineGone = m_CartItemList.Remove(index, boxCount);
    m_RestockItemCheckoutScreen->UpdateData(*this, m_CartItemList, isLineGone);
}

void RestockItemScreen::UpdateCartTotalCost(float cost, int count)
{
    m_TotalCost = cost;
    m_TotalCostText->SetText(GameInstance::GetPriceString(cost));
    m_TotalCartItemCountText->SetText(fmt::to_string(count));
    m_CartNotification->SetActive(count > 0);
}

// The cart takes the catalogue's place, and the phone may be lowered from it.
void RestockItemScreen::OnPressCheckoutButton()
{
    if (const Ref<TutorialHandler> tutorial = TutorialHandler::Existing())
        tutorial->GoToCartButton();
    m_RestockItemCheckoutScreen->UpdateData(*this, m_CartItemList, false);
    OpenChildScreen(*m_RestockItemCheckoutScreen);
    CloseScreen();
    ToggleScreenGroupCanvas(false);
    Run(DelayRemoveTabHint());
}

Sequence RestockItemScreen::DelayRemoveTabHint()
{
    co_await Seconds(kTabHintDelay);
    InteractionPlayerController::RemoveToolTip(EGameAction::ClosePhone);
}

// Takes totalCost as given, so whether the player can afford it has to be settled before the call.
void RestockItemScreen::EvaluateCartCheckout(float totalCost)
{
    CEventManager::QueueEvent(CEventPlayer_ReduceCoin{totalCost});
    CGameData& game = CPlayerData::Data();
    game.m_GameReportDataCollect.supplyCost -= totalCost;
    game.m_GameReportDataCollectPermanent.supplyCost -= totalCost;

    int boxCount = 0;
    for (const RestockCart::Line& line : m_CartItemList.Lines())
    {
        // This only queues the boxes; RestockManager sets them down over the following frames.
        RestockManager::SpawnPackageBoxItemMultipleFrame(InventoryBase::GetRestockData(line.index), line.boxCount);
        boxCount += line.boxCount;
    }
    // Must come after the loop, which still reads the lines. The checkout screen is then refreshed
    // from the empty cart.
    m_CartItemList.Clear();
    m_RestockItemCheckoutScreen->UpdateData(*this, m_CartItemList, true);
    StartDelaySaveShelfData();

    // Lines of 2, 1 and 4 boxes make 7 boxes and so 35 experience.
    CEventManager::QueueEvent(CEventPlayer_AddShopExp{kExpPerBox * boxCount});
    TutorialManager::AddTaskValue(ETutorialTaskCondition::RestockItem, static_cast<float>(boxCount));
    SoundManager::PlayAudio("SFX_CustomerBuy", kBuyVolume);
}

// Until every paid box stands in the shop, a record of the shop would leave the rest out.
Sequence RestockItemScreen::DelaySaveShelfData()
{
    co_await Seconds(kSaveDelay);
    // The fixed second is not enough for a large order: 100 boxes at 0.02 seconds apart take at
    // least two.
    co_await Until([] { return !RestockManager::Instance()->IsDelivering(); });
    ShelfManager::Instance()->SaveInteractableObjectData(false);
}

void RestockItemScreen::WatchVideoToGetBox()
{
    if (const Ref<AdCallingGamePlayMenu> adverts = AdCallingGamePlayMenu::instance())
        adverts->WatchVideoToGetBox();
}

void RestockItemScreen::WatchVideoInit()
{
    // Forces the first page to be filled again even if it is the one on show, as in Init.
    m_PageIndex = -1;
    EvaluateRestockItemPanelUI(0);
}

void RestockItemScreen::OnCloseScreenPressed()
{
    CloseScreen();
    if (phoneScreen)
        phoneScreen->ToggleScreenGroupCanvas(true);
}

void RestockItemScreen::OnPhoneLowered()
{
    // The catalogue itself was closed when the cart opened, so the cart is what has to go.
    m_RestockItemCheckoutScreen->CloseScreen();
}

void RestockItemScreen::ReopenInPhone()
{
    // The phone's own canvas is hidden only once OpenApp reports success; otherwise it is left as
    // it was.
    if (phoneScreen && phoneScreen->OpenApp(*this))
        phoneScreen->ToggleScreenGroupCanvas(false);
}

} // namespace foil
