/*
 * Moves a selection through rows of buttons and passes confirm and back on to the selected one.
 * RunUpdate reads the buttons, then the stick, and repeats a held input only if the stick was not
 * newly pushed. A move first picks a row and column by the row rules, then SettleOnActive leads it
 * off hidden buttons, and Select makes the result current. The indices may therefore be out of
 * range or point at a hidden button between those steps, but not after them as long as something
 * is shown.
 */
#include "framework/screens/ControllerScreenUIExtension.h"

#include "engine/ui/Button.h"
#include "framework/screens/ControllerScreenUIExtManager.h"
#include "framework/screens/GenericSliderScreen.h"
#include "framework/sound/SoundManager.h"
#include "shopfloor/input/InputManager.h"

namespace foil
{

namespace
{

using enum ECtrlBtnXChangeMethod;

constexpr float kJoystickRapidFireStartTime = 0.5f;
constexpr float kJoystickRapidFireTime = 0.08f;
constexpr float kMoveVolume = 0.5f;

} // namespace

void ControllerScreenUIExtension::OnOpenScreen()
{
    LetGo();
    m_CurrentCtrlBtnXIndex = m_CurrentCtrlBtnYIndex = 0;
    // Without a start button the loop is skipped and the selection starts at row 0, column 0.
    for (int row = 0; row < RowCount() && m_StartControllerButton; ++row)
        for (int column = 0; column < RowLength(row); ++column)
            if (m_ControllerBtnColumnList[row].rowList[column] == m_StartControllerButton)
            {
                m_CurrentCtrlBtnXIndex = column;
                m_CurrentCtrlBtnYIndex = row;
            }
    // Seeds the remembered column, or the first return to this row would use one left from an
    // earlier visit.
    if (RuleOf(m_CurrentCtrlBtnYIndex) == RememberIndexX)
        m_LastChangeMethodCtrlBtnXIndex = m_CurrentCtrlBtnXIndex;
    SettleOnActive();
    Select();
}

void ControllerScreenUIExtension::OnCloseChildScreen()
{
    LetGo();
    if (!m_CurrentControllerButton)
        return;
    if (!m_CurrentControllerButton->IsActive())
        return Reselect();
    // Hiding and showing again brings the shared frame back from the child screen, or applies a
    // change of the pad's state.
    m_CurrentControllerButton->OnSelectionDeactivate();
    m_CurrentControllerButton->OnSelectionActive();
}

void ControllerScreenUIExtension::RunUpdate()
{
    if (!InputManager::IsControllerActive() || InputManager::IsControllerDisabled())
        return;
    // The screen or the guided day may have hidden or greyed out the selected button since the last frame.
    if (m_CurrentControllerButton && !m_CurrentControllerButton->IsActive())
        Reselect();
    ReadButtons();
    // Reading the stick would take its pushes from the widget that has locked it.
    if (ControllerScreenUIExtManager::IsLJoystickLocked())
        LetGo();
    else if (!ReadStick())
        RepeatHeld();
}

void ControllerScreenUIExtension::ReadButtons()
{
    if (InputManager::GetKeyDownAction(EGameAction::MenuConfirm))
    {
        InputManager::SpendPadPress(EGameAction::MenuConfirm);
        // Set before Confirm, because the press may lead to LetGo on this screen, and setting it
        // afterwards would undo that.
        m_IsHoldingConfirmBtn = m_CanRapidFireConfirmBtn;
        Confirm();
    }
    else if (InputManager::GetKeyUpAction(EGameAction::MenuConfirm))
    {
        // Stick and confirm share the repeat timers. Only a confirm that was held for repeating
        // resets them, so that releasing any other leaves a held stick repeating.
        if (std::exchange(m_IsHoldingConfirmBtn, false))
            StopRepeating();
    }
    else if (InputManager::GetKeyDownAction(EGameAction::MenuBack))
        Back();
}

// Whether the stick was pushed.
bool ControllerScreenUIExtension::ReadStick()
{
    for (int i = 0; i < Count(kDirections); ++i)
    {
        const Int2 direction = kDirections[i];
        const int axis = direction.x != 0 ? 0 : 1;
        // The stick counts up as positive, while rows count downward, so kUpward is a step of -1.
        const bool isPositive = direction == kRightward || direction == kUpward;
        if (InputManager::GetLeftAnalogDown(axis, isPositive))
        {
            // A stick flicked straight across is never released from where it was.
            m_IsHoldingLeftJoystick[i ^ 1] = false;
            // Opposite directions are neighbours in kDirections, so i ^ 1 above pairs 0 with 1 and
            // 2 with 3. Reordering that array would break this.
            m_IsHoldingLeftJoystick[i] = true;
            Move(direction);
            return true;
        }
        if (InputManager::GetLeftAnalogUp(axis, isPositive))
        {
            m_IsHoldingLeftJoystick[i] = false;
            StopRepeating();
        }
    }
    return false;
}

void ControllerScreenUIExtension::RepeatHeld()
{
    const auto held = std::ranges::find(m_IsHoldingLeftJoystick, true);
    const bool isStickHeld = held != m_IsHoldingLeftJoystick.end();
    if (!isStickHeld && !m_IsHoldingConfirmBtn)
        return;
    if (!m_IsJoystickRapidFire)
    {
        // The first repeat comes after both waits, about 0.58 seconds into the hold. Real time
        // keeps this running in a paused game.
        m_JoystickRapidFireStartTimer += Time::RealDelta();
        m_IsJoystickRapidFire = m_JoystickRapidFireStartTimer >= kJoystickRapidFireStartTime;
        m_JoystickRapidFireTimer = 0;
        return;
    }

    m_JoystickRapidFireTimer += Time::RealDelta();
    if (m_JoystickRapidFireTimer < kJoystickRapidFireTime)
        return;
    // Starting from zero drops the excess, so repeats fall on whole frames: at 60 frames a second
    // every fifth one, about 0.083 seconds apart.
    m_JoystickRapidFireTimer = 0;
    if (isStickHeld)
        Move(kDirections[held - m_IsHoldingLeftJoystick.begin()]);
    else
        Confirm();
}

void ControllerScreenUIExtension::StopRepeating()
{
    // The other timer needs no reset, since RepeatHeld zeroes it throughout the initial wait.
    m_JoystickRapidFireStartTimer = 0;
    m_IsJoystickRapidFire = false;
}

// What was held when another screen took the pad was released there, unseen.
void ControllerScreenUIExtension::LetGo()
{
    m_IsHoldingLeftJoystick = {};
    m_IsHoldingConfirmBtn = false;
    StopRepeating();
}

void ControllerScreenUIExtension::Confirm()
{
    SoundManager::GenericConfirm();
    if (m_CurrentControllerButton)
        m_CurrentControllerButton->OnPressConfirm();
}

void ControllerScreenUIExtension::Back()
{
    if (!m_CloseScreenBtn)
        return;
    InputManager::SpendPadPress(EGameAction::MenuBack);
    SoundManager::GenericCancel();
    // The selected widget gets the first chance to take the press, and the screen closes only if
    // it declines.
    if (!m_CurrentControllerButton || !m_CurrentControllerButton->OnPressCancel())
        m_CloseScreenBtn->Click();
}

void ControllerScreenUIExtension::Move(Int2 direction)
{
    if (ControllerScreenUIExtManager::IsLJoystickLocked() || RowCount() == 0)
        return;
    SoundManager::GenericPop(kMoveVolume);
    if (direction.x != 0)
        MoveColumn(direction.x);
    else
        MoveRow(direction.y);
    // A row's rule may lead to a hidden button.
    SettleOnActive();
    Select();
    if (m_SliderScreen && m_CurrentControllerButton && m_CurrentControllerButton->m_CanScrollerSlide)
        m_SliderScreen->ScrollToUI(m_CurrentControllerButton->GetObject(), false, m_SliderOffsetY);
}

void ControllerScreenUIExtension::MoveRow(int step)
{
    // One remembered column serves all rows with this rule. It is stored before FindRow can change
    // the column.
    if (RuleOf(m_CurrentCtrlBtnYIndex) == RememberIndexX)
        m_LastChangeMethodCtrlBtnXIndex = m_CurrentCtrlBtnXIndex;
    FindRow(step);
    FixColumn();

    // The rule of the row just reached has the last word over FixColumn. Wrapping from the last
    // row to the first also counts as going down.
    const ECtrlBtnXChangeMethod rule = RuleOf(m_CurrentCtrlBtnYIndex);
    if (rule == AlwaysZeroifGoDown && step > 0)
        m_CurrentCtrlBtnXIndex = 0;
    else if (rule == AlwaysGoIndexYOne)
        m_CurrentCtrlBtnYIndex = 1;
    else if (rule == RememberIndexX)
        m_CurrentCtrlBtnXIndex = m_LastChangeMethodCtrlBtnXIndex;
}

// Steps over rows that show nothing: with rows 0 to 3 and row 2 hidden, going down from 1 reaches
// 3. Going up from row 0 with looping finds the last row that shows something; without looping the
// outer rows hold the selection.
void ControllerScreenUIExtension::FindRow(int step)
{
    int& row = m_CurrentCtrlBtnYIndex;
    const int lastRow = RowCount() - 1;
    if (row + step < 0)
        row = m_CanLoopY ? FindActiveRow(lastRow, -1).value_or(0) : 0;
    else if (row + step > lastRow)
        row = m_CanLoopY ? 0 : lastRow;
    else if (const std::optional<int> found = FindActiveRow(row + step, step))
    {
        row = *found;
        m_CurrentCtrlBtnXIndex = std::min(m_CurrentCtrlBtnXIndex, *LastActive(row));
    }
    else if (m_CanLoopY)
        row = 0;
}

// Off a hidden button, toward the nearer end of the row.
void ControllerScreenUIExtension::FixColumn()
{
    int& column = m_CurrentCtrlBtnXIndex;
    const int length = RowLength(m_CurrentCtrlBtnYIndex);
    column = std::min(column, length - 1);
    // The search includes the column itself, so a shown button stays selected. In a row of five,
    // column 2 looks left (4 <= 5) and column 3 looks right (6 > 5).
    column = FindActive(m_CurrentCtrlBtnYIndex, column, column * 2 <= length ? -1 : 1).value_or(column);
}

void ControllerScreenUIExtension::MoveColumn(int step)
{
    const int target = m_CurrentCtrlBtnXIndex + step;
    if (const std::optional<int> found = FindActive(m_CurrentCtrlBtnYIndex, target, step))
        m_CurrentCtrlBtnXIndex = *found;
    else
        WrapColumn(step, target >= RowLength(m_CurrentCtrlBtnYIndex));
}

void ControllerScreenUIExtension::WrapColumn(int step, bool isPastRowEnd)
{
    if (!m_LoopWithinRowOnly && m_SettingScreenLoopSpecial)
        return WrapSettings();

    // Leaving the row sideways enters the next one on the right or the previous one on the left,
    // and the column chosen by MoveRow is then replaced. Without looping, a step right from column
    // 2 of a Normal last row of three changes no row, so the selection stays at 2.
    const int rowBefore = m_CurrentCtrlBtnYIndex;
    if (!m_LoopWithinRowOnly)
        MoveRow(step);
    if (step < 0)
        m_CurrentCtrlBtnXIndex = LastActive(m_CurrentCtrlBtnYIndex).value_or(0);
    else if (m_LoopWithinRowOnly || !isPastRowEnd || m_CurrentCtrlBtnYIndex != rowBefore)
        m_CurrentCtrlBtnXIndex = 0;
}

void ControllerScreenUIExtension::WrapSettings()
{
    // Left and right act alike here. With four side buttons in rows 0 to 3, the search for a page
    // row starts at row 4, and its first shown column is taken.
    m_CurrentCtrlBtnXIndex = 0;
    if (RuleOf(m_CurrentCtrlBtnYIndex) != SettingScreenSkipSideButtonIndexY)
    {
        m_CurrentCtrlBtnYIndex = m_IndexYWhenLoopXEnd;
        return;
    }
    const std::optional<int> pageRow = FindActiveRow(m_SideButtonCount, 1);
    m_CurrentCtrlBtnYIndex = pageRow.value_or(m_SideButtonCount);
    if (pageRow)
        m_CurrentCtrlBtnXIndex = *FindActive(*pageRow, 0, 1);
}

void ControllerScreenUIExtension::Reselect()
{
    SettleOnActive();
    Select();
}

// The start button, or the one that was selected, may be hidden: the nearest shown one in its row takes its place, or
// else the first shown one of the nearest row below or above that has one.
void ControllerScreenUIExtension::SettleOnActive()
{
    if (RowCount() == 0)
        return;
    int& row = m_CurrentCtrlBtnYIndex;
    int& column = m_CurrentCtrlBtnXIndex;
    row = Clamp(row, 0, RowCount() - 1);
    column = Clamp(column, 0, RowLength(row) - 1);
    if (IsActiveAt(row, column))
        return;
    // Left is tried before right and below before above, so from hidden column 2 with 0 and 3
    // shown, column 0 is taken. If nothing at all is shown, the position stays.
    if (const std::optional<int> before = FindActive(row, column, -1))
        return void(column = *before);
    if (const std::optional<int> after = FindActive(row, column, 1))
        return void(column = *after);
    std::optional<int> found = FindActiveRow(row, 1);
    if (!found)
        found = FindActiveRow(row, -1);
    if (!found)
        return;
    row = *found;
    column = *FindActive(row, 0, 1);
}

void ControllerScreenUIExtension::Select()
{
    // The old button must let go first: both may use the shared frame, and hiding it last would
    // hide it on the new button.
    if (m_CurrentControllerButton)
        m_CurrentControllerButton->OnSelectionDeactivate();
    if (RowCount() == 0)
        return;
    // A row's rule may name a column that this row does not have.
    m_CurrentCtrlBtnYIndex = Clamp(m_CurrentCtrlBtnYIndex, 0, RowCount() - 1);
    m_CurrentCtrlBtnXIndex = Clamp(m_CurrentCtrlBtnXIndex, 0, RowLength(m_CurrentCtrlBtnYIndex) - 1);
    m_CurrentControllerButton = m_ControllerBtnColumnList[m_CurrentCtrlBtnYIndex].rowList.at(m_CurrentCtrlBtnXIndex);
    if (m_CurrentControllerButton)
        m_CurrentControllerButton->OnSelectionActive();
}

ECtrlBtnXChangeMethod ControllerScreenUIExtension::RuleOf(int row) const
{
    return IsIndexOf(m_CtrlBtnXChangeMethodList, row) ? m_CtrlBtnXChangeMethodList[row] : Normal;
}

bool ControllerScreenUIExtension::IsActiveAt(int row, int column) const
{
    const Ref<ControllerButton>& button = m_ControllerBtnColumnList.at(row).rowList.at(column);
    return button && button->IsActive();
}

// Starts with fromColumn itself and skips null entries. A start outside the row gives no result,
// which MoveColumn relies on at the row's ends. The step must not be 0.
std::optional<int> ControllerScreenUIExtension::FindActive(int row, int fromColumn, int step) const
{
    const RefList<ControllerButton>& buttons = m_ControllerBtnColumnList.at(row).rowList;
    for (int column = fromColumn; IsIndexOf(buttons, column); column += step)
        if (buttons[column] && buttons[column]->IsActive())
            return column;
    return {};
}

std::optional<int> ControllerScreenUIExtension::FindActiveRow(int fromRow, int step) const
{
    for (int row = fromRow; IsIndexOf(m_ControllerBtnColumnList, row); row += step)
        if (LastActive(row))
            return row;
    return {};
}

} // namespace foil
