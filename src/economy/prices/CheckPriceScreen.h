#pragma once

#include "cards/data/CardEnums.h"
#include "cards/ui/CardUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/events/Events.h"
#include "framework/screens/GenericSliderScreen.h"
#include "framework/screens/UIElementBase.h"
#include "shopfloor/items/EItemType.h"

namespace foil
{

class CheckPriceScreen;
class ItemPriceGraphScreen;

// One row of the price list: an item kind or a card, today's market price and the change since yesterday.
class CheckPricePanelUI : public UIElementBase
{
public:
    void InitItem(CheckPriceScreen& checkPriceScreen, EItemType itemType);
    void InitCard(CheckPriceScreen& checkPriceScreen, int cardIndex, ECardExpansionType expansionType, bool isDestiny);
    void OnPressButton() override;

    Required<ui::Image> m_ItemImage{*this, "m_ItemImage"};
    Required<ui::Label> m_NameText{*this, "m_NameText"};
    Required<ui::Label> m_TotalPriceText{*this, "m_TotalPriceText"};
    Required<ui::Label> m_PriceChangeText{*this, "m_PriceChangeText"};
    Required<Object> m_UpArrow{*this, "m_UpArrow"};
    Required<Object> m_DownArrow{*this, "m_DownArrow"};
    Required<Object> m_NoChangeArrow{*this, "m_NoChangeArrow"};
    Required<Object> m_CardGrp{*this, "m_CardGrp"}; // where the card's face stands
    Required<CardUI> m_CardUI{*this, "m_CardUI"};

private:
    // `yesterday` is the market price at the day before's move, if there was a day before.
    void ShowChange(float yesterday, bool hasYesterday);

    bool m_IsItem = false;
    bool m_IsCard = false;
    bool m_IsDestiny = false;
    int m_CardIndex = 0;
    ECardExpansionType m_CardExpansionType = ECardExpansionType::Brinzolt;
    float m_TotalPrice = 0;
    EItemType m_ItemType = EItemType::None;
    Ref<CheckPriceScreen> m_CheckPriceScreen;
};

// The phone's price list: three pages of items, one of all items, and a page of cards that walks one expansion's
// cards twelve at a time. A row opens its price history.
class CheckPriceScreen : public GenericSliderScreen
{
public:
    static constexpr int kCardPage = 4;

    void OnPressChangePageButton(int index);
    void EvaluateItemPanelUI(int pageIndex);
    void EvaluateCardPanelUI(int cardPageIndex);
    void OnPressNextCardPage();
    void OnPressPreviousCardPage();
    void OnPressNext10CardPage();
    void OnPressPrevious10CardPage();
    void OnPressChangeCardExpansion();
    void OnCardExpansionUpdated(const CEventPlayer_OnCardExpansionSelectScreenUpdated& evt);
    void OnPressOpenItemPriceGraph(EItemType itemType);
    void OnPressOpenCardPriceGraph(int cardIndex, ECardExpansionType expansionType, bool isDestiny);

    int GetPageIndex() const { return m_PageIndex; }
    int GetCardPageIndex() const { return m_CardPageIndex; }
    int GetCardPageMaxIndex() const { return m_CardPageMaxIndex; }
    ECardExpansionType GetExpansion() const { return m_CurrentExpansionType; }

    RefList<CheckPricePanelUI> m_CheckPricePanelUIList;
    RefList<Object> m_PageButtonHighlightList;
    Required<ItemPriceGraphScreen> m_ItemPriceGraphScreen{*this, "m_ItemPriceGraphScreen"};
    Required<Object> m_CardPageOptionGrp{*this, "m_CardPageOptionGrp"};
    Required<ui::Label> m_PageText{*this, "m_PageText"};
    Required<ui::Label> m_CardExpansionText{*this, "m_CardExpansionText"};
    Color m_PositiveColor;
    Color m_NegativeColor;
    Color m_NeutralColor;
    int m_MaxCardUICountPerPage = 12;

protected:
    void Init() override;
    void OnOpenScreen() override;
    // The expansion picker it opened goes with it, so that no picker is left over the phone.
    void OnCloseScreen() override;

private:
    void ShowPage(int index);
    void StopPickingExpansion();
    void HideAllPanels();
    void ShowPanelAsLast(const CheckPricePanelUI& panel, float extraOffset);

    int m_PageIndex = -1;
    int m_CardPageIndex = 0;
    int m_CardPageMaxIndex = 0;
    ECardExpansionType m_CurrentExpansionType = ECardExpansionType::Brinzolt;
    bool m_IsPickingExpansion = false;
};

} // namespace foil
