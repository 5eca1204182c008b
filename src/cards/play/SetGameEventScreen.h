#pragma once

#include "cards/play/EGameEventFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "framework/screens/UIScreenBase.h"

// The phone's play-event app: the shop's event in force or the one picked for tomorrow, with its hosting cost, entry
// fee and market effects; a screen to browse and pick a format, and one to set the entry fee of the event.
namespace foil
{

// Walks the formats 0 to 11; one that enough table games have unlocked can be picked for the next day.
class SetGameEventFormatScreen : public UIScreenBase
{
public:
    void EvaluateText(EGameEventFormat gameEventFormat);
    void OnPressConfirmBtn();
    void OnPressCancelBtn();
    void OnPressNextEventSelect();
    void OnPressPreviousEventSelect();

    Required<Object> m_LockedGrp{*this, "m_LockedGrp"};
    Required<ui::Button> m_ConfirmButton{*this, "m_ConfirmButton"};
    Required<ui::Button> m_PreviousButton{*this, "m_PreviousButton"};
    Required<ui::Button> m_NextButton{*this, "m_NextButton"};
    Required<ui::Label> m_PlayCountRequired{*this, "m_PlayCountRequired"};
    Required<ui::Label> m_FeeText{*this, "m_FeeText"};
    Required<ui::Label> m_FormatText{*this, "m_FormatText"};
    Required<ui::Label> m_CostText{*this, "m_CostText"};
    Required<ui::Label> m_PositiveEffectText{*this, "m_PositiveEffectText"};
    Required<ui::Label> m_NegativeEffectText{*this, "m_NegativeEffectText"};
    std::string m_FeePrefix = "Market Fee";
    std::string m_CostPrefix = "Cost";
    std::string m_FeeSuffix = "hr";
    std::string m_CostSuffix = "day";
    int m_CurrentFormatIndex = 0;
    bool m_IsFormatUnlocked = false;

protected:
    void OnOpenScreen() override;
};

// Sets the entry fee an hour of the event in force, or of the one picked for tomorrow.
class SetGameEventPriceScreen : public UIScreenBase
{
public:
    // Typed in the display currency; stored in dollars on the currency's rounding grid. What cannot be read as a
    // finite amount, or is 0 or less, is 0.
    static float ReadTypedFee(std::string_view text);

    void OnPressConfirm();
    void OnInputChanged(const std::string& text);
    void OnInputTextSelected(const std::string& text);
    void OnInputTextUpdated(const std::string& text);

    Required<ui::Label> m_MarketPriceText{*this, "m_MarketPriceText"};
    Required<ui::TextField> m_SetPriceInput{*this, "m_SetPriceInput"};
    Required<ui::Label> m_SetPriceInputDisplay{*this, "m_SetPriceInputDisplay"};
    Required<ui::Label> m_SetPrice{*this, "m_SetPrice"};
    float m_PriceSet = 0;
    float m_MarketPrice = 0;
    EGameEventFormat m_GameEventFormat = EGameEventFormat::None;

protected:
    void OnOpenScreen() override;
};

class SetGameEventScreen : public UIScreenBase
{
public:
    void EvaluateText();
    void OnPressSetPrice();
    void OnPressSetFormat();
    void OnPressReset();

    Required<SetGameEventPriceScreen> m_SetPriceScreen{*this, "m_SetPriceScreen"};
    Required<SetGameEventFormatScreen> m_SetFormatScreen{*this, "m_SetFormatScreen"};
    Required<Object> m_CurrentGameEventText{*this, "m_CurrentGameEventText"};
    Required<Object> m_NextGameEventText{*this, "m_NextGameEventText"};
    Required<ui::Label> m_ShopNameText{*this, "m_ShopNameText"};
    Required<ui::Label> m_FeeText{*this, "m_FeeText"};
    Required<ui::Label> m_FormatText{*this, "m_FormatText"};
    Required<ui::Label> m_CostText{*this, "m_CostText"};
    Required<ui::Label> m_PositiveEffectText{*this, "m_PositiveEffectText"};
    Required<ui::Label> m_NegativeEffectText{*this, "m_NegativeEffectText"};
    std::string m_FeePrefix = "Fee";
    std::string m_FormatPrefix = "Format";
    std::string m_CostPrefix = "Cost";
    std::string m_FeeSuffix = "hr";
    std::string m_CostSuffix = "day";
    float m_LastSetFee = 0;

protected:
    void OnOpenScreen() override;
    void OnChildScreenClosed(UIScreenBase& childScreen) override;
};

} // namespace foil
