#pragma once

#include "framework/screens/ControllerButton.h"

#include <optional>

namespace foil
{

class GenericSliderScreen;

// What entering or leaving a row does to the selection.
enum class ECtrlBtnXChangeMethod
{
    Normal,
    AlwaysZeroifGoDown,                // entering it downward selects its first column
    RememberIndexX,                    // it is entered at the column it was left from
    AlwaysGoIndexYOne,                 // entering it jumps to row 1
    SettingScreenSkipSideButtonIndexY, // a side button of the settings screen
};

struct ControllerBtnList
{
    RefList<ControllerButton> rowList;
};

// A screen's gamepad navigation: rows of buttons that the left stick moves through. It reads the pad only while it is
// on top of ControllerScreenUIExtManager's stack, and in real time, so that it works while the game is paused.
class ControllerScreenUIExtension : public Component
{
public:
    // No row may be empty. A row without a rule is Normal.
    std::vector<ControllerBtnList> m_ControllerBtnColumnList;
    std::vector<ECtrlBtnXChangeMethod> m_CtrlBtnXChangeMethodList;
    Ref<ControllerButton> m_StartControllerButton; // else the first one
    Ref<ui::Button> m_CloseScreenBtn;              // without it, back does nothing

    bool m_LoopWithinRowOnly = false;
    bool m_CanLoopY = true;
    bool m_CanRapidFireConfirmBtn = false;

    // The settings screen: the end of a row leads from the page to the side buttons, which fill the first rows, and
    // from those to the page.
    bool m_SettingScreenLoopSpecial = false;
    int m_IndexYWhenLoopXEnd = 0;
    int m_SideButtonCount = 0;

    // The list that follows the selection.
    Ref<GenericSliderScreen> m_SliderScreen;
    float m_SliderOffsetY = 0;

    Ref<ControllerButton> CurrentButton() const { return m_CurrentControllerButton; }
    // Call this after showing or hiding entries.
    void EvaluateCtrlBtnActiveChanged() { Move(kUpward); }

    // For the manager.
    void OnOpenScreen();
    void OnCloseChildScreen();
    void RunUpdate();

private:
    // In the order that a held one repeats.
    static constexpr Int2 kLeftward{-1, 0}, kRightward{1, 0}, kUpward{0, -1}, kDownward{0, 1};
    static constexpr std::array<Int2, 4> kDirections{kLeftward, kRightward, kUpward, kDownward};

    void ReadButtons();
    bool ReadStick();
    void RepeatHeld();
    void StopRepeating();
    void LetGo();
    void Confirm();
    void Back();

    void Move(Int2 direction);
    void MoveRow(int step);
    void FindRow(int step);
    void FixColumn();
    void MoveColumn(int step);
    void WrapColumn(int step, bool isPastRowEnd);
    void WrapSettings();
    void Reselect();
    void SettleOnActive();
    void Select();

    int RowCount() const { return Count(m_ControllerBtnColumnList); }
    int RowLength(int row) const { return Count(m_ControllerBtnColumnList.at(row).rowList); }
    ECtrlBtnXChangeMethod RuleOf(int row) const;
    bool IsActiveAt(int row, int column) const;
    std::optional<int> FindActive(int row, int fromColumn, int step) const;
    std::optional<int> LastActive(int row) const { return FindActive(row, RowLength(row) - 1, -1); }
    std::optional<int> FindActiveRow(int fromRow, int step) const;

    Ref<ControllerButton> m_CurrentControllerButton;
    int m_CurrentCtrlBtnXIndex = 0;
    int m_CurrentCtrlBtnYIndex = 0;
    int m_LastChangeMethodCtrlBtnXIndex = 0;

    std::array<bool, kDirections.size()> m_IsHoldingLeftJoystick{};
    bool m_IsHoldingConfirmBtn = false;
    bool m_IsJoystickRapidFire = false;
    float m_JoystickRapidFireStartTimer = 0;
    float m_JoystickRapidFireTimer = 0;
};

} // namespace foil
