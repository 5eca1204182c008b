/*
 * Holds the default controls as two constant tables and hands them out in the form InputManager
 * works with. Input is resolved in two steps: an action leads to one or more base keys, and a base
 * key leads to a keyboard or mouse key, a pad button or both. Actions() exposes the first table
 * directly, while Keys() and PadControls() split the second into two lists that become the live,
 * rebindable maps. With the defaults, TakeItem leads to RightMouseClick, and that to Mouse1 on the
 * mouse and L2 on the pad.
 */
#include "shopfloor/input/DefaultBindings.h"

#include "engine/text/Localization.h"

namespace foil
{

namespace
{

using Action = EGameAction;
using Base = EGameBaseKey;
using Pad = EGamepadControlBtn;

// The actions with their names, which are translation keys, and default keys.
constexpr GameActionBaseKeyData kActions[] = {
    // The primary use. An action that is only shown as a hint shares the key of the one that is really read.
    {"Use", Action::InteractLeft, Base::LeftMouseClick},
    {"Interact", Action::Interact, Base::LeftMouseClick},
    {"Put Item", Action::PutItem, Base::LeftMouseClick},
    {"Put Card", Action::PutCard, Base::LeftMouseClick},
    {"Take Box", Action::TakeBox, Base::LeftMouseClick},
    {"Store Box", Action::StoreBox, Base::LeftMouseClick},
    {"Set Price", Action::SetPrice, Base::LeftMouseClick},
    {"Throw Away", Action::TrashDispose, Base::LeftMouseClick},
    {"Refill", Action::Refill, Base::LeftMouseClick},
    {"Turn On", Action::TurnOn, Base::LeftMouseClick},
    {"Turn Off", Action::TurnOff, Base::LeftMouseClick},
    {"Manage Event", Action::ManageEvent, Base::LeftMouseClick},
    {"Use Counter", Action::StartCounter, Base::LeftMouseClick},
    {"Scan", Action::ScanCounter, Base::LeftMouseClick},
    {"Give Change", Action::AddChange, Base::LeftMouseClick},
    {"Spray", Action::Spray, Base::LeftMouseClick},
    {"Take Card", Action::TakeAlbumCard, Base::LeftMouseClick},
    {"View Card", Action::ViewAlbumCard, Base::LeftMouseClick},
    {"Place", Action::PlaceMoveObject, Base::LeftMouseClick},
    {"Open Pack", Action::OpenPack, Base::LeftMouseClick},

    // The secondary use.
    {"Take", Action::InteractRight, Base::RightMouseClick},
    {"Take Item", Action::TakeItem, Base::RightMouseClick},
    {"Take Card", Action::TakeCard, Base::RightMouseClick},
    {"Remove Label", Action::RemoveLabel, Base::RightMouseClick},
    {"Take Back Change", Action::RemoveChange, Base::RightMouseClick},

    // What the hands hold, furniture and the album.
    {"Open Pack", Action::InitiateOpenPack, Base::R},
    {"Open Card Box", Action::OpenCardBox, Base::R},
    {"Ready Spray", Action::InitiateSpray, Base::R},
    {"Put Away Spray", Action::CancelSpray, Base::R},
    {"Sell", Action::SellBoxedUpShelf, Base::R},
    {"Sort", Action::SortAlbum, Base::R},
    {"Back", Action::BackF, Base::R}, // the sort panel's hint: the key that opened it closes it
    {"Open Box", Action::OpenBox, Base::E},
    {"Close Box", Action::CloseBox, Base::E},
    {"Next Page", Action::FlipNextPage, Base::E},
    {"Move", Action::StartMoveObject, Base::Q},
    {"Place Box", Action::PlaceBox, Base::Q},
    {"Previous Page", Action::FlipPreviousPage, Base::Q},
    {"Throw", Action::Throw, Base::F},
    {"Box Up", Action::BoxUpShelf, Base::F},
    {"Cancel", Action::CancelOpenPack, Base::F},
    {"Leave Counter", Action::ExitCounter, Base::F},
    // Rotate turns clockwise seen from above, so it takes the right-hand key.
    {"Rotate Right", Action::Rotate, Base::RotateR},
    {"Rotate Left", Action::RotateB, Base::RotateL},
    {"Card Album", Action::OpenCardAlbum, Base::C},
    {"Close Album", Action::CloseCardAlbum, Base::C},
    {"Next 10 Pages", Action::FlipNextPage10, Base::D},
    {"Next 10 Pages", Action::FlipNextPage10, Base::JStick_DPad_R},
    {"Previous 10 Pages", Action::FlipPreviousPage10, Base::A},
    {"Previous 10 Pages", Action::FlipPreviousPage10, Base::JStick_DPad_L},

    // Getting about.
    {"Move Forward", Action::MoveForward, Base::W},
    {"Move Backward", Action::MoveBackward, Base::S},
    {"Move Left", Action::MoveLeft, Base::A},
    {"Move Right", Action::MoveRight, Base::D},
    {"Move Forward", Action::MoveForwardAlt, Base::UpArrow},
    {"Move Backward", Action::MoveBackwardAlt, Base::DownArrow},
    {"Move Left", Action::MoveLeftAlt, Base::LeftArrow},
    {"Move Right", Action::MoveRightAlt, Base::RightArrow},
    {"Jump", Action::Jump, Base::Spacebar},
    {"Sprint", Action::Sprint, Base::Shift},

    // The day and the menus.
    {"Done", Action::DoneCounter, Base::Spacebar},
    {"Next Day", Action::GoNextDay, Base::Enter},
    {"Phone", Action::OpenPhone, Base::Tab},
    {"Close Phone", Action::ClosePhone, Base::Tab},
    {"Pause", Action::PauseGame, Base::Escape},
    {"Back", Action::Back, Base::Escape},
    {"Cancel", Action::Cancel, Base::Escape},
    {"Scroll", Action::Scroll, Base::MiddleMouseScroll},
    {"Confirm", Action::MenuConfirm, Base::JStick_Confirm},
    {"Back", Action::MenuBack, Base::JStick_Cancel},
};

// One base key with its default on each device. A row fills at least one of the two sides, and
// each base key has a single row, so a lookup by base key has one answer. Different base keys may
// share a control: pad O serves both F and JStick_Cancel, and rebinding one leaves the other where
// it was, because InputManager::Bind touches only the rows of the base key it is given.
struct Binding
{
    Base baseKey;
    // Key::None keeps the row out of Keys(). InputManager changes key rows but never adds one, so
    // such a base key cannot get a key later either, not even from the key-binding file.
    Key key;
    // Pad::None keeps the row out of PadControls(), yet a pad button can still be bound later,
    // since the pad overload of Bind adds the row it needs.
    Pad control;
};

// The south button only confirms, because the counter shows a grid of buttons while its other actions still work.
constexpr Binding kBindings[] = {
    {Base::LeftMouseClick, Key::Mouse0, Pad::R2},
    {Base::LeftMouseHold, Key::Mouse0, Pad::R2},
    {Base::RightMouseClick, Key::Mouse1, Pad::L2},
    {Base::RightMouseHold, Key::Mouse1, Pad::L2},
    {Base::MiddleMouseScroll, Key::Mouse2, Pad::None},
    {Base::MiddleMouseClick, Key::Mouse2, Pad::None},
    {Base::MiddleMouseHold, Key::Mouse2, Pad::None},
    {Base::F, Key::F, Pad::O},
    {Base::R, Key::R, Pad::Square},
    {Base::Q, Key::Q, Pad::L1},
    {Base::E, Key::E, Pad::R1},
    {Base::Escape, Key::Escape, Pad::Start},
    {Base::Enter, Key::Return, Pad::R3},
    {Base::Spacebar, Key::Space, Pad::Triangle},
    {Base::A, Key::A, Pad::None},
    {Base::W, Key::W, Pad::None},
    {Base::S, Key::S, Pad::None},
    {Base::D, Key::D, Pad::None},
    {Base::Backspace, Key::Backspace, Pad::None},
    {Base::C, Key::C, Pad::DpadDown},
    {Base::Tab, Key::Tab, Pad::DpadUp},
    {Base::Shift, Key::LeftShift, Pad::L3},
    {Base::UpArrow, Key::UpArrow, Pad::None},
    {Base::DownArrow, Key::DownArrow, Pad::None},
    {Base::LeftArrow, Key::LeftArrow, Pad::None},
    {Base::RightArrow, Key::RightArrow, Pad::None},
    {Base::RotateL, Key::Z, Pad::DpadLeft},
    {Base::RotateR, Key::X, Pad::DpadRight},
    {Base::JStick_Confirm, Key::None, Pad::X},
    {Base::JStick_Cancel, Key::None, Pad::O},
    {Base::JStick_Square, Key::None, Pad::Square},
    {Base::JStick_Triangle, Key::None, Pad::Triangle},
    {Base::JStick_L1, Key::None, Pad::L1},
    {Base::JStick_R1, Key::None, Pad::R1},
    {Base::JStick_L2, Key::None, Pad::L2},
    {Base::JStick_R2, Key::None, Pad::R2},
    {Base::JStick_DPad_L, Key::None, Pad::DpadLeft},
    {Base::JStick_DPad_R, Key::None, Pad::DpadRight},
    {Base::JStick_DPad_Up, Key::None, Pad::DpadUp},
    {Base::JStick_DPad_Down, Key::None, Pad::DpadDown},
};

} // namespace

// Translated on each call, because the table is built at compile time and holds only the key.
std::string GameActionBaseKeyData::GetName() const
{
    return Localization::Translate(actionName);
}

// The span looks into a constant table that lives for the whole run, so callers may keep it and no
// row is copied. Row order counts when an action has several rows: GetActionName takes the name
// from the first, while queries and binding lists consider the later ones too.
std::span<const GameActionBaseKeyData> DefaultBindings::Actions()
{
    return kActions;
}

// Builds a new list on each call, so rebinding in the caller's copy cannot change the defaults,
// and a reset can fetch them again.
std::vector<KeybindBaseKey> DefaultBindings::Keys()
{
    std::vector<KeybindBaseKey> keys;
    // A missing row reads as Key::None in GetBaseKeycodeBind, so leaving it out loses nothing.
    // Escape gives {Escape, Key::Escape}, while JStick_Confirm gives no row.
    for (const Binding& binding : kBindings)
        if (binding.key != Key::None)
            keys.push_back({binding.baseKey, binding.key});
    return keys;
}

std::vector<KeybindBaseGamepadControl> DefaultBindings::PadControls()
{
    std::vector<KeybindBaseGamepadControl> controls;
    // The same split for the pad: Escape gives {Escape, Start}, while W gives no row and reads as
    // None in GetBaseGamepadBtnBind.
    for (const Binding& binding : kBindings)
        if (binding.control != Pad::None)
            controls.push_back({binding.baseKey, binding.control});
    return controls;
}

} // namespace foil
