/*
 * Builds the panel from which the player packs spare cards into a box of 100, and connects its
 * controls to a WorkbenchUIScreen. The panel runs from the heading through the filters to the pack
 * button and its progress ring. Labels for changing values are created empty and handed to the
 * screen, whose handlers take the presses and slider moves. The buttons are also collected in one
 * list, so that the screen can reach them together, and the controller is hooked up last, over the
 * finished panel.
 */
#include "scenes/cards/WorkbenchScreen.h"

#include "cards/workbench/WorkbenchUIScreen.h"
#include "engine/ui/Group.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Navigation.h"

namespace foil
{

namespace
{

using Screen = WorkbenchUIScreen;

constexpr float kPanelWidth = 520;
constexpr float kFrameInset = 8;
constexpr float kChoiceButtonWidth = 132;
constexpr float kRangeLabelWidth = 64;
constexpr float kRingSize = 56;
constexpr float kLowestPriceStep = 1;
// The slider counts in steps, kPriceSliderScale of them to the dollar. It starts at 1 and not at
// 0, as no card is worth less than nothing.
constexpr float kHighestPriceStep = Screen::kPriceSliderScale; // one dollar
constexpr float kMostCopiesKept = 20;

// A filter that a picker sets: its caption over the choice, and a button that opens the picker.
ui::Label& ChoiceTile(ui::Node parent, Screen& screen, std::string_view caption, Icon icon, std::string_view buttonKey,
                      kit::Action action)
{
    const ui::Node tile = kit::Grown(kit::Tile(parent, ui::Flow::Column));
    const ui::Node heading = kit::Row(tile, kit::kSmallGap, ui::Align::Start);
    kit::Symbol(heading, icon);
    kit::Text(heading, caption, kit::Type::Caption);
    ui::Label& value = kit::Text(tile, {}, kit::Type::Heading);
    value.SetWraps(false);
    ui::Button& change = kit::Button(tile, buttonKey, std::move(action), kit::Style::Plain, Icon::Pencil);
    change.GetBox().SetWidth(kChoiceButtonWidth);
    screen.m_IdleOnlyControls.emplace_back(change);
    return value;
}

// A caption with the value set on the right, and the slider under it.
ui::Slider& SliderBlock(ui::Node parent, std::string_view caption, std::string name, ui::Label*& value,
                        kit::Handler<float> change)
{
    // There are two results to give back: the slider is returned, and the label for its value goes
    // out through the pointer, which is set before the function returns.
    const ui::Node well = kit::Well(parent);
    ui::Label& shown = kit::ValueRow(well, caption);
    shown.SetFontSize(shown.FontSize() * 1.2f);
    value = &shown;
    const ui::Node row = kit::Row(well, kit::kSmallGap, ui::Align::Center);
    row->SetMinSize({0, kit::kTouchSize});
    ui::Slider& slider = kit::Slider(row, std::move(name), std::move(change));
    slider.GetBox().Grow();
    return slider;
}

// The fixed width keeps the slider from changing its length with the text. The callers align the
// lower end to the right and the upper end to the left, so both texts sit close to the slider.
ui::Label& RangeLabel(ui::Node row, Vec2 alignment)
{
    ui::Label& label = kit::Text(row, {}, kit::Type::Caption).SetWraps(false).SetAlignment(alignment);
    label.GetBox().SetWidth(kRangeLabelWidth);
    return label;
}

void BuildFilters(ui::Node body, Screen& screen)
{
    kit::Text(body, "Spare cards of the collection go into a box of 100, ready to sell on a shelf.",
              kit::Type::Caption);
    const ui::Node choices = kit::Row(body);
    screen.m_CardExpansionText = ChoiceTile(choices, screen, "Expansion", Icon::CardsOutline, "Change",
                                            {screen, &Screen::OnPressChangeCardExpannsionButton});
    screen.m_RarityLimitText =
        ChoiceTile(choices, screen, "Rarity", Icon::Star, "Choose", {screen, &Screen::OnPressChangeRarityButton});

    ui::Label* price = nullptr;
    ui::Slider& priceSlider = SliderBlock(body, "Cards worth less than", "PriceLimit", price,
                                          {screen, &Screen::OnSliderValueChanged_PriceLimit});
    priceSlider.SetRange(kLowestPriceStep, kHighestPriceStep, true);
    const ui::Node priceRow = *priceSlider.GetObject().Parent();
    screen.m_PriceLimitMinText = RangeLabel(priceRow, ui::kMiddleRight);
    // The row held the slider at 0 and the label for the lowest price at 1. Moving the slider to 1
    // puts that label before it, and the label for the highest price, added next, lands behind it
    // at 2.
    priceSlider.GetObject().SetSiblingIndex(1);
    screen.m_PriceLimitMaxText = RangeLabel(priceRow, ui::kMiddleLeft);
    screen.m_SliderPriceLimit = priceSlider;
    screen.m_PriceLimitText = *price;

    ui::Label* copies = nullptr;
    ui::Slider& copySlider = SliderBlock(body, "Copies kept of each card", "MinimumCards", copies,
                                         {screen, &Screen::OnSliderValueChanged_MinimumCard});
    copySlider.SetRange(0, kMostCopiesKept, true);
    screen.m_SliderMinCard = copySlider;
    screen.m_MinimumCardText = *copies;
}

// The pack button, and in its place while the bench works, a ring that fills over the packing time.
void BuildPacking(ui::Node body, Screen& screen)
{
    const ui::Node footer = kit::Row(body, kit::kGap, ui::Align::Center);
    // The footer is at least as tall as the ring even while the button stands there, so the panel
    // keeps its height when one replaces the other.
    footer->SetMinSize({0, kRingSize});
    ui::Button& pack = kit::Button(footer, "Pack 100 Cards", {screen, &Screen::OpenBundleCardScreen},
                                   kit::Style::Primary, Icon::PackageVariantClosed);
    pack.GetBox().Grow();
    screen.m_IdleOnlyControls.emplace_back(pack);

    const ui::Node working = kit::Row(footer, kit::kSmallGap, ui::Align::Center);
    screen.m_TaskFinishCirlceFillBar = kit::ProgressRing(working, kRingSize);
    kit::Text(working, "Packing...", kit::Type::Strong).SetWraps(false);
    screen.m_TaskFinishCirlceGrp = working.GetObject();
}

} // namespace

void BuildWorkbenchScreen(Object& parent)
{
    const ui::Node canvas = kit::ScreenCanvas(parent, "Workbench");
    const ui::Node root = kit::Screen(canvas, "WorkbenchScreen");
    root.GetObject().Get<ui::Group>()->SetShown(false);
    auto& screen = root.Add<Screen>();
    screen.m_ScreenGrp = root.GetObject();

    // The panel keeps to the right, leaving the mat and the box in the middle of the view.
    const ui::Node panel = kit::Pin(kit::Card(root), ui::kMiddleRight);
    panel->SetWidth(kPanelWidth);
    panel.GetObject().Get<ui::Layout>()->SetPadding(kFrameInset).SetGap(0);
    kit::Header(panel, "Bulk Card Box", {screen, [&screen] { screen.CloseScreen(true); }}, Icon::PackageVariant);
    // The close button is made inside kit::Header, so it has to be found by its name, and after
    // the header is built. It joins the idle-only controls like the pack button and the two filter
    // buttons.
    screen.m_IdleOnlyControls.emplace_back(*panel.GetObject().FindDescendant("Close")->Get<ui::Button>());
    const ui::Node body = panel.AddChild("Body");
    // The panel already insets its content by kFrameInset, so the body adds the rest and its
    // controls end up kMargin from the panel's edge.
    body.Add<ui::Layout>(ui::Flow::Column, kit::kGap, kit::kMargin - kFrameInset);
    BuildFilters(body, screen);
    BuildPacking(body, screen);
    screen.m_ControllerScreenUIExtension = kit::PadGrid(root);
}

} // namespace foil
