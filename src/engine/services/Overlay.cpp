/*
 * Builds the full-screen cards and the pinned panels from UI objects whose roots are kept across
 * scenes. An Overlay's lifetime is its time on screen: the constructor halts the game and frees
 * the pointer, and the destructor takes the card down and resumes. Clicks arrive as a flag set by
 * the button, while keys and pad are polled, so the owner calls WasPressed every frame to merge
 * the two.
 */
#include "engine/services/Overlay.h"

#include "engine/input/Input.h"
#include "engine/services/Services.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"

namespace foil::services
{

namespace
{

// Cards at 90 lie above pinned panels at 85, so a banner stays beneath an open card.
constexpr int kOverlayOrder = 90;
constexpr int kPanelOrder = 85;
constexpr Color kBackdrop = Rgb(0x0E0A16, 0.88f);
constexpr Color kCard = Rgb(0xFFF8EC);
constexpr Color kInk = Rgb(0x33283F);
constexpr Color kAccent = Rgb(0x12968C);
constexpr float kCardWidth = 520;
constexpr float kButtonHeight = 52;

ui::Label& AddLabel(Object& parent, std::string name, float size, Color color, Weight weight)
{
    Object& node = parent.AddChild(std::move(name));
    auto& label = node.Add<ui::Label>(size, color, weight);
    label.SetAlignment(ui::kCenter);
    return label;
}

} // namespace

Overlay::Overlay(std::string_view name, std::string_view title, std::string_view message, bool leavesGame)
    : m_LeavesGame(leavesGame)
{
    const Object::Wiring wiring;
    Object& root = Object::Create(std::string(name));
    root.KeepAcrossScenes();
    root.Add<ui::Canvas>(kOverlayOrder);
    m_Root = root;

    Object& backdrop = root.AddChild("Backdrop");
    // Fills the screen and blocks the pointer, so clicks beside the card do not reach what lies
    // below.
    ui::Box::Of(backdrop).Fill().BlockPointer();
    backdrop.Add<ui::Panel>(kBackdrop);

    Object& card = backdrop.AddChild("Card");
    ui::Box::Of(card).Place(ui::kCenter).SetPivot(ui::kCenter).SetWidth(kCardWidth);
    card.Add<ui::Panel>(kCard, 22).SetShadow({Rgb(0x000000, 0.4f), {0, -6}, 18});
    card.Add<ui::Layout>(ui::Flow::Column, 16, ui::Insets(28));
    m_Title = AddLabel(card, "Title", 30, kInk, Weight::Bold);
    m_Title->SetPlainText(title);
    m_Message = AddLabel(card, "Message", 20, kInk, Weight::Regular);
    m_Message->SetPlainText(message);

    Object& button = card.AddChild("Button");
    ui::Box::Of(button).SetHeight(kButtonHeight);
    auto& surface = button.Add<ui::Panel>(kAccent, 14);
    m_Button = button.Add<ui::Button>();
    // Only notes the click; WasPressed consumes it.
    m_Button->m_OnClick.Add(*m_Button, [this] { m_WasClicked = true; });
    m_Button->SetLook([&surface](ui::ControlState state) {
        surface.SetColor(state == ui::ControlState::Disabled ? Rgb(0xB8B0A8) : kAccent);
    });
    m_ButtonText = AddLabel(button, "Text", 22, kCard, Weight::Bold);
    ui::Box::Of(m_ButtonText->GetObject()).Fill();

    // Must be matched by Resume with the same flag, as the destructor does, or the halt counts
    // drift.
    Halt(m_LeavesGame);
    // Read before the pointer is freed in the next step, so the destructor has the earlier state
    // to restore.
    m_WasCaptured = Input::IsPointerCaptured();
    Input::SetPointerCaptured(false);
}

Overlay::~Overlay()
{
    if (m_Root)
        m_Root->Destroy();
    // Comes before the IsHalted check, which would otherwise still count this overlay. While
    // another one halts the game, the pointer is left alone.
    Resume(m_LeavesGame);
    if (!IsHalted())
        Input::SetPointerCaptured(m_WasCaptured);
}

bool Overlay::WasPressed()
{
    const bool byKey = Input::WentDown(Key::Return) || Input::WentDown(Key::Space) || Input::WentDown(Key::Escape) ||
                       Input::WentDown(PadButton::South) || Input::WentDown(PadButton::East);
    const bool isUsable = m_Button && m_Button->IsInteractable();
    const bool pressed = isUsable && (std::exchange(m_WasClicked, false) || byKey);
    // With an unusable button the exchange above is skipped, so the click is dropped here and
    // cannot count once the button is enabled.
    m_WasClicked = false;
    return pressed;
}

// Neither halts the game nor touches the pointer capture. The caller gets the root and destroys it
// to take the panel down.
Object& PinnedPanel(std::string_view name, Vec2 size, Vec2 anchor, std::string_view text)
{
    const Object::Wiring wiring;
    Object& root = Object::Create(std::string(name));
    root.KeepAcrossScenes();
    root.Add<ui::Canvas>(kPanelOrder);
    Object& panel = root.AddChild("Panel");
    ui::Box::Of(panel).Place(anchor).SetPivot(anchor).SetSize(size).BlockPointer();
    panel.Add<ui::Panel>(Rgb(0x2E2440), 10).SetBorder(Rgb(0xFFC247), 2);
    // The text is 30% of the panel's height, at most 22: a height of 50 gives 15, a height of 250
    // gives 22.
    ui::Label& label = AddLabel(panel, "Text", std::min(size.y * 0.3f, 22.0f), kCard, Weight::Bold);
    ui::Box::Of(label.GetObject()).Fill(ui::Insets(8));
    label.SetPlainText(text);
    return root;
}

} // namespace foil::services
