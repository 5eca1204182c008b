#pragma once

#include "cards/data/CardData.h"
#include "engine/ui/Box.h"
#include "engine/ui/Label.h"
#include "framework/state/EMoneyCurrencyType.h"
#include "shopfloor/items/EItemType.h"

#include <map>

namespace foil
{

class ClipPlayer;
class FollowObject;
class InteractableCashierCounter;

// One line of the checkout list: an item type with its count, or one card.
class UI_CheckoutItemBar : public Component
{
public:
    void SetItemName(std::string_view name, float price);
    void AddScannedItem(int count);

    Required<ui::Label> m_NameText{*this, "m_NameText"};
    Required<ui::Label> m_PriceText{*this, "m_PriceText"};
    Required<ui::Label> m_UnitText{*this, "m_UnitText"};
    Required<ui::Label> m_TotalText{*this, "m_TotalText"};

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowPrices();

    float m_UnitPrice = 0;
    float m_TotalPrice = 0;
};

// The checkout screen over a counter: the scanned goods and their total, and while change is given, what was paid,
// what is due and what has been handed back.
class UI_CashCounterScreen : public Component
{
public:
    static constexpr int kVisibleLines = 8;
    static constexpr float kLinePitch = 7.5f;

    void Init(InteractableCashierCounter& counter);
    void ResetCounter();
    void OnItemScanned(float price, EItemType itemType, float total);
    void OnCardScanned(float price, const CardData& cardData, float total);
    void OnStartGivingChange();
    void UpdateChangeGuideText();
    void UpdateMoneyChangeAmount(bool isChangeReady, float paid, float total, float change);
    int GetActiveBarCount() const { return m_ActiveBarCount; }
    float GetMaxPosX() const { return m_MaxPosX; }

    Required<FollowObject> m_FollowObject{*this, "m_FollowObject"};
    Required<Object> m_ItemListGrp{*this, "m_ItemListGrp"};
    Required<ui::Label> m_TotalItemListCostText{*this, "m_TotalItemListCostText"};
    Required<ui::Box> m_CheckoutBarSliderGrp{*this, "m_CheckoutBarSliderGrp"}; // hangs from the top of its frame
    RefList<UI_CheckoutItemBar> m_CheckoutItemBarList;                         // the most lines a checkout shows
    Required<Object> m_GivingChangeGrp{*this, "m_GivingChangeGrp"};
    Required<ClipPlayer> m_MoneyGuideFollowDrawerAnim{*this, "m_MoneyGuideFollowDrawerAnim"};
    Required<ui::Label> m_CustomerGiveAmountText{*this, "m_CustomerGiveAmountText"};
    Required<ui::Label> m_TotalItemCostText{*this, "m_TotalItemCostText"};
    Required<ui::Label> m_ChangeToGiveAmountText{*this, "m_ChangeToGiveAmountText"};
    Required<ui::Label> m_ChangeGivenAmountText{*this, "m_ChangeGivenAmountText"};
    RefList<ui::Label> m_ChangeGuideTextList; // one for each drawer slot
    Color m_ChangeReadyColor;
    Color m_ChangeNotReadyColor;
    float m_MouseWheelScrollSpeed = 10;
    float m_MinPosX = 0;
    float m_MaxPosX = 5000;

private:
    void OnCreate() override { ResetCounter(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnMoneyCurrencyUpdated();
    Sequence DelayUpdateChangeGuideText();
    Ref<UI_CheckoutItemBar> ShowNextLine();
    void ShowTotal(float total);

    std::map<EItemType, int> m_ItemScannedListDict;
    std::vector<EItemType> m_ItemTypeList; // of each line shown; None for a card
    float m_LerpPosX = 0;
    float m_PosX = 0;
    float m_TotalItemCost = 0;
    int m_ActiveBarCount = 0;
    Ref<InteractableCashierCounter> m_CashierCounter;
    EMoneyCurrencyType m_CurrentMoneyCurrencyType = EMoneyCurrencyType::None;
};

} // namespace foil
