/*
 * Builds the rows that show which control does what and fills an InputTooltipListDisplay with
 * them. Sixteen hidden rows are made once as a pool at the bottom right, and two more stand at the
 * bottom left for the phone and the album. Each row is also a control with a button binding, so it
 * can be pressed as well as read.
 */
#include "scenes/shop/player/KeyHints.h"

#include "scenes/kit/Kit.h"
#include "scenes/kit/Navigation.h"
#include "scenes/shop/player/TouchControls.h"
#include "shopfloor/touch/ButtonBinding.h"

namespace foil
{

namespace
{

constexpr int kPoolSize = 16;
constexpr float kRowHeight = 46;
// The height is set exactly, while the width is a minimum that longer words may exceed, up to
// kWidestRow.
constexpr Vec2 kSmallestTouchRow{190, 52};
constexpr float kWidestRow = 440;
constexpr float kProgressSize = 28;

InputTooltipUI& BuildHintRow(ui::Node list)
{
    const ui::Node row = kit::Plate(list);
    row.GetObject().SetName("Hint");
    row.GetObject().SetActive(false);
    row.GetObject()
        .Get<ui::Layout>()
        ->SetPadding({kit::kGap - 2, 0, kit::kGap + kit::kSmallGap, 0})
        .SetGap(kit::kGap - 2);

    InputTooltipUI& hint = kit::KeyPicture(row);
    hint.m_TouchIcon = kit::Symbol(row, Icon::None, kit::kGold, kit::kIconSize + kit::kSmallGap);
    hint.m_ActionText = kit::Text(row, {}, kit::Type::Light).SetWraps(false);
    hint.m_HoldText = kit::Badge(row, "Hold", kit::kGold);
    // The label's parent is hidden, not the label, or an empty badge would be left in the row.
    hint.m_HoldText->GetObject().Parent()->SetActive(false);
    hint.m_Progress = kit::ProgressRing(row, kProgressSize, kit::kGold);
    hint.m_Progress->GetObject().Parent()->SetActive(false);

    auto& control = row.Add<ui::Control>();
    // Bound to no action until the row is given one through displayingButton.
    hint.displayingButton = row.Add<ButtonBinding>(control, EGameAction::None);
    GiveTouchLook(control);
    // The row is captured by value because m_Restyle outlives this call. Without touch the minimum
    // width drops to 0, so a row shrinks to its content.
    hint.m_Restyle = [row](bool isTouch) {
        row->SetHeight(isTouch ? kSmallestTouchRow.y : kRowHeight);
        row->SetMinSize({isTouch ? kSmallestTouchRow.x : 0, 0}).SetMaxSize({kWidestRow, kInfinity});
    };
    return hint;
}

} // namespace

InputTooltipUI& BuildKeyPicture(ui::Node parent)
{
    return kit::KeyPicture(kit::Row(parent));
}

InputTooltipListDisplay& BuildKeyHints(Object& parent)
{
    const ui::Node screen = kit::Screen(kit::ScreenCanvas(parent, "KeyHints", kit::kHudOrder), "Hints");
    auto& display = screen.Add<InputTooltipListDisplay>();

    // On a touch screen the list stands on the fixed buttons.
    const ui::Node corner = kit::Pin(kit::Column(screen, 0, ui::Align::End), ui::kBottomRight);
    const ui::Node list = kit::Column(corner, kit::kSmallGap);
    display.m_ActiveLayoutParent = list;
    for (int i = 0; i < kPoolSize; ++i)
        display.m_InputTooltipUIPool.push_back(BuildHintRow(list));
    corner.AddChild(kRoomForThumbButtons)->SetHeight(kThumbButtonsHeight);

    const ui::Node apart = kit::Pin(kit::Row(screen, kit::kSmallGap), ui::kBottomLeft);
    // Kept out of the pool, so these two take up none of its sixteen rows.
    display.m_PhoneTooltipUI = BuildHintRow(apart);
    display.m_AlbumTooltipUI = BuildHintRow(apart);
    return display;
}

} // namespace foil
