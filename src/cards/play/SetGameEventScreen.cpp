/*
 * Runs three linked screens for the shop's play event: a main summary, a format browser and a fee
 * editor. The main screen opens the other two as children and redraws itself when one closes. The
 * screens pass no results to each other: the format screen writes the pending format to
 * CPlayerData, the fee screen writes the fee through PriceChangeManager, and the main screen reads
 * both again. Both choices take effect only on confirm, while reset on the main screen drops the
 * pending picks and restores the fee noted when it opened.
 */
#include "cards/play/SetGameEventScreen.h"

#include "economy/market/PriceChangeManager.h"
#include "engine/text/Localization.h"
#include "framework/flow/CGameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/CPlayerData.h"
#include "framework/state/GameInstance.h"
#include "framework/tables/InventoryBase.h"

#include <cmath>

namespace foil
{

namespace
{

// The last format the next button reaches. A format added to the enum after Foil cannot be browsed
// to until this changes.
constexpr int kLastFormat = static_cast<int>(EGameEventFormat::Foil);

std::string Price(float amount)
{
    return GameInstance::GetPriceString(amount, false, true, false, "F2");
}

// The amount as it is typed: whole yen, or with two decimals.
std::string PlainAmount(float amount)
{
    // Without a game manager the currency is unknown here, and the amount gets two decimals.
    const Ref<CGameManager> game = CGameManager::Existing();
    const bool isYen = game && game->m_CurrencyType == EMoneyCurrencyType::Yen;
    return GameInstance::GetPriceString(amount, false, false, false, isYen ? "F0" : "F2");
}

std::string Tr(std::string_view key)
{
    return Localization::Translate(key);
}

// The event in force, or the one picked for tomorrow.
EGameEventFormat ShownFormat()
{
    // A pending pick wins over the event in force. The result is None only when both are None,
    // which the fee screen has to handle.
    const CGameData& game = CPlayerData::Data();
    return game.m_PendingGameEventFormat != EGameEventFormat::None ? game.m_PendingGameEventFormat
                                                                   : game.m_GameEventFormat;
}

// Borrows the labels of whichever screen is drawing, so the main and the format screen can share
// ShowCostAndEffects. It holds references and is meant to last only for that call.
struct EventLabels
{
    ui::Label& cost;
    ui::Label& positive;
    ui::Label& negative;
};

// The prefix and suffix are localization keys, not finished text. With "Cost" and "day" the line
// reads as the translated "Cost", a colon, the price, a slash and the translated "day".
void ShowCostAndEffects(const GameEventData& row, const EventLabels& labels, std::string_view costPrefix,
                        std::string_view costSuffix)
{
    labels.cost.SetText(
        fmt::format("{} : {}/{}", Tr(costPrefix), Price(static_cast<float>(row.hostEventCost)), Tr(costSuffix)));
    labels.positive.SetText("(+) " + InventoryBase::GetPriceChangeTypeText(row.positivePriceChangeType, true));
    labels.negative.SetText("(-) " + InventoryBase::GetPriceChangeTypeText(row.negativePriceChangeType, false));
}

} // namespace

// The main screen

void SetGameEventScreen::OnOpenScreen()
{
    // Noted before the player can reach the fee screen, because OnPressReset writes this value
    // back. It belongs to the format in force, not to a pending one.
    m_LastSetFee = PriceChangeManager::GetGameEventPrice(CPlayerData::Data().m_GameEventFormat);
    UIScreenBase::OnOpenScreen();
    m_ShopNameText->SetPlainText(CPlayerData::Data().m_PlayerName);
    EvaluateText();
}

void SetGameEventScreen::EvaluateText()
{
    const CGameData& game = CPlayerData::Data();
    const EGameEventFormat format = ShownFormat();
    const GameEventData& row = InventoryBase::GetGameEventData(format);
    m_FormatText->SetText(fmt::format("{} : {}", Tr(m_FormatPrefix), row.GetName()));
    ShowCostAndEffects(row, {*m_CostText, *m_PositiveEffectText, *m_NegativeEffectText}, m_CostPrefix, m_CostSuffix);
    m_FeeText->SetText(fmt::format("{} : {}{}", Tr(m_FeePrefix), Price(PriceChangeManager::GetGameEventPrice(format)),
                                   Tr(m_FeeSuffix)));

    // A changed expansion counts as pending too, even with no format picked, so the "next" caption
    // can stand above the format in force.
    const bool isPending = game.m_PendingGameEventFormat != EGameEventFormat::None ||
                           game.m_GameEventExpansionType != game.m_PendingGameEventExpansionType;
    m_CurrentGameEventText->SetActive(!isPending);
    m_NextGameEventText->SetActive(isPending);
}

void SetGameEventScreen::OnPressSetPrice()
{
    OpenChildScreen(*m_SetPriceScreen);
    SoundManager::GenericConfirm();
}

void SetGameEventScreen::OnPressSetFormat()
{
    OpenChildScreen(*m_SetFormatScreen);
    SoundManager::GenericConfirm();
}

void SetGameEventScreen::OnPressReset()
{
    CGameData& game = CPlayerData::Data();
    game.m_PendingGameEventFormat = EGameEventFormat::None;
    // For the expansion, "nothing pending" means equal to the current one, whereas the format uses
    // None. Both must be reset for isPending to turn false.
    game.m_PendingGameEventExpansionType = game.m_GameEventExpansionType;
    PriceChangeManager::SetGameEventPrice(game.m_GameEventFormat, m_LastSetFee);
    EvaluateText();
    SoundManager::GenericConfirm();
}

void SetGameEventScreen::OnChildScreenClosed(UIScreenBase& childScreen)
{
    // The children may have changed the pending format or the fee in the shared data, so the texts
    // are built again from there.
    UIScreenBase::OnChildScreenClosed(childScreen);
    EvaluateText();
}

// Picking a format

void SetGameEventFormatScreen::OnOpenScreen()
{
    UIScreenBase::OnOpenScreen();
    m_CurrentFormatIndex = static_cast<int>(ShownFormat());
    EvaluateText(static_cast<EGameEventFormat>(m_CurrentFormatIndex));
}

// The texts and the lock come from the argument, but the arrow buttons come from
// m_CurrentFormatIndex. Callers must therefore update the index before they call this.
void SetGameEventFormatScreen::EvaluateText(EGameEventFormat gameEventFormat)
{
    const GameEventData& row = InventoryBase::GetGameEventData(gameEventFormat);
    const int played = CPlayerData::Data().m_GameReportDataCollectPermanent.customerPlayed;
    // With 30 games played and 50 required the format is locked, the label reads "30/50" and
    // confirm is disabled. At exactly 50 it is unlocked. OnPressConfirmBtn relies on this stored
    // result.
    m_IsFormatUnlocked = played >= row.unlockPlayCountRequired;
    if (!m_IsFormatUnlocked)
        m_PlayCountRequired->SetText(fmt::format("{}/{}", played, row.unlockPlayCountRequired));
    m_LockedGrp->SetActive(!m_IsFormatUnlocked);
    m_ConfirmButton->SetInteractable(m_IsFormatUnlocked);

    m_FormatText->SetText(row.GetName());
    ShowCostAndEffects(row, {*m_CostText, *m_PositiveEffectText, *m_NegativeEffectText}, m_CostPrefix, m_CostSuffix);
    m_FeeText->SetText(fmt::format("{} : {}{}", Tr(m_FeePrefix),
                                   Price(PriceChangeManager::GetGameEventPrice(gameEventFormat)), Tr(m_FeeSuffix)));
    m_NextButton->SetInteractable(m_CurrentFormatIndex < kLastFormat);
    m_PreviousButton->SetInteractable(m_CurrentFormatIndex > 0);
}

void SetGameEventFormatScreen::OnPressNextEventSelect()
{
    if (m_CurrentFormatIndex >= kLastFormat)
        return;
    SoundManager::GenericLightTap();
    // The increment comes first, so EvaluateText sees the new index both as its argument and in
    // the member.
    EvaluateText(static_cast<EGameEventFormat>(++m_CurrentFormatIndex));
}

void SetGameEventFormatScreen::OnPressPreviousEventSelect()
{
    if (m_CurrentFormatIndex <= 0)
        return;
    SoundManager::GenericLightTap();
    EvaluateText(static_cast<EGameEventFormat>(--m_CurrentFormatIndex));
}

void SetGameEventFormatScreen::OnPressConfirmBtn()
{
    if (!m_IsFormatUnlocked)
        return;
    // Only the pending format changes here; the event in force stays as it is. It is written
    // before the screen closes, since the main screen reads it again at that point.
    CPlayerData::Data().m_PendingGameEventFormat = static_cast<EGameEventFormat>(m_CurrentFormatIndex);
    SoundManager::GenericConfirm();
    CloseScreen();
}

void SetGameEventFormatScreen::OnPressCancelBtn()
{
    SoundManager::GenericCancel();
    CloseScreen();
}

// Setting the fee

float SetGameEventPriceScreen::ReadTypedFee(std::string_view text)
{
    const float typed = GameInstance::GetInvariantCultureDecimal(text);
    const float unit = GameInstance::GetCurrencyRoundDivideAmount();
    // Converts to dollars, then rounds to steps of 1/unit. With a rate of 0.8 and a unit of 100, a
    // typed 3.33 becomes 4.1625 dollars, then 416.25 steps, rounded to 416 and stored as 4.16.
    const float fee = Round(typed / GameInstance::GetCurrencyConversionRate() * unit) / unit;
    // The finite test also catches a division by a zero rate, which gives infinity or NaN.
    return std::isfinite(fee) && fee > 0 ? fee : 0;
}

void SetGameEventPriceScreen::OnOpenScreen()
{
    const EGameEventFormat format = ShownFormat();
    // This path returns before the base class opens the screen. The parent link is cleared before
    // the parent is called, so this screen no longer holds it during that call.
    if (format == EGameEventFormat::None)
    {
        // The main screen must not wait for a child that never opened.
        if (const Ref<UIScreenBase> parent = std::exchange(m_ParentScreen, {}))
            parent->CloseChildScreen(*this);
        return Log::Error("Event type cannot be none");
    }
    // Kept for OnPressConfirm, so the fee goes to the format whose price was shown on opening.
    m_GameEventFormat = format;
    m_PriceSet = PriceChangeManager::GetGameEventPrice(format);
    m_MarketPrice = PriceChangeManager::GetGameEventMarketPrice(format);
    m_SetPrice->SetText(Price(m_PriceSet));
    m_SetPriceInputDisplay->SetText(Price(m_PriceSet));
    m_MarketPriceText->SetText(Price(m_MarketPrice));
    m_SetPriceInput->SetText(PlainAmount(m_PriceSet));
    m_SetPriceInputDisplay->GetObject().SetActive(false);
    m_SetPrice->GetObject().SetActive(true);
    UIScreenBase::OnOpenScreen();
}

// Previews the text as a formatted price while the player types. m_PriceSet stays untouched until
// OnInputTextUpdated takes the amount over.
void SetGameEventPriceScreen::OnInputChanged(const std::string& text)
{
    m_SetPriceInputDisplay->SetText(Price(ReadTypedFee(text)));
    m_SetPriceInputDisplay->GetObject().SetActive(true);
    m_SetPrice->GetObject().SetActive(false);
}

// Editing starts from the last accepted fee as a plain number. The preview label replaces the
// settled one, and the two are never left visible together.
void SetGameEventPriceScreen::OnInputTextSelected(const std::string& /*text*/)
{
    m_SetPriceInputDisplay->GetObject().SetActive(true);
    m_SetPriceInput->SetText(PlainAmount(m_PriceSet));
    m_SetPrice->GetObject().SetActive(false);
}

// Accepts the typed text. The rounded fee is written back to the field and both labels, so the
// player sees the amount that confirm would store; unreadable text shows as 0.
void SetGameEventPriceScreen::OnInputTextUpdated(const std::string& text)
{
    m_PriceSet = ReadTypedFee(text);
    m_SetPriceInput->SetText(PlainAmount(m_PriceSet));
    m_SetPriceInputDisplay->SetText(Price(m_PriceSet));
    m_SetPrice->SetText(Price(m_PriceSet));
    m_SetPriceInputDisplay->GetObject().SetActive(false);
    m_SetPrice->GetObject().SetActive(true);
}

void SetGameEventPriceScreen::OnPressConfirm()
{
    // The one place where the edited fee leaves this screen; closing without it discards the edit.
    // It must precede CloseScreen, because the main screen reads the fee again when its child
    // closes.
    PriceChangeManager::SetGameEventPrice(m_GameEventFormat, m_PriceSet);
    CloseScreen();
    SoundManager::GenericConfirm();
}

} // namespace foil
