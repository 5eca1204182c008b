/*
 * Builds the confirm dialogs, the cash drawer's panel and the settings column for sensitivity and
 * volumes. In each, buttons or sliders are bound to the methods of a component, and the widgets it
 * needs later are stored in its fields. The dialogs and the drawer are built under the wiring
 * guard that BuildPlayer holds, while the sensitivity column, which is not part of that call,
 * holds one itself.
 */
#include "scenes/shop/player/PlayerPanels.h"

#include "scenes/kit/Screens.h"
#include "shopfloor/hints/InputTooltipListDisplay.h"
#include "shopfloor/touch/CounterUiManager.h"
#include "ui/dialogs/ConfirmGoNextDayScreen.h"
#include "ui/dialogs/ConfirmSellShelfScreen.h"
#include "ui/dialogs/ConfirmTrashScreen.h"

namespace foil
{

namespace
{

constexpr float kQuestionHeight = 72;
constexpr float kDrawerWidth = 680;

// One dialog's wording and look. The style is for the answer button alone; Cancel keeps the
// default one.
struct Question
{
    const char* title;
    Icon icon;
    const char* text;
    const char* answer;
    kit::Style style;
};

// Returns the question's label.
ui::Label& BuildQuestion(ConfirmScreen& screen, const Question& question)
{
    const ui::Node column = kit::Dialog(screen, question.title, {}, question.icon);
    ui::Label& text = kit::CenteredText(column, question.text);
    text.GetBox().SetMinSize({0, kQuestionHeight});
    const RefList<ui::Button> answers = kit::ButtonRow(
        column, {{"Cancel", screen, &ConfirmScreen::OnPressCancelBtn},
                 {question.answer, screen, &ConfirmScreen::OnPressConfirmBtn, question.style, Icon::Check}});
    // Cancel is first in the row, so it is the button handed to the pad grid, not the one that
    // discards, sells or ends the day. Putting the answer first would change that.
    kit::PadGrid(screen, answers.front());
    return text;
}

} // namespace

void BuildConfirmDialogs(Object& parent, InteractionPlayerController& player)
{
    const ui::Node canvas = kit::ScreenCanvas(parent, "ConfirmDialogs", kit::kDialogOrder);
    player.m_ConfirmTrashScreen = kit::AddScreen<ConfirmTrashScreen>(canvas, "ConfirmTrash");
    BuildQuestion(*player.m_ConfirmTrashScreen,
                  {"Throw Box Away", Icon::Delete, "There are still items in this box. They will be lost with it.",
                   "Discard", kit::Style::Danger});

    auto& sale = kit::AddScreen<ConfirmSellShelfScreen>(canvas, "ConfirmSell");
    sale.m_DisplayText = BuildQuestion(sale, {"Sell Furniture", Icon::Coin, "", "Sell It", kit::Style::Primary});
    player.m_ConfirmSellShelfScreen = sale;

    player.m_ConfirmGoNextDayScreen = kit::AddScreen<ConfirmGoNextDayScreen>(canvas, "ConfirmGoNextDay");
    BuildQuestion(*player.m_ConfirmGoNextDayScreen,
                  {"End the Day", Icon::WeatherNight, "Customers are still waiting to pay. End the day anyway?",
                   "End Day", kit::Style::Primary});
}

void BuildDrawerPanel(Object& parent, const InteractionPlayerController& player)
{
    // Two full rows need an even count: 8 would give two rows of 4, while 7 would give rows of 3,
    // 3 and 1.
    constexpr int kPerRow = CounterUiManager::kDenominationCount / 2;
    const ui::Node canvas = kit::ScreenCanvas(parent, "Drawer", kit::kScreenOrder);
    auto& manager = canvas.Add<CounterUiManager>();
    manager.toolTipCanvas = player.m_InputTooltipListDisplay->GetObject().Get<ui::Group>();

    const ui::Node card = kit::Pin(kit::Card(canvas), ui::kBottom);
    card->SetWidth(kDrawerWidth);
    const ui::Node money = kit::Grid(card, kPerRow);
    for (int i = 0; i < CounterUiManager::kDenominationCount; ++i)
    {
        // The click and the button's name use this child number, which starts at
        // kFirstDenominationChild, while the label list below starts at 0. The lambda copies it
        // because the loop's value is gone by the time of a click.
        const int child = CounterUiManager::kFirstDenominationChild + i;
        const kit::Action give{manager, [&manager, child] { manager.CashButtonClick(child); }};
        ui::Button& button = kit::Button(money, {}, give, i < kPerRow ? kit::Style::Plain : kit::Style::Reward);
        button.GetObject().SetName(fmt::format("Money{}", child));
        manager.m_DenominationTextList.push_back(kit::CaptionOf(button).SetWraps(false));
    }
    kit::ButtonRow(card, {{"Reset", manager, &CounterUiManager::ResetTheAmount, kit::Style::Plain, Icon::Undo},
                          {"Done", manager, &CounterUiManager::SpaceBar, kit::Style::Primary, Icon::Check}});
    manager.m_Navigation = kit::PadGrid(card);
    manager.counterUi = card;
    // Only the card is switched off. The manager is on the canvas above it, so it is not switched
    // off along with the card.
    card.GetObject().SetActive(false);
}

MouseSentivitySetting& BuildSensitivityPanel(ui::Node parent)
{
    using Panel = MouseSentivitySetting;
    // A named local, so it lasts until the return and covers the assignments below; a temporary
    // would end on this line.
    const Object::Wiring wiring;
    const ui::Node column = kit::Column(parent);
    auto& panel = column.Add<Panel>();
    panel.senstivitySlider = kit::SliderRow(column, "Look Sensitivity", {panel, &Panel::ChangeSliderValue});
    panel.musicSlider = kit::SliderRow(column, "Music", {panel, &Panel::OnMusicSliderChange});
    panel.sfxSlider = kit::SliderRow(column, "Sound Effects", {panel, &Panel::OnSFXSliderChange});
    kit::ButtonRow(column, {{"Reset", panel, &Panel::OnReset},
                            {"Undo", panel, &Panel::OnUndo},
                            {"Cancel", panel, &Panel::OnPressCancel},
                            {"Confirm", panel, &Panel::OnPressConfirm, kit::Style::Primary}});
    return panel;
}

} // namespace foil
