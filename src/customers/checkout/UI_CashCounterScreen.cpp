/*
 * Fills the checkout list as goods are scanned, and swaps it for the payment amounts when change
 * is given. Lines come from a fixed list and are shown in order, while a parallel list of item
 * types leads a repeated type back to its line. Prices are kept as numbers and formatted when
 * shown, so a currency change can reprint them. Init must supply the counter before change is
 * given, since the guide texts are read from its drawer slots.
 */
#include "customers/checkout/UI_CashCounterScreen.h"

#include "cards/data/MonsterData.h"
#include "customers/checkout/InteractableCashierCounter.h"
#include "customers/checkout/InteractableCounterMoneyChange.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/events/CEventManager.h"
#include "framework/flow/CGameManager.h"
#include "framework/state/CPlayerData.h"
#include "framework/state/GameInstance.h"
#include "framework/tables/InventoryBase.h"
#include "shopfloor/input/TouchManager.h"

namespace foil
{

namespace
{

constexpr float kMostScroll = 240;
constexpr float kGuideDelay = 0.01f; // the drawer slots take their new values first

std::string PriceText(float price)
{
    return GameInstance::GetPriceString(price);
}

} // namespace

// A line.

void UI_CheckoutItemBar::OnEnable()
{
    CEventManager::AddListener<CEventPlayer_OnMoneyCurrencyUpdated>(*this, &UI_CheckoutItemBar::ShowPrices);
}

void UI_CheckoutItemBar::OnDisable()
{
    CEventManager::RemoveListeners(*this);
}

void UI_CheckoutItemBar::SetItemName(std::string_view name, float price)
{
    m_NameText->SetText(name);
    m_UnitPrice = price;
    m_TotalPrice = price;
    m_UnitText->SetText("1");
    ShowPrices();
}

void UI_CheckoutItemBar::AddScannedItem(int count)
{
    m_UnitText->SetText(fmt::format("{}", count));
    // The line keeps the unit price of its first scan: at 2.5, a count of 3 shows 7.5.
    m_TotalPrice = m_UnitPrice * static_cast<float>(count);
    ShowPrices();
}

void UI_CheckoutItemBar::ShowPrices()
{
    m_PriceText->SetText(PriceText(m_UnitPrice));
    m_TotalText->SetText(PriceText(m_TotalPrice));
}

// The screen.

void UI_CashCounterScreen::Init(InteractableCashierCounter& counter)
{
    m_CashierCounter = counter;
}

void UI_CashCounterScreen::OnEnable()
{
    CEventManager::AddListener<CEventPlayer_OnMoneyCurrencyUpdated>(*this,
                                                                    &UI_CashCounterScreen::OnMoneyCurrencyUpdated);
}

void UI_CashCounterScreen::OnDisable()
{
    CEventManager::RemoveListeners(*this);
}

void UI_CashCounterScreen::ResetCounter()
{
    m_ItemListGrp->SetActive(true);
    m_GivingChangeGrp->SetActive(false);
    m_TotalItemCost = 0;
    m_TotalItemListCostText->SetText(PriceText(0));
    UpdateMoneyChangeAmount(false, 0, 0, 0);
    m_ItemTypeList.clear();
    m_ItemScannedListDict.clear();
    // Hiding a line also frees it, as ShowNextLine looks for hidden ones.
    for (const Ref<UI_CheckoutItemBar>& line : m_CheckoutItemBarList)
        line->GetObject().SetActive(false);
    m_ActiveBarCount = 0;
    m_MaxPosX = 0;
    // Target and shown position are reset together, so the list does not glide back to the top.
    // OnFrame then sees no difference and returns early, which is why the offset is set directly
    // below.
    m_PosX = m_LerpPosX = 0;
    m_CheckoutBarSliderGrp->SetOffset({});
}

void UI_CashCounterScreen::OnFrame()
{
    // The wheel scrolls the lists of every counter.
    m_PosX = std::clamp(m_PosX - Input::WheelNotches() * m_MouseWheelScrollSpeed, m_MinPosX, m_MaxPosX);
    if (m_LerpPosX == m_PosX)
        return;
    // Each frame covers a share of the remaining way: a speed of 10 and a frame of 0.02 seconds
    // cover a fifth. The clamp to 1 keeps a long frame from overshooting.
    m_LerpPosX += (m_PosX - m_LerpPosX) * std::clamp(Time::Delta() * TouchManager::Instance()->m_LerpSpeed, 0.0f, 1.0f);
    // Easing by shares closes in ever more slowly, so the last hundredth is jumped to let the
    // early return above take over.
    if (std::abs(m_PosX - m_LerpPosX) < 0.01f)
        m_LerpPosX = m_PosX;
    // Despite their names, both positions move the list along y.
    m_CheckoutBarSliderGrp->SetOffset({0, m_LerpPosX});
}

Ref<UI_CheckoutItemBar> UI_CashCounterScreen::ShowNextLine()
{
    // Lines are hidden only all together, in ResetCounter, so the first hidden one is also the
    // next in order. That keeps line numbers equal to positions in m_ItemTypeList.
    const auto hidden = std::ranges::find_if(
        m_CheckoutItemBarList, [](const Ref<UI_CheckoutItemBar>& line) { return !line->GetObject().IsActive(); });
    // When every line is in use the result is empty; callers still record the goods and show the
    // total.
    if (hidden == m_CheckoutItemBarList.end())
        return {};
    (*hidden)->GetObject().SetActive(true);
    ++m_ActiveBarCount;
    // The first eight lines need no scrolling. Ten lines allow (10 - 8) * 7.5 = 15, and the limit
    // of 240 is reached at 40 lines.
    m_MaxPosX = std::clamp(static_cast<float>(m_ActiveBarCount - kVisibleLines) * kLinePitch, 0.0f, kMostScroll);
    return *hidden;
}

void UI_CashCounterScreen::ShowTotal(float total)
{
    m_TotalItemCost = total;
    m_TotalItemListCostText->SetText(PriceText(total));
}

void UI_CashCounterScreen::OnItemScanned(float price, EItemType itemType, float total)
{
    if (itemType == EItemType::None)
        return;
    if (const auto counted = m_ItemScannedListDict.find(itemType); counted != m_ItemScannedListDict.end())
    {
        const int count = ++counted->second;
        // The type's position is its line number. After one item type, a card and a second item
        // type, that second type is found at 2.
        const auto line = std::ranges::find(m_ItemTypeList, itemType) - m_ItemTypeList.begin();
        // Types first scanned after the lines ran out have positions past the end; they are
        // counted but have no line to update.
        if (IsIndexOf(m_CheckoutItemBarList, static_cast<int>(line)))
            m_CheckoutItemBarList[line]->AddScannedItem(count);
    }
    else
    {
        m_ItemScannedListDict[itemType] = 1;
        m_ItemTypeList.push_back(itemType);
        if (const Ref<UI_CheckoutItemBar> line = ShowNextLine())
            line->SetItemName(InventoryBase::GetItemData(itemType).GetName(), price);
    }
    ShowTotal(total);
}

void UI_CashCounterScreen::OnCardScanned(float price, const CardData& cardData, float total)
{
    if (cardData.monsterType == EMonsterType::None)
        return;
    if (const Ref<UI_CheckoutItemBar> line = ShowNextLine())
    {
        // Without monster data the name stays empty, and the line still shows the card type and
        // price.
        const MonsterData* monster = InventoryBase::GetMonsterData(cardData.monsterType);
        const std::string name = monster ? monster->GetName() : std::string();
        line->SetItemName(fmt::format("{} - {}", name, CPlayerData::GetFullCardTypeName(cardData, true)), price);
    }
    // Cards are not merged, even when equal. None holds the card's place so that later types still
    // match their lines, and no lookup can find it because OnItemScanned turns None away.
    m_ItemTypeList.push_back(EItemType::None);
    ShowTotal(total);
}

void UI_CashCounterScreen::OnStartGivingChange()
{
    m_ItemListGrp->SetActive(false);
    m_GivingChangeGrp->SetActive(true);
    // The nudge moves the guide from where it stands when it first plays, so the guide must stand in its place
    // under the amounts by then, not where the hidden panel left it.
    if (const Ref<ui::Box> guide = m_MoneyGuideFollowDrawerAnim->GetObject().Get<ui::Box>())
        guide->Settle();
    m_MoneyGuideFollowDrawerAnim->Play();
    const EMoneyCurrencyType shown = CGameManager::Instance()->m_CurrencyType;
    // The remembered currency starts as None, so the guides are written the first time and
    // afterwards only when the currency differs.
    if (std::exchange(m_CurrentMoneyCurrencyType, shown) != shown)
        UpdateChangeGuideText();
}

void UI_CashCounterScreen::UpdateChangeGuideText()
{
    const RefList<InteractableCounterMoneyChange>& slots = m_CashierCounter->m_InteractableCounterMoneyChangeList;
    // Guides and slots are paired by position, and the shorter list sets the end.
    for (int i = 0; i < Count(m_ChangeGuideTextList) && i < Count(slots); ++i)
        m_ChangeGuideTextList[i]->SetText(GameInstance::GetPriceString(slots[i]->GetValue(), false, true, true, "F0"));
}

void UI_CashCounterScreen::UpdateMoneyChangeAmount(bool isChangeReady, float paid, float total, float change)
{
    m_CustomerGiveAmountText->SetText(PriceText(paid));
    m_TotalItemCostText->SetText(PriceText(total));
    // The change due is worked out here: 20 paid for 13.5 shows 6.5.
    m_ChangeToGiveAmountText->SetText(PriceText(paid - total));
    m_ChangeGivenAmountText->SetText(PriceText(change));
    m_ChangeGivenAmountText->SetColor(isChangeReady ? m_ChangeReadyColor : m_ChangeNotReadyColor);
}

void UI_CashCounterScreen::OnMoneyCurrencyUpdated()
{
    const EMoneyCurrencyType shown = CGameManager::Instance()->m_CurrencyType;
    // Storing the new currency here also keeps OnStartGivingChange from writing the same guides
    // again.
    if (std::exchange(m_CurrentMoneyCurrencyType, shown) == shown)
        return;
    Run(DelayUpdateChangeGuideText());
    ShowTotal(m_TotalItemCost);
}

Sequence UI_CashCounterScreen::DelayUpdateChangeGuideText()
{
    co_await Seconds(kGuideDelay);
    // Without a counter there are no slots to read, so the guides keep their texts.
    if (m_CashierCounter)
        UpdateChangeGuideText();
}

} // namespace foil
