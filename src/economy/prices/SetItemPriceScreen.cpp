/*
 * Edits one working price, m_PriceSet, which is held in dollars and reaches CPlayerData only
 * through OnPressConfirm. The two opening methods load the prices for their mode and meet in Show.
 * Typed text and the preset buttons go through OnInputTextUpdated, which converts from the display
 * currency and rounds, while the slider and its fine steps set dollars directly. m_IsSetCardPrice
 * decides which record the confirmed price is written to.
 */
#include "economy/prices/SetItemPriceScreen.h"

#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "framework/flow/CGameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/CPlayerData.h"
#include "framework/state/GameInstance.h"
#include "framework/tables/InventoryBase.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "ui/tutorial/TutorialHandler.h"
#include "ui/tutorial/TutorialManager.h"

namespace foil
{

namespace
{

constexpr float kSliderReach = 1.5f; // of the market price
constexpr float kTenPercent = 0.1f;
// Typed amounts beyond this, in the display currency, are taken as this.
constexpr float kMostTypedPrice = 99'999'999;

constexpr Color kGain{0, 1, 0, 1};
constexpr Color kLoss{1, 0, 0, 1};
constexpr Color kEven{1, 1, 1, 1};

bool IsYen()
{
    // Without a game manager the currency counts as not yen.
    const Ref<CGameManager> game = CGameManager::Existing();
    return game && game->m_CurrencyType == EMoneyCurrencyType::Yen;
}

std::string AsPrice(float price)
{
    return GameInstance::GetPriceString(price);
}

} // namespace

void SetItemPriceScreen::OpenScreen(EItemType itemType)
{
    m_IsSetCardPrice = false;
    if (itemType == EItemType::None)
        return Log::Error("Item type cannot be none");
    if (const Ref<TutorialHandler> tutorial = TutorialHandler::Guiding())
        tutorial->SliderNavigationIcon_On();

    m_ItemType = itemType;
    m_PriceSet = CPlayerData::GetItemPrice(itemType, false);
    m_AverageCost = CPlayerData::GetAverageItemCost(itemType);
    m_MarketPrice = CPlayerData::GetItemMarketPrice(itemType);
    const ItemData& item = InventoryBase::GetItemData(itemType);
    m_ItemImage->SetTexture(item.icon.empty() ? nullptr : Texture::Load(item.icon));
    // Each mode sets the visibility of the image, the name and the card, because the other mode
    // may have been shown before it.
    m_ItemImage->GetObject().SetActive(true);
    m_ItemName->SetText(item.GetName());
    m_ItemName->GetObject().SetActive(true);
    m_SetPriceCardUI->GetObject().SetActive(false);
    m_AverageCostText->SetText(AsPrice(m_AverageCost));
    Show();
}

void SetItemPriceScreen::OpenSetCardPriceScreen(const CardData& cardData)
{
    m_IsSetCardPrice = true;
    if (cardData.monsterType == EMonsterType::None)
        return Log::Error("Card type cannot be none");

    m_CardData = cardData;
    m_PriceSet = CPlayerData::GetCardPrice(cardData);
    // A card has no average cost here, so its profit equals the whole price and the cost label
    // shows a dash.
    m_AverageCost = 0;
    m_MarketPrice = CPlayerData::GetCardMarketPrice(cardData);
    m_ItemImage->GetObject().SetActive(false);
    m_ItemName->GetObject().SetActive(false);
    m_SetPriceCardUI->SetCardUI(cardData);
    m_SetPriceCardUI->GetObject().SetActive(true);
    m_AverageCostText->SetPlainText("-");
    Show();
}

// What both modes share once the prices are known.
void SetItemPriceScreen::Show()
{
    InteractionPlayerController& player = *InteractionPlayerController::Instance();
    player.SetStopMovement(true);
    player.EnterUIMode();

    // The range has to be set before ShowPriceSet places the handle, or the handle would be placed
    // on the previous item's range. A market price of 4 puts the upper end at 6.
    valueSlider->SetRange(valueSlider->Min(), kSliderReach * m_MarketPrice, valueSlider->HasWholeNumbers());
    ShowPriceSet();
    m_MarketPriceText->SetText(AsPrice(m_MarketPrice));
    m_SetPriceInputDisplay->GetObject().SetActive(false);
    m_SetPrice->GetObject().SetActive(true);
    EvaluateProfit();
    SoundManager::GenericMenuOpen();
    UIScreenBase::OpenScreen();
}

// Every change of the price moves the slider with it, so that its fine steps start from the price shown.
void SetItemPriceScreen::ShowPriceSet()
{
    const std::string text = AsPrice(m_PriceSet);
    m_SetPrice->SetText(text);
    m_SetPriceInputDisplay->SetText(text);
    valueSlider->SetValueSilently(m_PriceSet);
}

void SetItemPriceScreen::EvaluateProfit() const
{
    const float rate = GameInstance::GetCurrencyConversionRate();
    // Both amounts are converted before they are subtracted, and the difference is divided by the
    // rate because AsPrice expects dollars.
    const float profit =
        (GameInstance::GetConvertedCurrencyPrice(m_PriceSet) - GameInstance::GetConvertedCurrencyPrice(m_AverageCost)) /
        rate;
    m_Profit->SetText(AsPrice(profit));
    m_Profit->SetColor(profit > 0 ? kGain : profit < 0 ? kLoss : kEven);
}

float SetItemPriceScreen::ReadTypedPrice(const std::string& text)
{
    const float rate = GameInstance::GetCurrencyConversionRate();
    const float unit = GameInstance::GetCurrencyRoundDivideAmount();
    const float typed = std::min(GameInstance::GetInvariantCultureDecimal(text), kMostTypedPrice);
    // With a rate of 0.8 and a unit of 100, typing 3.99 gives 4.9875 dollars, which becomes
    // 498.75, rounds to 499 and is stored as 4.99. A negative amount becomes 0.
    return std::max(Round(typed / rate * unit) / unit, 0.0f);
}

std::string SetItemPriceScreen::TypedForm(float price)
{
    // The field holds a bare number without a currency symbol, so that its text can be read back
    // by ReadTypedPrice.
    const float shown = GameInstance::GetCurrencyValue(price);
    return IsYen() ? fmt::format("{:.0f}", shown) : fmt::format("{:.2f}", shown);
}

void SetItemPriceScreen::OnInputTextSelected(const std::string& /*text*/)
{
    m_SetPriceInputDisplay->GetObject().SetActive(true);
    m_SetPrice->GetObject().SetActive(false);
    m_SetPriceInput->SetText(TypedForm(m_PriceSet));
}

void SetItemPriceScreen::OnInputChanged(const std::string& text)
{
    // Only the display follows the keystrokes; m_PriceSet takes the amount in OnInputTextUpdated.
    m_SetPriceInputDisplay->SetText(AsPrice(ReadTypedPrice(text)));
    m_SetPriceInputDisplay->GetObject().SetActive(true);
    m_SetPrice->GetObject().SetActive(false);
    EvaluateProfit();
}

void SetItemPriceScreen::EndSliderGuide()
{
    if (const Ref<TutorialHandler> tutorial = TutorialHandler::Guiding())
        tutorial->SliderNavigationIcon();
}

void SetItemPriceScreen::OnInputTextUpdated(const std::string& text)
{
    EndSliderGuide();
    m_PriceSet = ReadTypedPrice(text);
    // The field is rewritten from the stored price, so it shows the amount after capping and
    // rounding, not the raw text.
    m_SetPriceInput->SetText(TypedForm(m_PriceSet));
    ShowPriceSet();
    m_SetPriceInputDisplay->GetObject().SetActive(false);
    m_SetPrice->GetObject().SetActive(true);
    EvaluateProfit();
}

void SetItemPriceScreen::OnPressSetMarketPrice()
{
    SoundManager::GenericConfirm();
    // OnInputTextUpdated expects display currency and divides by the rate, so the dollars are
    // multiplied by it first. At a rate of 0.8, a market price of 2.50 is passed as 2 and comes
    // back as 2.50.
    OnInputTextUpdated(fmt::format("{}", m_MarketPrice * GameInstance::GetCurrencyConversionRate()));
}

void SetItemPriceScreen::OnPressAddPriceTenPercent()
{
    SoundManager::GenericConfirm();
    // A price of 0 would stay 0 under a percentage, so the step then starts from the market price.
    m_PriceSet = PriceOrMarket();
    OnInputTextUpdated(fmt::format("{}", m_PriceSet * (1 + kTenPercent) * GameInstance::GetCurrencyConversionRate()));
}

void SetItemPriceScreen::OnPressReducePriceTenPercent()
{
    SoundManager::GenericConfirm();
    m_PriceSet = PriceOrMarket();
    // This does not undo a ten percent rise: on a grid of cents, 5.00 goes up to 5.50 and then
    // down to 4.95.
    OnInputTextUpdated(fmt::format("{}", m_PriceSet * (1 - kTenPercent) * GameInstance::GetCurrencyConversionRate()));
}

void SetItemPriceScreen::OnPressRoundPriceToFullNumber()
{
    constexpr float kYenStep = 100;
    SoundManager::GenericConfirm();
    m_PriceSet = PriceOrMarket();
    const float price = m_PriceSet * GameInstance::GetCurrencyConversionRate();
    // The rounding is done in the display currency, to hundreds for yen and to whole units
    // otherwise: 1234 yen becomes 1200, and 4.40 becomes 4. A small amount such as 0.40 becomes 0.
    const float whole = IsYen() ? Round(price / kYenStep) * kYenStep : Round(price);
    OnInputTextUpdated(fmt::format("{:.0f}", whole));
}

// The fine steps start from the price set, which the slider always shows.
void SetItemPriceScreen::PlusButton()
{
    EndSliderGuide();
    valueSlider->SetValueSilently(m_PriceSet + kSliderStep);
    // The price is read back from the slider, so m_PriceSet holds the value the slider took and
    // not the bare sum.
    m_PriceSet = valueSlider->Value();
    ShowPriceSet();
    EvaluateProfit();
}

void SetItemPriceScreen::MinusButton()
{
    EndSliderGuide();
    valueSlider->SetValueSilently(m_PriceSet - kSliderStep);
    m_PriceSet = valueSlider->Value();
    ShowPriceSet();
    EvaluateProfit();
}

void SetItemPriceScreen::UpdateTheValue(float value)
{
    EndSliderGuide();
    m_PriceSet = value;
    // The slider already stands at this value, so only the labels are written and ShowPriceSet is
    // not needed.
    m_SetPrice->SetText(AsPrice(m_PriceSet));
    m_SetPriceInputDisplay->SetText(AsPrice(m_PriceSet));
    EvaluateProfit();
}

void SetItemPriceScreen::OnPressConfirm()
{
    // Once the screen is closed, a further confirm neither stores the price nor counts the
    // tutorial task again.
    if (!IsScreenOpen())
        return;
    if (m_IsSetCardPrice)
        CPlayerData::SetCardPrice(m_CardData, m_PriceSet);
    else
    {
        // Only item prices advance this tutorial task; card prices do not.
        TutorialManager::AddTaskValue(ETutorialTaskCondition::SetItemPrice, 1);
        CPlayerData::SetItemPrice(m_ItemType, m_PriceSet);
    }
    CloseScreen();
}

// Escape stores the price shown, as the confirm button does.
void SetItemPriceScreen::RunUpdate()
{
    // While the text field is being edited, Escape does not confirm the dialog.
    if (Input::WentUp(Key::Escape) && !m_SetPriceInput->IsEditing())
        OnPressConfirm();
}

void SetItemPriceScreen::OnCloseScreen()
{
    // Reverses the movement stop and UI mode that Show set, so the two methods must stay paired.
    InteractionPlayerController& player = *InteractionPlayerController::Instance();
    player.SetStopMovement(false);
    player.ExitUIMode();
    if (const Ref<TutorialHandler> tutorial = TutorialHandler::Guiding())
        tutorial->SetShopOpen();
    SoundManager::GenericMenuClose();
    UIScreenBase::OnCloseScreen();
}

} // namespace foil
