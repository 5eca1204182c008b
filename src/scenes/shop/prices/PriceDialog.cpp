/*
 * Builds the widgets of the price dialog and hands them to a SetItemPriceScreen, whose methods run
 * when the player uses them. The canvas and the screen come first, because the section builders
 * store label, field and slider references in the screen and bind its methods as callbacks. Facts,
 * price plate and step controls are then stacked in that order. No amount is filled in here, so
 * the screen has to write the figures.
 */
#include "scenes/shop/prices/PriceDialog.h"

#include "economy/prices/SetItemPriceScreen.h"
#include "scenes/cards/CardFace.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Navigation.h"
#include "scenes/kit/Screens.h"

namespace foil
{

namespace
{

using Screen = SetItemPriceScreen;

constexpr float kIconSize = 88;
constexpr float kPriceFontSize = 34;
constexpr float kFigureWidth = 170;
constexpr float kFieldWidth = 150;

// The kind's picture and name beside what it costs and what it fetches.
void BuildFacts(ui::Node parent, Screen& screen)
{
    const ui::Node row = kit::Row(parent, kit::kGap, ui::Align::Center);
    // An item's picture or a card's face, in one place.
    const ui::Node picture = row.AddChild("Picture");
    picture->SetSize(Vec2(kIconSize));
    screen.m_ItemImage = kit::Picture(picture, Vec2(kIconSize));
    // Stretched over the same square as the card after it, so swapping one for the other doesn't
    // shift the text beside them.
    screen.m_ItemImage->GetBox().Fill();
    const ui::Node card = picture.AddChild("Card");
    card->Fill();
    screen.m_SetPriceCardUI = BuildCardFace(card);
    const ui::Node facts = kit::Grown(kit::Column(row, kit::kSmallGap));
    screen.m_ItemName = kit::Text(facts, {}, kit::Type::Heading);
    screen.m_AverageCostText = kit::ValueRow(facts, "Average Cost", Icon::PackageVariantClosed);
    screen.m_MarketPriceText = kit::ValueRow(facts, "Market Price", Icon::ChartLine);
}

// A figure in light ink on the plate; two of them may share its place.
ui::Label& AddFigure(ui::Node place, std::string name)
{
    const ui::Node node = place.AddChild(std::move(name));
    node->Fill();
    // The label is returned as well as placed, so a caller can still change it: the profit is made
    // here and then aligned to the right.
    return node.Add<ui::Label>(kPriceFontSize, kit::kLightInk, Weight::Bold).SetAlignment(ui::kMiddleLeft);
}

// The price being set and the profit, on a dark plate where their colours read, with a field to type a price into.
void BuildPrice(ui::Node parent, Screen& screen)
{
    const ui::Node plate = kit::Plate(parent);
    plate->SetHeight(2 * kit::kTouchSize + kit::kGap);

    const ui::Node price = kit::Grown(kit::Column(plate, 0));
    kit::Text(price, "Your Price", kit::Type::Light);
    const ui::Node figure = price.AddChild("Figure");
    // 34 + 8 gives a box 42 high. It needs a size of its own, because the two labels inside merely
    // fill it.
    figure->SetSize({kFigureWidth, kPriceFontSize + 8});
    screen.m_SetPrice = AddFigure(figure, "PriceSet");
    screen.m_SetPriceInputDisplay = AddFigure(figure, "PriceTyped");

    ui::TextField& field = kit::Field(plate, "PriceInput", "Type a price", {screen, &Screen::OnInputTextUpdated});
    field.GetBox().SetWidth(kFieldWidth);
    // Room for an amount such as 123456789.99, which is exactly 12 characters long.
    field.m_CharacterLimit = 12;
    field.m_OnSelect.Add(screen, &Screen::OnInputTextSelected);
    field.m_OnChanged.Add(screen, &Screen::OnInputChanged);
    screen.m_SetPriceInput = field;

    const ui::Node profit = kit::Grown(kit::Column(plate, 0, ui::Align::End));
    kit::Text(profit, "Profit", kit::Type::Light);
    const ui::Node profitFigure = profit.AddChild("Figure");
    profitFigure->SetSize({kFigureWidth, kPriceFontSize + 8});
    screen.m_Profit = AddFigure(profitFigure, "Profit");
    screen.m_Profit->SetAlignment(ui::kMiddleRight);
}

void BuildSteps(ui::Node parent, Screen& screen)
{
    const ui::Node slide = kit::Row(parent, kit::kSmallGap, ui::Align::Center);
    kit::IconButton(slide, "Minus", Icon::Minus, {screen, &Screen::MinusButton});
    ui::Slider& slider = kit::Slider(slide, "PriceSlider", {screen, &Screen::UpdateTheValue});
    slider.GetBox().Grow();
    // A fraction rather than an amount of money: the middle of the slider is 0.5 whatever the item
    // costs, and a price has to be derived from that.
    slider.SetRange(0, 1);
    screen.valueSlider = slider;
    kit::IconButton(slide, "Plus", Icon::Plus, {screen, &Screen::PlusButton});

    kit::ButtonRow(parent, {{"-10%", screen, &Screen::OnPressReducePriceTenPercent},
                            {"Market", screen, &Screen::OnPressSetMarketPrice},
                            {"Whole", screen, &Screen::OnPressRoundPriceToFullNumber},
                            {"+10%", screen, &Screen::OnPressAddPriceTenPercent}});
}

} // namespace

void BuildPriceDialog(Object& parent)
{
    const ui::Node canvas = kit::ScreenCanvas(parent, "PriceDialog", kit::kDialogOrder);
    Screen& screen = kit::AddScreen<Screen>(canvas, "SetPrice");
    const ui::Node dialog = kit::Dialog(screen, "Set Price", kit::Closing(screen), Icon::Tag);
    BuildFacts(dialog, screen);
    BuildPrice(dialog, screen);
    BuildSteps(dialog, screen);
    kit::ButtonRow(dialog, {{"Confirm", screen, &Screen::OnPressConfirm, kit::Style::Primary, Icon::Check}});
    // Called last, when the buttons, the slider and the field are already under the screen.
    kit::PadGrid(screen);
}

} // namespace foil
