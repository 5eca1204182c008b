/*
 * Builds the widgets of both screens and stores them in the fields through which
 * UI_CashCounterScreen and UI_CreditCardScreen are driven; no amount is worked out here.
 * BuildCounterScreens gives WorldCanvasUIManager a name and a builder function for each screen
 * rather than a finished screen. A builder adds its screen component first, then a canvas sized in
 * layout units and metres, then the labels and keys inside it. Both screens start with their
 * FollowObject switched off, so they track nothing until it is enabled.
 */
#include "customers/checkout/WorldCanvasUIManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Panel.h"
#include "framework/utilities/FollowObject.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Navigation.h"
#include "scenes/shop/furniture/Furniture.h"

// The two screens over each cash counter: the checkout list with its change panel, and the card machine's keypad.
namespace foil::furniture
{

namespace
{

// The checkout screen is measured in its own small units, in which one line of the list is one pitch tall.
constexpr float kLine = UI_CashCounterScreen::kLinePitch;
// Rows are made together with the screen, before there is anything to list, so this is how many
// entries the list starts with room for.
constexpr int kLines = 40;
constexpr Vec2 kCheckoutSize{112, 82};
// Equal to the width of the till's screen in the counter model, so the two belong together. Over
// 112 units, one unit comes to 0.00375 m, and the 82 units of height to about 0.31 m.
constexpr float kCheckoutMetres = 0.42f;
constexpr float kCheckoutSharpness = 7;
constexpr float kPad = 3;
constexpr float kSmallText = 3.6f;
constexpr float kLineText = 4.2f;
constexpr float kBigText = 6.5f;
constexpr float kHeaderHeight = 9;
constexpr float kGuideGap = 4.5f;

constexpr Vec2 kKeypadSize{300, 420};
// Over 300 units this makes a unit 0.0008 m, less than a quarter of a checkout unit, so text sizes
// and gaps can't be carried from one screen to the other.
constexpr float kKeypadMetres = 0.24f;

// Wrapping is off so that a long name or amount stays on one line instead of growing down out of
// its fixed row.
ui::Label& Sized(ui::Label& label, float size)
{
    label.SetFontSize(size).SetWraps(false);
    return label;
}

ui::Node FixedRow(ui::Node parent, float height)
{
    const ui::Node row = kit::Row(parent, 1, ui::Align::Start);
    row->SetHeight(height);
    return row;
}

UI_CheckoutItemBar& BuildLine(ui::Node list, int index)
{
    const ui::Node row = FixedRow(list, kLine);
    row.GetObject().SetName(fmt::format("Line{}", index));
    // The tint goes by place in the list, rows 1, 3, 5 and so on, and belongs to the row itself,
    // so the stripes move with the rows as the list scrolls.
    if (index % 2 == 1)
        row.Add<ui::Panel>(kit::kLightInk.WithAlpha(0.06f), 1.5f);
    auto& line = row.Add<UI_CheckoutItemBar>();
    line.m_NameText = Sized(kit::Text(row, {}, kit::Type::Light), kLineText);
    // The name takes the width that the other three labels leave. Those have fixed widths of 8, 20
    // and 22, which keeps them in straight columns from row to row. Of the 106 units inside the
    // padding, 56 less the gaps remain for the name.
    kit::Grown(line.m_NameText->GetObject())->SetHeight(kLine);
    line.m_UnitText = Sized(kit::Text(row, {}, kit::Type::Light), kLineText);
    line.m_UnitText->SetColor(kit::kGold);
    line.m_UnitText->GetBox().SetSize({8, kLine});
    line.m_PriceText = Sized(kit::Text(row, {}, kit::Type::Light), kSmallText);
    line.m_PriceText->SetColor(kit::kLightInk.WithAlpha(0.7f));
    line.m_PriceText->GetBox().SetSize({20, kLine});
    line.m_TotalText = Sized(kit::Text(row, {}, kit::Type::Light), kLineText);
    line.m_TotalText->GetBox().SetSize({22, kLine});
    line.m_TotalText->SetAlignment(ui::kMiddleRight);
    // Rows start hidden, so an empty list shows no stripes.
    row.GetObject().SetActive(false);
    return line;
}

// The caption grows and so pushes the amount to the right edge. The row stays one line tall
// whatever text size is asked for, so larger amounts stick out of it and the caller has to leave
// room below. The returned label is still empty.
ui::Label& AmountRow(ui::Node parent, std::string_view key, float size = kLineText)
{
    const ui::Node row = FixedRow(parent, kLine);
    ui::Label& caption = Sized(kit::Text(row, key, kit::Type::Light), kSmallText);
    caption.SetColor(kit::kLightInk.WithAlpha(0.75f));
    kit::Grown(caption.GetObject());
    ui::Label& amount = Sized(kit::Text(row, {}, kit::Type::Light), size);
    amount.GetBox().SetWidth(40);
    amount.SetAlignment(ui::kMiddleRight);
    return amount;
}

void BuildListPage(UI_CashCounterScreen& screen, ui::Node page)
{
    // Eight lines show; the rest scroll up into view.
    const ui::Node frame = page.AddChild("Lines");
    frame->SetHeight(UI_CashCounterScreen::kVisibleLines * kLine).Clip();
    const ui::Node slider = kit::Column(frame, 0);
    slider->Float().Span({ui::kTopLeft, ui::kTopRight}).SetPivot(ui::kTop);
    screen.m_CheckoutBarSliderGrp = Ref<ui::Box>(slider);
    for (int index = 0; index < kLines; ++index)
        screen.m_CheckoutItemBarList.emplace_back(BuildLine(slider, index));

    // The total sits beside the clipped frame in the page, not inside it, so it stays put while
    // the lines scroll.
    const ui::Node total = FixedRow(page, kLine + 2);
    total.Add<ui::Panel>(kit::kAccent, 2);
    kit::Grown(Sized(kit::Text(total, "Total", kit::Type::Light), kLineText).GetObject());
    screen.m_TotalItemListCostText = Sized(kit::Text(total, {}, kit::Type::Light), kBigText * 0.8f);
    screen.m_TotalItemListCostText->GetBox().SetWidth(44);
    screen.m_TotalItemListCostText->SetAlignment(ui::kMiddleRight);
}

// Paid, due and given, and a guide to the drawer with the worth of each slot, laid out as the drawer is.
void BuildChangePanel(UI_CashCounterScreen& screen, ui::Node panel)
{
    screen.m_CustomerGiveAmountText = AmountRow(panel, "Paid");
    screen.m_TotalItemCostText = AmountRow(panel, "Total");
    screen.m_ChangeToGiveAmountText = AmountRow(panel, "Change Due", kBigText * 0.8f);
    screen.m_ChangeGivenAmountText = AmountRow(panel, "Change Given", kBigText * 0.8f);
    panel.AddChild("Gap")->SetHeight(kGuideGap); // the large amounts stand taller than their rows

    const ui::Node guide = kit::Column(panel, 1);
    guide.GetObject().SetName("Guide");
    guide.Add<ui::Panel>(kit::kLightInk.WithAlpha(0.08f), 2);
    // The list is filled row by row, so an entry's index is row * 5 + slot: 0 to 4 are the notes
    // and 5 to 9 the coins, the same numbering as the drawer's slots. The third coin, for example,
    // is entry 7. Changing the order of these loops would put worths over the wrong slots.
    for (int row = 0; row < 2; ++row)
    {
        const ui::Node denominations = kit::Row(guide, 1, ui::Align::Center);
        for (int slot = 0; slot < 5; ++slot)
        {
            ui::Label& worth = Sized(kit::CenteredText(denominations, {}, kit::Type::Light), kSmallText);
            // Five labels of 19 take 95 of the 106 units inside the padding, which leaves room for
            // the gaps between them.
            worth.GetBox().SetSize({19, kLine - 1});
            worth.SetColor(row == 0 ? kit::kGood.Scaled(1.6f) : kit::kGold);
            screen.m_ChangeGuideTextList.emplace_back(worth);
        }
    }
    // A short bounce of the guide: 1.5 units away in 0.2 s, then back to rest by 0.45 s. It ends
    // where it began, so it can be played again without the guide drifting.
    screen.m_MoneyGuideFollowDrawerAnim = guide.Add<ClipPlayer>(std::vector<ClipPtr>{
        Clip("Nudge").Offset("", {{0, {0, 0, 0}}, {0.2f, {0, -1.5f, 0}}, {0.45f, {0, 0, 0}, Ease::Overshoot}})});
    screen.m_ChangeReadyColor = kit::kGood.Scaled(1.5f);
    screen.m_ChangeNotReadyColor = kit::kBad.Scaled(1.2f);
}

UI_CashCounterScreen& BuildCheckoutScreen(Object& root)
{
    auto& screen = root.Add<UI_CashCounterScreen>();
    screen.m_FollowObject = root.Add<FollowObject>();
    screen.m_FollowObject->m_FollowRot = true;
    screen.m_FollowObject->SetEnabled(false);
    auto& canvas = root.Add<ui::Canvas>(kCheckoutSize, kCheckoutMetres);
    canvas.m_Sharpness = kCheckoutSharpness;
    const ui::Node surface = canvas;
    surface.Add<ui::Panel>(kit::kNight.WithAlpha(0.94f), 4).SetBorder(kit::kAccent.WithAlpha(0.5f), 0.6f);

    const ui::Node column = kit::Column(surface, 1);
    column->Fill(kPad);
    const ui::Node header = FixedRow(column, kHeaderHeight);
    kit::Symbol(header, Icon::BarcodeScan, kit::kAccent, kBigText);
    Sized(kit::Text(header, "Checkout", kit::Type::Light), kBigText * 0.8f);

    const ui::Node page = kit::Column(column, 1);
    screen.m_ItemListGrp = page;
    BuildListPage(screen, page);
    // Both pages lie in the same column and would stack one below the other if both were active,
    // so showing one goes with hiding the other. The list is the one that shows at first.
    const ui::Node change = kit::Column(column, 1);
    screen.m_GivingChangeGrp = change;
    BuildChangePanel(screen, change);
    change.GetObject().SetActive(false);
    return screen;
}

UI_CreditCardScreen& BuildKeypad(Object& root)
{
    auto& keypad = root.Add<UI_CreditCardScreen>();
    keypad.m_FollowObject = root.Add<FollowObject>();
    keypad.m_FollowObject->m_FollowRot = true;
    keypad.m_FollowObject->SetEnabled(false);
    auto& canvas = root.Add<ui::Canvas>(kKeypadSize, kKeypadMetres);
    // Unlike the checkout screen, which only displays labels, this canvas holds buttons that have
    // to be pressed.
    canvas.m_TakesCapturedPointer = true;
    const ui::Node surface = canvas;
    keypad.canvasGroup = surface.Add<ui::Group>();

    const ui::Node plate = kit::Plate(surface, ui::Flow::Column);
    plate->Fill();
    kit::Text(plate, "Card Amount", kit::Type::Caption).SetColor(kit::kLightInk.WithAlpha(0.7f));
    const ui::Node display = kit::Well(plate);
    keypad.m_TotalPriceText = kit::CenteredText(display, {}, kit::Type::Title).SetWraps(false);

    const ui::Node keys = kit::Grid(plate, 3, kit::kSmallGap);
    // The digit is captured by value, since the loop variable is gone by the time a key is
    // pressed; the keypad is captured by reference and must outlive its buttons.
    for (const int number : {1, 2, 3, 4, 5, 6, 7, 8, 9})
        kit::Button(keys, fmt::format("{}", number), {keypad, [&keypad, number] { keypad.OnPressNumber(number); }})
            .GetObject()
            .SetName(fmt::format("Key{}", number));
    // After 1 to 9 fill three rows of the grid, the point, 0 and backspace make up the fourth, so
    // the order of these calls is the layout.
    kit::Button(keys, ".", {keypad, &UI_CreditCardScreen::OnPressDecimalBtn}).GetObject().SetName("KeyPoint");
    kit::Button(keys, "0", {keypad, [&keypad] { keypad.OnPressNumber(0); }}).GetObject().SetName("Key0");
    kit::IconButton(keys, "KeyBack", Icon::Backspace, {keypad, &UI_CreditCardScreen::OnPressBackBtn});
    kit::ButtonRow(plate,
                   {{"Confirm", keypad, &UI_CreditCardScreen::OnPressConfirmBtn, kit::Style::Primary, Icon::Check}});
    keypad.m_ControllerScreenUIExtension = kit::PadGrid(plate);
    return keypad;
}

} // namespace

// The same root carries the manager and serves as the parent group for the screens.
void BuildCounterScreens(Object& root)
{
    auto& manager = root.Add<WorldCanvasUIManager>();
    manager.m_UIParentGrp = root;
    manager.m_UICashCounterScreenTemplate = {"CheckoutScreen", BuildCheckoutScreen};
    manager.m_UICreditCardScreenTemplate = {"CardKeypad", BuildKeypad};
}

} // namespace foil::furniture
