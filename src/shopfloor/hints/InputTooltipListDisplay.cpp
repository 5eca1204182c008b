/*
 * Keeps a list of active hints and shows them in rows borrowed from a fixed pool. A change of game
 * state clears the list and fills it from a constant table; other callers add or remove single
 * hints in between. Each hint remembers its options and the rows it holds, so the list can be
 * rebuilt when the device, the language or the key bindings change. The phone and album rows lie
 * outside the pool and are refreshed separately.
 */
#include "shopfloor/hints/InputTooltipListDisplay.h"

#include "engine/input/Input.h"
#include "framework/events/CEventManager.h"
#include "framework/flow/CGameManager.h"
#include "shopfloor/hints/InputTooltipUI.h"
#include "shopfloor/input/InputManager.h"

namespace foil
{

namespace
{

using enum EGameState;
using enum EGameAction;

// A hint that belongs to a game state as such, whatever the player is looking at.
struct BaseHint
{
    EGameState state;
    EGameAction action;
    bool isHold = false;
    bool singleKeyOnly = false;
};

// The order within a state matters. Each new row goes to the top, so a state's first entry ends up
// lowest: for HoldingBoxState, PlaceBox stands below Throw.
constexpr BaseHint kBaseHints[] = {
    {HoldingBoxState, PlaceBox},
    {HoldingBoxState, Throw},
    {HoldingCardState, OpenCardAlbum},
    {ViewAlbumState, CloseCardAlbum},
    {.state = ViewAlbumState, .action = ViewAlbumCard, .singleKeyOnly = true},
    {.state = ViewAlbumState, .action = TakeCard, .singleKeyOnly = true},
    {ViewAlbumState, SortAlbum},
    {ViewAlbumState, FlipNextPage},
    {ViewAlbumState, FlipPreviousPage},
    {ViewAlbumState, FlipNextPage10},
    {ViewAlbumState, FlipPreviousPage10},
    {MovingObjectState, PlaceMoveObject},
    {MovingObjectState, Rotate},
    {MovingObjectState, RotateB},
    {MovingObjectState, BoxUpShelf},
    {CashCounterState, ExitCounter},
    {.state = CashCounterState, .action = ScanCounter, .isHold = true},
    {PhoneState, ClosePhone},
    {HoldSprayState, Spray},
    {HoldSprayState, CancelSpray},
    {MovingBoxState, PlaceMoveObject},
    {MovingBoxState, Rotate},
    {MovingBoxState, RotateB},
};

} // namespace

// The default-state flag must be set before the phone and album rows are updated, as they read it.
// With tooltips disabled the layout is hidden, but the hints are still recorded.
void InputTooltipListDisplay::SetCurrentGameState(EGameState state, EGameAction frontItemAction)
{
    ClearTooltip();
    m_IsDefaultState = state == DefaultState;
    UpdatePhoneAndAlbumTooltip();
    m_ActiveLayoutParent->SetActive(CGameManager::Instance()->m_EnableTooltip);

    for (const BaseHint& hint : kBaseHints)
        if (hint.state == state)
            ShowTooltip(hint.action, hint.isHold, hint.singleKeyOnly);
    if (state == HoldingItemState && frontItemAction != None)
        ShowTooltip(frontItemAction);
}

void InputTooltipListDisplay::ShowTooltip(EGameAction action, bool isHold, bool singleKeyOnly)
{
    // Recorded before any row is found. A hint that gets no row, for want of a binding or a free
    // row, still counts as shown for IsShown and is tried again at the next refresh.
    Hint& hint = m_ActiveHints.emplace_back(Hint{action, isHold, singleKeyOnly, {}});
    const int bindings = CountBindings(action);
    // An action with two keys takes two rows on a keyboard, but one on a touch screen, where the
    // row itself is the button. Without a binding it takes none.
    const int wantedRows = singleKeyOnly || m_Look == Look::Touch ? std::min(bindings, 1) : bindings;
    for (const Ref<InputTooltipUI>& row : m_InputTooltipUIPool)
    {
        // Tested before a row is taken, so that a hint that wants no rows leaves the pool
        // untouched.
        if (Count(hint.rows) == wantedRows)
            return;
        if (!row->IsFree())
            continue;
        // The number of rows so far is also the index of the next binding: the first row shows
        // binding 0, the second binding 1.
        UpdateTooltip(*row, action, isHold, Count(hint.rows));
        // On top: the list stands on the bottom edge, so the hints shown before keep their places.
        row->GetObject().SetSiblingIndex(0);
        row->SetActive(true);
        hint.rows.push_back(row);
    }
}

void InputTooltipListDisplay::RemoveTooltip(EGameAction action)
{
    // The rows are hidden first, because the hint is what knows them; once it is erased they could
    // no longer be found from here.
    for (const Hint& hint : m_ActiveHints)
        if (hint.action == action)
            for (const Ref<InputTooltipUI>& row : hint.rows)
                row->SetActive(false);
    std::erase_if(m_ActiveHints, [action](const Hint& hint) { return hint.action == action; });
}

void InputTooltipListDisplay::ShowProgress(EGameAction action, float amount)
{
    for (const Hint& hint : m_ActiveHints)
        if (hint.action == action)
            for (const Ref<InputTooltipUI>& row : hint.rows)
                row->SetProgress(amount);
}

void InputTooltipListDisplay::ClearTooltip()
{
    m_ActiveHints.clear();
    // Goes through the whole pool and not just the rows held by hints, so no row stays visible
    // whatever the list said.
    for (const Ref<InputTooltipUI>& row : m_InputTooltipUIPool)
        row->SetActive(false);
}

bool InputTooltipListDisplay::IsShown(EGameAction action) const
{
    return std::ranges::find(m_ActiveHints, action, &Hint::action) != m_ActiveHints.end();
}

std::vector<EGameAction> InputTooltipListDisplay::ShownActions() const
{
    std::vector<EGameAction> actions;
    // A hint with two rows adds its action twice, and one without rows adds nothing, so this can
    // be empty while IsShown is true.
    for (const Hint& hint : m_ActiveHints)
        actions.insert(actions.end(), hint.rows.size(), hint.action);
    return actions;
}

void InputTooltipListDisplay::OnEnable()
{
    using Self = InputTooltipListDisplay;
    CEventManager::AddListener<CEventPlayer_GameDataFinishLoaded>(*this, &Self::RefreshActiveTooltip);
    CEventManager::AddListener<CEventPlayer_OnLanguageChanged>(*this, &Self::RefreshActiveTooltip);
    CEventManager::AddListener<CEventPlayer_OnKeybindChanged>(*this, &Self::RefreshActiveTooltip);
}

void InputTooltipListDisplay::OnLateFrame()
{
    // exchange stores the new look and returns the old one, so the refresh runs only on a change
    // and already draws for the new device.
    if (std::exchange(m_Look, CurrentLook()) != CurrentLook())
        RefreshActiveTooltip();
}

void InputTooltipListDisplay::OnDisable()
{
    CEventManager::RemoveListeners(*this);
}

InputTooltipListDisplay::Look InputTooltipListDisplay::CurrentLook()
{
    // Touch is asked first, so it wins even while a controller counts as active.
    if (Input::LastDevice() == Device::Touch)
        return Look::Touch;
    if (!InputManager::IsControllerActive())
        return Look::Keys;
    return InputManager::IsPSController() ? Look::ShapePad : Look::LetterPad;
}

int InputTooltipListDisplay::CountBindings(EGameAction action) const
{
    // The touch look counts keyboard keys, so an action needs a key binding to get a touch button.
    return IsPadLook() ? Count(InputManager::GetActionBindedGamepadBtnList(action))
                       : Count(InputManager::GetActionBindedKeyList(action));
}

// The binding must be below CountBindings for the same look, since it indexes the list directly.
void InputTooltipListDisplay::UpdateTooltip(InputTooltipUI& row, EGameAction action, bool isHold, int binding) const
{
    const std::string name = InputManager::GetActionName(action);
    if (IsPadLook())
        row.SetGamepadInputTooltip(action, InputManager::GetActionBindedGamepadBtnList(action)[binding], name, isHold);
    else
        row.SetInputTooltip(action, InputManager::GetActionBindedKeyList(action)[binding], name, isHold);
    row.SetTouchLook(m_Look == Look::Touch);
}

void InputTooltipListDisplay::UpdatePhoneAndAlbumTooltip()
{
    const bool areShown = m_IsDefaultState && m_Look != Look::Touch && CGameManager::Instance()->m_EnableTooltip;
    for (const auto& [row, action] :
         {std::pair(&*m_PhoneTooltipUI, OpenPhone), std::pair(&*m_AlbumTooltipUI, OpenCardAlbum)})
    {
        // Shown only with at least one binding, which is what makes index 0 valid below.
        row->SetActive(areShown && CountBindings(action) > 0);
        if (row->GetObject().IsActive())
            UpdateTooltip(*row, action, false, 0);
    }
}

void InputTooltipListDisplay::RefreshActiveTooltip()
{
    UpdatePhoneAndAlbumTooltip();
    // A copy, because ClearTooltip empties the list. Only the action and the two options are used
    // again; the rows are picked anew, as the number of bindings may have changed.
    const std::vector<Hint> hints = m_ActiveHints;
    ClearTooltip();
    for (const Hint& hint : hints)
        ShowTooltip(hint.action, hint.isHold, hint.singleKeyOnly);
}

} // namespace foil
