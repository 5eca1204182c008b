/*
 * Builds the events app as three screens under one parent: the main one with today's and
 * tomorrow's event, one to choose a format and one to set the fee. The main screen is built first
 * and then stores references to the other two, through which it can reach them. The main and
 * format screens show the same block of facts, made by one builder and copied label by label into
 * each screen's own fields. Each screen gets its own pad grid after its buttons are in place.
 */
#include "cards/play/SetGameEventScreen.h"
#include "scenes/apps/AppFrame.h"
#include "scenes/apps/Apps.h"
#include "scenes/kit/Screens.h"

namespace foil
{

namespace
{

// Also sets the height of the box that holds the fee, so a larger figure makes its own room.
constexpr float kFigureSize = 30;
constexpr float kFieldWidth = 170;

// The facts of a format: cost a day, fee an hour and what it does to the market.
struct Facts
{
    // Pointers, because the labels are made one after another and a reference would have to be
    // bound at once. They point at labels that live in the well, so this struct can be dropped
    // after its use.
    ui::Label* format;
    ui::Label* cost;
    ui::Label* fee;
    ui::Label* positive;
    ui::Label* negative;
};

// The labels stack in the order they are created. All five pointers are set on return, so callers
// dereference them without a check.
Facts BuildFacts(ui::Node parent)
{
    const ui::Node well = kit::Well(parent);
    // The braces set every pointer to null until its label is made.
    Facts facts{};
    facts.format = &kit::Text(well, {}, kit::Type::Heading);
    facts.cost = &kit::Text(well, {}, kit::Type::Strong);
    facts.fee = &kit::Text(well, {}, kit::Type::Strong);
    kit::Divider(well);
    kit::Text(well, "Market effects", kit::Type::Caption);
    facts.positive = &kit::Text(well, {});
    // Both effect texts start empty and have no caption of their own, so colour is what tells the
    // good from the bad.
    facts.positive->SetColor(kit::kGood);
    facts.negative = &kit::Text(well, {});
    facts.negative->SetColor(kit::kBad);
    return facts;
}

// Lets the player step through the formats. The arrows and the facts change in place, while the
// tile below tells what a locked format still needs.
SetGameEventFormatScreen& BuildFormatScreen(ui::Node parent)
{
    auto& screen = kit::AddScreen<SetGameEventFormatScreen>(parent, "EventFormatScreen");
    const ui::Node body = app::Frame(screen, "Choose Format", Icon::Cards);
    kit::Text(body, "Pick tomorrow's event. More formats open as customers play at your tables.", kit::Type::Caption);

    // The order of creation is the order on screen: previous, facts, next.
    const ui::Node stepper = kit::Row(body, kit::kGap, ui::Align::Center);
    screen.m_PreviousButton = kit::IconButton(stepper, "PreviousFormat", Icon::ChevronLeft,
                                              {screen, &SetGameEventFormatScreen::OnPressPreviousEventSelect});
    // The middle column takes the spare width, which keeps the arrows at the two ends however long
    // the texts are.
    const ui::Node middle = kit::Grown(kit::Column(stepper, kit::kSmallGap));
    const Facts facts = BuildFacts(middle);
    screen.m_NextButton = kit::IconButton(stepper, "NextFormat", Icon::ChevronRight,
                                          {screen, &SetGameEventFormatScreen::OnPressNextEventSelect});
    screen.m_FormatText = *facts.format;
    screen.m_CostText = *facts.cost;
    screen.m_FeeText = *facts.fee;
    screen.m_PositiveEffectText = *facts.positive;
    screen.m_NegativeEffectText = *facts.negative;

    // Over a format still locked: how many table games it waits for.
    const ui::Node locked = kit::Tile(body);
    locked.GetObject().SetName("Locked");
    kit::Symbol(locked, Icon::Lock, kit::kBad);
    const ui::Node words = kit::Grown(kit::Column(locked, 0));
    kit::Text(words, "Games played at your tables", kit::Type::Caption);
    screen.m_PlayCountRequired = kit::Text(words, {}, kit::Type::Strong);
    // The whole tile is stored, so the lock, the caption and the count appear and vanish together.
    screen.m_LockedGrp = locked.GetObject();

    // Takes up the height left over, which pushes the buttons to the foot of the screen.
    kit::Spacer(body);
    const RefList<ui::Button> buttons =
        kit::ButtonRow(body, {{"Cancel", screen, &SetGameEventFormatScreen::OnPressCancelBtn},
                              {"Pick for Tomorrow", screen, &SetGameEventFormatScreen::OnPressConfirmBtn,
                               kit::Style::Primary, Icon::Check}});
    // Index 1 is "Pick for Tomorrow", the second in the list above. Index 0, "Cancel", is the one
    // handed to the pad grid.
    screen.m_ConfirmButton = buttons[1];
    kit::PadGrid(screen, buttons[0]);
    return screen;
}

// The fee is shown by two labels in one spot, one for the fee that is set and one for what is
// being typed, next to a field that takes the keys.
SetGameEventPriceScreen& BuildPriceScreen(ui::Node parent)
{
    auto& screen = kit::AddScreen<SetGameEventPriceScreen>(parent, "EventFeeScreen");
    const ui::Node body = app::Frame(screen, "Entry Fee", Icon::Tag);
    kit::Text(body, "What each player pays you an hour at the tables.", kit::Type::Caption);
    screen.m_MarketPriceText = kit::ValueRow(body, "Market Fee", Icon::TrendingUp);

    const ui::Node plate = kit::Plate(body);
    plate->SetHeight(2 * kit::kTouchSize);
    const ui::Node price = kit::Grown(kit::Column(plate, 0));
    kit::Text(price, "Your Fee", kit::Type::Light);
    const ui::Node figure = price.AddChild("Figure");
    // 30 for the figure and 8 to spare make a box 38 high.
    figure->SetHeight(kFigureSize + 8);
    // Both labels fill the same box, so they lie exactly on top of each other and are readable
    // only while one of them is blank or hidden.
    for (const char* name : {"FeeSet", "FeeTyped"})
    {
        const ui::Node node = figure.AddChild(name);
        node->Fill();
        // The name picks the screen's field for this label. It is wrapped in a string_view because
        // comparing two char pointers would compare addresses and not letters.
        ui::Label& label = node.Add<ui::Label>(kFigureSize, kit::kLightInk, Weight::Bold).SetAlignment(ui::kMiddleLeft);
        (std::string_view(name) == "FeeSet" ? screen.m_SetPrice : screen.m_SetPriceInputDisplay) = label;
    }
    ui::TextField& field =
        kit::Field(plate, "FeeInput", "Type a fee", {screen, &SetGameEventPriceScreen::OnInputTextUpdated});
    field.GetBox().SetWidth(kFieldWidth);
    field.m_CharacterLimit = 12;
    // Selecting and changing have their own events, apart from the handler given to the field when
    // it was made, so the screen hears of three separate moments.
    field.m_OnSelect.Add(screen, &SetGameEventPriceScreen::OnInputTextSelected);
    field.m_OnChanged.Add(screen, &SetGameEventPriceScreen::OnInputChanged);
    screen.m_SetPriceInput = field;

    kit::Spacer(body);
    // "Cancel" goes straight to the base class's CloseScreen, so it runs none of the fee screen's
    // own confirming code.
    const RefList<ui::Button> buttons = kit::ButtonRow(
        body, {{"Cancel", screen, &UIScreenBase::CloseScreen},
               {"Confirm", screen, &SetGameEventPriceScreen::OnPressConfirm, kit::Style::Primary, Icon::Check}});
    kit::PadGrid(screen, buttons[0]);
    return screen;
}

} // namespace

SetGameEventScreen& BuildSetGameEventScreen(ui::Node parent)
{
    const Object::Wiring wiring;
    auto& screen = kit::AddScreen<SetGameEventScreen>(parent, "SetGameEventScreen");
    const ui::Node body = app::Frame(screen, "Events", Icon::Trophy);

    const ui::Node top = kit::Row(body);
    kit::Symbol(top, Icon::Store, kit::kAccent);
    screen.m_ShopNameText = kit::Grown(kit::Text(top, {}, kit::Type::Title)).GetObject().Get<ui::Label>();
    const ui::Label& today = kit::Badge(top, "Today's Event", kit::kAccent);
    // The parent is the badge's pill, so the word and its background switch as one.
    screen.m_CurrentGameEventText = today.GetObject().Parent();
    const ui::Label& tomorrow = kit::Badge(top, "Tomorrow's Event", kit::kGold);
    screen.m_NextGameEventText = tomorrow.GetObject().Parent();

    const Facts facts = BuildFacts(body);
    screen.m_FormatText = *facts.format;
    screen.m_CostText = *facts.cost;
    screen.m_FeeText = *facts.fee;
    screen.m_PositiveEffectText = *facts.positive;
    screen.m_NegativeEffectText = *facts.negative;

    kit::Spacer(body);
    kit::ButtonRow(body, {{"Format", screen, &SetGameEventScreen::OnPressSetFormat, kit::Style::Plain, Icon::Cards},
                          {"Entry Fee", screen, &SetGameEventScreen::OnPressSetPrice, kit::Style::Plain, Icon::Tag}});
    kit::ButtonRow(
        body, {{"Undo Today's Changes", screen, &SetGameEventScreen::OnPressReset, kit::Style::Quiet, Icon::Undo}});
    // Made before the two further screens, which are not children of this one and make grids of
    // their own.
    kit::PadGrid(screen);

    // They get the same parent as the main screen and not the screen itself, so each fills the
    // phone and none is nested in another.
    screen.m_SetFormatScreen = BuildFormatScreen(parent);
    screen.m_SetPriceScreen = BuildPriceScreen(parent);
    return screen;
}

} // namespace foil
