/*
 * Lists market prices with their change since yesterday, on pages of goods and one page of cards
 * that has its own paging. The screen reuses a fixed pool of panels: showing a page hides them
 * all, then fills and shows as many as it needs, and the last one filled marks where scrolling
 * ends. Each panel remembers what it shows and, when pressed, asks the screen to open the shared
 * graph for it. Changing the card expansion goes through a picker that answers by event, so the
 * screen listens only while a choice is pending.
 */
#include "economy/prices/CheckPriceScreen.h"

#include "cards/pickers/CardExpansionSelectScreen.h"
#include "economy/market/CardSlots.h"
#include "economy/prices/ItemPriceGraphScreen.h"
#include "economy/prices/PriceRows.h"
#include "framework/events/CEventManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/CPlayerData.h"
#include "framework/state/GameInstance.h"
#include "framework/tables/DataTables.h"
#include "framework/tables/InventoryBase.h"

namespace foil
{

namespace
{

// Half a cent. Prices that differ by less count as unchanged, so a float remainder does not light
// an arrow.
constexpr float kNoChange = 0.005f;
constexpr int kBigStep = 10;

std::vector<EItemType> KindsOfPage(int pageIndex)
{
    const StockItemDataAsset& stock = DataTables::Get().m_StockItemData_SO;
    const std::vector<EItemType>* lists[] = {&stock.m_ShownItemType, &stock.m_ShownAccessoryItemType,
                                             &stock.m_ShownFigurineItemType};
    // Indexes 0 to 2 pick one list each. Any higher one falls through to all three joined, in the
    // same order.
    if (pageIndex < Count(lists))
        return *lists[pageIndex];
    std::vector<EItemType> all;
    for (const auto* list : lists)
        all.insert(all.end(), list->begin(), list->end());
    return all;
}

// Ghost cards come twice: white, then black.
int CardCountOf(ECardExpansionType expansion)
{
    // Counts card slots, not monsters: each shown monster contributes one slot for each card
    // variant the expansion has.
    const int count =
        Count(InventoryBase::GetShownMonsterList(expansion)) * CPlayerData::GetCardAmountPerMonsterType(expansion);
    return expansion == ECardExpansionType::Ghost ? 2 * count : count;
}

} // namespace

void CheckPricePanelUI::InitItem(CheckPriceScreen& checkPriceScreen, EItemType itemType)
{
    m_CheckPriceScreen = checkPriceScreen;
    // Panels are reused for goods and cards, so both flags are written each time; a stale one
    // would send OnPressButton to the wrong graph.
    m_IsItem = true;
    m_IsCard = false;
    m_ItemType = itemType;
    m_TotalPrice = CPlayerData::GetItemMarketPrice(itemType);
    const ItemLook look = LookOf(itemType);
    m_ItemImage->SetTexture(look.icon);
    m_NameText->SetText(look.name);
    m_TotalPriceText->SetText(GameInstance::GetPriceString(m_TotalPrice));
    m_ItemImage->GetObject().SetActive(true);
    m_CardGrp->SetActive(false);

    const std::vector<float>& history = PastPercentChanges(itemType);
    // The newest entry is today's, so yesterday's is the one before it: in 0, 3, -2 that is 3. At
    // least two entries are needed, as size() - 2 would wrap round on a shorter list.
    const bool hasYesterday = history.size() > 1;
    // Yesterday's price is not stored. It is worked out again from its percentage and compared
    // with today's in ShowChange.
    ShowChange(hasYesterday ? CPlayerData::GetItemMarketPriceCustomPercent(itemType, history[history.size() - 2]) : 0,
               hasYesterday);
}

void CheckPricePanelUI::InitCard(CheckPriceScreen& checkPriceScreen, int cardIndex, ECardExpansionType expansionType,
                                 bool isDestiny)
{
    m_CheckPriceScreen = checkPriceScreen;
    m_IsItem = false;
    m_IsCard = true;
    m_CardIndex = cardIndex;
    m_CardExpansionType = expansionType;
    m_IsDestiny = isDestiny;
    const CardData card = CardOfSlot(cardIndex, expansionType, isDestiny);
    m_CardUI->SetCardUI(card);
    m_TotalPrice = CPlayerData::GetCardMarketPrice(card);
    m_NameText->SetText(CardRowName(card));
    m_TotalPriceText->SetText(GameInstance::GetPriceString(m_TotalPrice));
    m_ItemImage->GetObject().SetActive(false);
    m_CardGrp->SetActive(true);

    // Same rule as for goods: the second entry from the end is yesterday's, and a card with a
    // shorter history shows no change.
    const std::vector<float> history = CPlayerData::GetPastCardPricePercentChange(cardIndex, expansionType, isDestiny);
    const bool hasYesterday = history.size() > 1;
    ShowChange(hasYesterday ? CPlayerData::GetCardMarketPriceCustomPercent(cardIndex, expansionType, isDestiny,
                                                                           history[history.size() - 2])
                            : 0,
               hasYesterday);
}

void CheckPricePanelUI::ShowChange(float yesterday, bool hasYesterday)
{
    const CheckPriceScreen& screen = *m_CheckPriceScreen;
    // With no yesterday the change is forced to 0. The 0 passed in its place would otherwise show
    // the full price as a rise.
    const float change = hasYesterday ? m_TotalPrice - yesterday : 0;
    const bool isUp = change > kNoChange;
    const bool isDown = change < -kNoChange;
    m_UpArrow->SetActive(isUp);
    m_DownArrow->SetActive(isDown);
    // The three arrows exclude one another, so exactly one is lit after each call.
    m_NoChangeArrow->SetActive(!isUp && !isDown);
    // The plus is added for rises and standstills only; a standstill prints a plain 0 in place of
    // the tiny remainder.
    m_PriceChangeText->SetText(isDown ? GameInstance::GetPriceString(change)
                                      : "+" + GameInstance::GetPriceString(isUp ? change : 0));
    m_PriceChangeText->SetColor(isUp     ? screen.m_PositiveColor
                                : isDown ? screen.m_NegativeColor
                                         : screen.m_NeutralColor);
}

void CheckPricePanelUI::OnPressButton()
{
    SoundManager::GenericConfirm();
    // A panel that has not been filled yet has neither flag to go by and opens nothing.
    if (m_IsItem)
        m_CheckPriceScreen->OnPressOpenItemPriceGraph(m_ItemType);
    else if (m_IsCard)
        m_CheckPriceScreen->OnPressOpenCardPriceGraph(m_CardIndex, m_CardExpansionType, m_IsDestiny);
}

void CheckPriceScreen::Init()
{
    GenericSliderScreen::Init();
    m_CardPageOptionGrp->SetActive(false);
    m_PageIndex = -1;
    ShowPage(0);
}

// Every opening goes back to the first page.
void CheckPriceScreen::OnOpenScreen()
{
    GenericSliderScreen::OnOpenScreen();
    m_CardPageOptionGrp->SetActive(false);
    m_PageIndex = -1;
    ShowPage(0);
}

void CheckPriceScreen::OnPressChangePageButton(int index)
{
    // Pressing the tab already shown keeps the scroll position, since ShowPage would send it back
    // to the top.
    if (index == m_PageIndex)
        return;
    SoundManager::GenericLightTap();
    ShowPage(index);
}

void CheckPriceScreen::ShowPage(int index)
{
    m_PageIndex = index;
    for (int i = 0; i < Count(m_PageButtonHighlightList); ++i)
        m_PageButtonHighlightList[i]->SetActive(i == index);
    if (index < kCardPage)
        EvaluateItemPanelUI(index);
    else
        EvaluateCardPanelUI(m_CardPageIndex);
    // Comes after the panels are filled, since filling them is what sets the end of the scroll
    // range.
    Run(EvaluateActiveRestockUIScroller());
    ScrollToTop();
}

void CheckPriceScreen::HideAllPanels()
{
    for (const Ref<CheckPricePanelUI>& panel : m_CheckPricePanelUIList)
        panel->SetActive(false);
}

void CheckPriceScreen::ShowPanelAsLast(const CheckPricePanelUI& panel, float extraOffset)
{
    // Each call overwrites the one before, so calling it for each panel in turn leaves the last
    // visible one as the end. The offset is passed as a positive height and stored negated.
    m_ScrollEndPosParent = panel.m_TopUIGrp.Get();
    m_ScrollEndPosOffsetYAmount = -extraOffset;
}

void CheckPriceScreen::EvaluateItemPanelUI(int pageIndex)
{
    HideAllPanels();
    const std::vector<EItemType> kinds = KindsOfPage(pageIndex);
    // Stops at the shorter of the two lists, so kinds beyond the number of panels are not shown.
    for (int i = 0; i < Count(kinds) && i < Count(m_CheckPricePanelUIList); ++i)
    {
        CheckPricePanelUI& panel = *m_CheckPricePanelUIList[i];
        panel.InitItem(*this, kinds[i]);
        panel.SetActive(true);
        ShowPanelAsLast(panel, 0);
    }
    m_CardPageOptionGrp->SetActive(false);
}

void CheckPriceScreen::EvaluateCardPanelUI(int cardPageIndex)
{
    ScrollToTop();
    HideAllPanels();
    m_CardExpansionText->SetText(InventoryBase::GetCardExpansionName(m_CurrentExpansionType));

    const int count = CardCountOf(m_CurrentExpansionType);
    const int perPage = m_MaxCardUICountPerPage;
    // Rounds the page count up and turns it into a last index: 25 cards at 12 a page give 36 / 12
    // - 1 = 2, and 24 give 35 / 12 - 1 = 1. The max keeps an empty expansion on page 0. The page
    // size must not be zero.
    m_CardPageMaxIndex = std::max((count + perPage - 1) / perPage - 1, 0);
    const bool isGhost = m_CurrentExpansionType == ECardExpansionType::Ghost;
    // For Ghost the count is already doubled, so half of it is the number of cards of one colour.
    const int half = count / 2;
    for (int k = 0; k < perPage && k < Count(m_CheckPricePanelUIList); ++k)
    {
        // The position in the whole list, not in the page: row 3 of page 2 at 12 a page is slot
        // 27.
        const int slot = cardPageIndex * perPage + k;
        if (slot >= count)
            break;
        const bool isDestiny = isGhost && slot >= half;
        CheckPricePanelUI& panel = *m_CheckPricePanelUIList[k];
        // Slots in the second half are moved back to the card's own index. With 40 Ghost slots,
        // slot 25 becomes card 5 with isDestiny set.
        panel.InitCard(*this, isDestiny ? slot - half : slot, m_CurrentExpansionType, isDestiny);
        panel.SetActive(true);
        // The card page's own controls stand below its last row.
        ShowPanelAsLast(panel, m_CardPageOptionGrp->Get<ui::Box>()->Size().y);
    }
    // Indexes start at 0 but are shown from 1, so an empty expansion reads "1 / 1".
    m_PageText->SetText(fmt::format("{} / {}", cardPageIndex + 1, m_CardPageMaxIndex + 1));
    m_CardPageOptionGrp->SetActive(true);
}

void CheckPriceScreen::OnPressNextCardPage()
{
    // m_CardPageMaxIndex was set when the current page was drawn and belongs to the current
    // expansion.
    if (m_CardPageIndex >= m_CardPageMaxIndex)
        return;
    ++m_CardPageIndex;
    EvaluateCardPanelUI(m_CardPageIndex);
}

void CheckPriceScreen::OnPressPreviousCardPage()
{
    if (m_CardPageIndex <= 0)
        return;
    --m_CardPageIndex;
    EvaluateCardPanelUI(m_CardPageIndex);
}

void CheckPriceScreen::OnPressNext10CardPage()
{
    if (m_CardPageIndex >= m_CardPageMaxIndex)
        return;
    // A big step is cut short at the last page: from index 5 with a maximum of 8 it lands on 8.
    m_CardPageIndex = std::min(m_CardPageIndex + kBigStep, m_CardPageMaxIndex);
    EvaluateCardPanelUI(m_CardPageIndex);
}

void CheckPriceScreen::OnPressPrevious10CardPage()
{
    if (m_CardPageIndex <= 0)
        return;
    // Likewise stops at the first page: from index 4 it goes to 0, not to -6.
    m_CardPageIndex = std::max(m_CardPageIndex - kBigStep, 0);
    EvaluateCardPanelUI(m_CardPageIndex);
}

void CheckPriceScreen::OnPressChangeCardExpansion()
{
    SoundManager::GenericMenuOpen();
    CardExpansionSelectScreen::OpenScreen(ToInt(m_CurrentExpansionType));
    CEventManager::AddListener(*this, &CheckPriceScreen::OnCardExpansionUpdated);
    // Records that the listener is in place, so that closing this screen midway knows to remove
    // it.
    m_IsPickingExpansion = true;
}

void CheckPriceScreen::OnCardExpansionUpdated(const CEventPlayer_OnCardExpansionSelectScreenUpdated& evt)
{
    m_CurrentExpansionType = static_cast<ECardExpansionType>(evt.m_CardExpansionTypeIndex);
    m_CardExpansionText->SetText(InventoryBase::GetCardExpansionName(m_CurrentExpansionType));
    // The new expansion may have fewer pages than the old one, so the old index cannot be kept.
    m_CardPageIndex = 0;
    EvaluateCardPanelUI(m_CardPageIndex);
    // The listener serves one choice; OnPressChangeCardExpansion adds it again for the next.
    CEventManager::RemoveListener(*this, &CheckPriceScreen::OnCardExpansionUpdated);
    m_IsPickingExpansion = false;
}

void CheckPriceScreen::OnCloseScreen()
{
    // Ends a pending choice before the screen goes, so that a later pick does not redraw a closed
    // screen.
    StopPickingExpansion();
    GenericSliderScreen::OnCloseScreen();
}

void CheckPriceScreen::StopPickingExpansion()
{
    // Reads and clears the flag in one step, so a second call finds nothing left to do.
    if (!std::exchange(m_IsPickingExpansion, false))
        return;
    CEventManager::RemoveListener(*this, &CheckPriceScreen::OnCardExpansionUpdated);
    // The choice may have ended with the picker already gone or closed, so it is closed only if it
    // is still open.
    if (const Ref<CardExpansionSelectScreen> picker = CardExpansionSelectScreen::Existing();
        picker && picker->IsScreenOpen())
        picker->CloseScreen();
}

void CheckPriceScreen::OnPressOpenItemPriceGraph(EItemType itemType)
{
    // The chart is filled before its screen opens. Goods and cards share this one graph screen, so
    // each opening has to load its own data first.
    m_ItemPriceGraphScreen->ShowItemPriceChart(itemType);
    OpenChildScreen(*m_ItemPriceGraphScreen);
}

void CheckPriceScreen::OnPressOpenCardPriceGraph(int cardIndex, ECardExpansionType expansionType, bool isDestiny)
{
    m_ItemPriceGraphScreen->ShowCardPriceChart(cardIndex, expansionType, isDestiny);
    OpenChildScreen(*m_ItemPriceGraphScreen);
}

} // namespace foil
