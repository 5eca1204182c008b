/*
 * Lets the player type an amount on the card keypad and sends it to the counter.
 * EnableCreditCardMode starts the entry; keys and buttons then share the same press methods, which
 * build the number in the display currency. The number, the point flag and the count of decimals
 * describe one entry and must change together. ResetCounter clears them and ends the mode, and the
 * next frame hides the keypad.
 */
#include "customers/checkout/UI_CreditCardScreen.h"

#include "customers/checkout/InteractableCashierCounter.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "framework/flow/CGameManager.h"
#include "framework/screens/ControllerScreenUIExtManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/GameInstance.h"
#include "shopfloor/input/InputManager.h"
#include "ui/tutorial/ControlSets.h"

namespace foil
{

namespace
{

constexpr float kPressVolume = 0.2f;
constexpr int kMostDecimals = 2;

// In the order they are looked at: 1 to 9, then 0.
constexpr std::pair<int, Key> kDigitKeys[] = {
    {1, Key::Digit1},  {1, Key::Keypad1}, {2, Key::Digit2},  {2, Key::Keypad2}, {3, Key::Digit3},
    {3, Key::Keypad3}, {4, Key::Digit4},  {4, Key::Keypad4}, {5, Key::Digit5},  {5, Key::Keypad5},
    {6, Key::Digit6},  {6, Key::Keypad6}, {7, Key::Digit7},  {7, Key::Keypad7}, {8, Key::Digit8},
    {8, Key::Keypad8}, {9, Key::Digit9},  {9, Key::Keypad9}, {0, Key::Digit0},  {0, Key::Keypad0},
};
constexpr Key kPointKeys[] = {Key::Period, Key::KeypadPeriod, Key::Comma};

// Keys act on release, so holding one down does not repeat it.
bool AnyWentUp(std::span<const Key> keys)
{
    return std::ranges::any_of(keys, [](Key key) { return Input::WentUp(key); });
}

void ShowTouchPad(bool isShown)
{
    ForEachControlSet([isShown](auto& controls) { isShown ? controls.ShowTouchPad() : controls.HideTouchPad(); });
}

} // namespace

void UI_CreditCardScreen::SetCashierCounter(InteractableCashierCounter& counter)
{
    m_CashierCounter = counter;
}

void UI_CreditCardScreen::OnCreate()
{
    ResetCounter();
    ShowKeypad(false);
}

void UI_CreditCardScreen::ResetCounter()
{
    // Only an active entry has a screen to close and a touch pad to bring back, so this test must
    // come before the flag is cleared below.
    if (m_IsCreditCardMode)
    {
        ControllerScreenUIExtManager::OnCloseScreen(m_ControllerScreenUIExtension);
        ShowTouchPad(true);
    }
    m_HasPressedDecimal = false;
    m_IsCreditCardMode = false;
    m_CurrentDecimalPoint = 0;
    m_CurrentNumberValue = 0;
    ShowAmount();
}

void UI_CreditCardScreen::EnableCreditCardMode(bool isPlayer)
{
    m_IsCreditCardMode = isPlayer;
    // When it is not the player who serves, the mode is simply off and neither the screen nor the
    // touch pad is touched.
    if (!isPlayer)
        return;
    ControllerScreenUIExtManager::OnOpenScreen(m_ControllerScreenUIExtension);
    ShowAmount();
    ShowTouchPad(false);
    // OnFrame makes the keypad visible, so frames must be asked for here.
    SetWantsFrames(true);
}

void UI_CreditCardScreen::ShowAmount()
{
    // The entry is in the display currency but the price text takes dollars. At a rate of 2, a
    // typed 10 is passed on as 5.
    m_TotalPriceText->SetText(
        GameInstance::GetPriceString(m_CurrentNumberValue / GameInstance::GetCurrencyConversionRate()));
}

void UI_CreditCardScreen::PlayPress() const
{
    SoundManager::PlayAudio("SFX_CheckoutCardPress", kPressVolume);
}

void UI_CreditCardScreen::OnPressNumber(int number)
{
    if (!m_IsCreditCardMode)
        return;
    const auto digit = static_cast<float>(number);
    if (!m_HasPressedDecimal)
    {
        // The limit is tested before the digit is added, so a number exactly at the limit still
        // takes one more. A refused digit makes no sound.
        if (m_CurrentNumberValue > kMostWholeAmount)
            return;
        // Typing 5 after 12 gives 125.
        m_CurrentNumberValue = m_CurrentNumberValue * 10 + digit;
    }
    else if (m_CurrentDecimalPoint < kMostDecimals)
    {
        ++m_CurrentDecimalPoint;
        // After 12 and the point, 3 adds 0.3 and 4 adds 0.04, giving 12.34. Further digits leave
        // the number as it is.
        m_CurrentNumberValue += digit * (m_CurrentDecimalPoint == 1 ? 0.1f : 0.01f);
    }
    ShowAmount();
    PlayPress();
}

void UI_CreditCardScreen::OnPressDecimalBtn()
{
    // The point is ignored in a currency without decimals, so such an entry stays whole.
    if (!m_IsCreditCardMode || !GameInstance::GetCurrencyHasDecimal(CGameManager::Instance()->m_CurrencyType))
        return;
    m_HasPressedDecimal = true;
    PlayPress();
}

void UI_CreditCardScreen::OnPressBackBtn()
{
    if (!m_IsCreditCardMode)
        return;
    if (!m_HasPressedDecimal || m_CurrentDecimalPoint == 0)
    {
        // A point with nothing after it goes, and the last whole digit with it.
        m_HasPressedDecimal = false;
        // Dividing by ten and rounding down drops the last digit: 125 becomes 12, and a single
        // digit becomes 0.
        m_CurrentNumberValue = std::floor(m_CurrentNumberValue / 10);
    }
    else if (m_CurrentDecimalPoint == 1)
    {
        m_CurrentNumberValue = std::floor(m_CurrentNumberValue);
        // The point itself stays pressed, so the next digit is a first decimal again.
        m_CurrentDecimalPoint = 0;
    }
    else
    {
        // Going from 12.34, the steps are 123.4, 123 and 12.3.
        m_CurrentNumberValue = std::floor(m_CurrentNumberValue * 10) / 10;
        m_CurrentDecimalPoint = 1;
    }
    ShowAmount();
    PlayPress();
}

void UI_CreditCardScreen::OnPressConfirmBtn()
{
    if (!m_IsCreditCardMode)
        return;
    // Converted back to dollars for the counter. The entry and the mode are not cleared here.
    m_CashierCounter->EvaluateCreditCard(m_CurrentNumberValue / GameInstance::GetCurrencyConversionRate());
    PlayPress();
}

void UI_CreditCardScreen::OnFrame()
{
    // Keys come first, so if a confirmed amount ends the mode, the checks below hide the keypad in
    // the same frame.
    if (m_IsCreditCardMode)
        TakeKeys();
    // ShowKeypad sets the opacity to exactly 1 or 0, so it can be compared directly to tell
    // whether a switch is still due.
    if (m_IsCreditCardMode && canvasGroup->Opacity() == 0)
        ShowKeypad(true);
    else if (!m_IsCreditCardMode && canvasGroup->Opacity() == 1)
        ShowKeypad(false);
    // After the mode ends, one more frame runs to hide the keypad, and then the frames stop.
    SetWantsFrames(m_IsCreditCardMode);
}

void UI_CreditCardScreen::TakeKeys()
{
    // At most one press is taken per frame. If 1 and 2 are released together, only 1 counts.
    for (const auto& [number, key] : kDigitKeys)
        if (Input::WentUp(key))
            return OnPressNumber(number);
    if (AnyWentUp(kPointKeys))
        return OnPressDecimalBtn();
    if (Input::WentUp(Key::Backspace))
        return OnPressBackBtn();
    if (Input::WentUp(Key::KeypadEnter) || Input::WentUp(Key::Return) ||
        InputManager::GetKeyUpAction(EGameAction::DoneCounter))
        OnPressConfirmBtn();
}

// Hidden, the keypad lets clicks through to what lies behind it.
void UI_CreditCardScreen::ShowKeypad(bool isShown)
{
    canvasGroup->SetOpacity(isShown ? 1.0f : 0.0f);
    if (const Ref<ui::Canvas> canvas = GetObject().GetInChildren<ui::Canvas>(Search::Everything))
        canvas->SetRaycastEnabled(isShown);
}

} // namespace foil
