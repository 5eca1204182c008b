#pragma once

#include "cards/data/CardData.h"
#include "cards/ui/CardUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "framework/screens/UIScreenBase.h"
#include "framework/singletons/CSingleton.h"
#include "shopfloor/items/EItemType.h"

namespace foil
{

// The dialog in which the player sets the selling price of an item kind or of a single card: typed in the display
// currency, on a slider, or by steps from the market price. Confirming, or Escape, stores it.
class SetItemPriceScreen : public CSingleton<SetItemPriceScreen, UIScreenBase>
{
public:
    void OpenScreen(EItemType itemType);
    void OpenSetCardPriceScreen(const CardData& cardData);
    void OnPressConfirm();
    void EvaluateProfit() const;

    // The controls' handlers.
    void OnInputTextSelected(const std::string& text);
    void OnInputChanged(const std::string& text);
    void OnInputTextUpdated(const std::string& text);
    void OnPressSetMarketPrice();
    void OnPressAddPriceTenPercent();
    void OnPressReducePriceTenPercent();
    void OnPressRoundPriceToFullNumber();
    void PlusButton();
    void MinusButton();
    void UpdateTheValue(float value);

    Required<ui::Image> m_ItemImage{*this, "m_ItemImage"};
    Required<ui::Label> m_ItemName{*this, "m_ItemName"};
    Required<ui::Label> m_AverageCostText{*this, "m_AverageCostText"};
    Required<ui::Label> m_MarketPriceText{*this, "m_MarketPriceText"};
    Required<ui::TextField> m_SetPriceInput{*this, "m_SetPriceInput"};
    Required<ui::Label> m_SetPriceInputDisplay{*this, "m_SetPriceInputDisplay"};
    Required<ui::Label> m_SetPrice{*this, "m_SetPrice"};
    Required<ui::Label> m_Profit{*this, "m_Profit"};
    Required<ui::Slider> valueSlider{*this, "valueSlider"};
    Required<CardUI> m_SetPriceCardUI{*this, "m_SetPriceCardUI"};

private:
    static constexpr float kSliderStep = 0.01f;

    void Show();
    void RunUpdate() override;
    void OnCloseScreen() override;
    void ShowPriceSet();
    // Whichever control sets the price, the guide's hand over the slider has done its work.
    static void EndSliderGuide();
    // What typing `text` stores, in dollars on the currency's rounding grid; never below 0.
    static float ReadTypedPrice(const std::string& text);
    static std::string TypedForm(float price);
    float PriceOrMarket() const { return m_PriceSet > 0 ? m_PriceSet : m_MarketPrice; }

    float m_PriceSet = 0;
    float m_AverageCost = 0;
    float m_MarketPrice = 0;
    EItemType m_ItemType = EItemType::None;
    CardData m_CardData;
    bool m_IsSetCardPrice = true;
};

} // namespace foil
