#pragma once

#include "engine/scene/Object.h"
#include "shopfloor/input/EGameAction.h"
#include "shopfloor/player/EGameState.h"

namespace foil
{

class InputTooltipUI;

// The list of what the buttons do right now, shown for the device in use. It grows upward, so that the rows a thumb
// rests on stay where they are. A ui::Group on its object hides it as a whole.
class InputTooltipListDisplay : public Component
{
public:
    // Replaces the list with the state's base hints. Those of holding goods depend on the front item.
    void SetCurrentGameState(EGameState state, EGameAction frontItemAction = EGameAction::None);
    // A row for each of the action's keys, as far as the pool lasts.
    void ShowTooltip(EGameAction action, bool isHold = false, bool singleKeyOnly = false);
    void RemoveTooltip(EGameAction action);
    // Fills the mark on the action's rows, for an action that is held until it is done.
    void ShowProgress(EGameAction action, float amount);
    void ClearTooltip();

    bool IsShown(EGameAction action) const;
    std::vector<EGameAction> ShownActions() const; // one for each row, oldest first

    RefList<InputTooltipUI> m_InputTooltipUIPool; // the children of the layout
    Required<Object> m_ActiveLayoutParent{*this, "m_ActiveLayoutParent"};
    // These two stand apart, in the default state only. The touch controls have buttons of their own for them.
    Required<InputTooltipUI> m_PhoneTooltipUI{*this, "m_PhoneTooltipUI"};
    Required<InputTooltipUI> m_AlbumTooltipUI{*this, "m_AlbumTooltipUI"};

private:
    enum class Look
    {
        Keys,
        Touch,
        LetterPad,
        ShapePad,
    };

    struct Hint
    {
        EGameAction action;
        bool isHold = false;
        bool singleKeyOnly = false;
        RefList<InputTooltipUI> rows;
    };

    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

    static Look CurrentLook();
    bool IsPadLook() const { return m_Look == Look::LetterPad || m_Look == Look::ShapePad; }
    int CountBindings(EGameAction action) const;
    void UpdateTooltip(InputTooltipUI& row, EGameAction action, bool isHold, int binding) const;
    void UpdatePhoneAndAlbumTooltip();
    void RefreshActiveTooltip();

    std::vector<Hint> m_ActiveHints;
    Look m_Look = Look::Keys;
    bool m_IsDefaultState = true;
};

} // namespace foil
