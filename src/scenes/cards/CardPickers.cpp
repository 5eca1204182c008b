/*
 * Builds two popups in which the player picks a card expansion or a rarity from a grid of picture
 * tiles. Both start as a hidden screen on a canvas of its own; the builder then adds a dialog, a
 * grid and the tiles, and hooks up the controller last. A press passes the choice's number to the
 * screen's OnPressButton. The screen also receives the tiles' highlights in a list indexed by that
 * number, shifted by one for rarities, so both sides must keep the same numbering.
 */
#include "scenes/cards/CardPickers.h"

#include "cards/pickers/CardExpansionSelectScreen.h"
#include "cards/pickers/CardRaritySelectScreen.h"
#include "engine/ui/Group.h"
#include "framework/tables/DataTables.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Navigation.h"

namespace foil
{

namespace
{

constexpr Vec2 kCardBack{92, 129};
constexpr Vec2 kRarityMark{64, 64};
constexpr float kExpansionWidth = 114;
constexpr float kRarityWidth = 136;
constexpr float kCaptionHeight = 44; // two lines, so that the pictures of all choices line up
constexpr float kHighlightBorder = 3;
constexpr float kCheckSize = 30;

// Everything that a choice shows besides its picture: the highlight of the current choice and the caption.
struct Choice
{
    ui::Node tile;
    Ref<Object> highlight;
};

// Makes a tile without picture and caption, which the callers add afterwards under the returned
// tile. The highlight is handed back separately because the screen keeps it and switches it apart
// from the tile.
Choice AddChoice(ui::Node grid, float width, std::string name, kit::Action action)
{
    ui::Button& button = kit::TileButton(grid, std::move(name), std::move(action), true);
    const ui::Node tile = button.GetObject();
    tile->SetWidth(width);
    tile.GetObject().Get<ui::Layout>()->AlignAlong(ui::Align::Center).AlignAcross(ui::Align::Center);

    // The current choice is ringed in the accent colour, with a tick in its corner.
    const ui::Node highlight = tile.AddChild("Highlight");
    highlight->Fill();
    highlight.Add<ui::Panel>(kit::kAccent.WithAlpha(0.1f), kit::kRadius).SetBorder(kit::kAccent, kHighlightBorder);
    const ui::Node tick = highlight.AddChild("Tick");
    // The picture and the caption join the tile after this tick, so it asks to be shown on top of
    // them. The negative insets pull it left and down from the corner.
    tick->Place(ui::kTopRight, {-kit::kSmallGap, -kit::kSmallGap}).SetSize(Vec2(kCheckSize)).ShowOnTop();
    tick.Add<ui::Panel>(kit::kAccent, ui::kRound);
    kit::Symbol(tick, Icon::Check, kit::kLightInk, kCheckSize - 8).GetBox().Place(ui::kCenter);
    highlight.GetObject().SetActive(false);
    return {tile, highlight.GetObject()};
}

void Caption(ui::Node tile, float width, std::string_view key)
{
    ui::Label& caption = kit::CenteredText(tile, key, kit::Type::Strong);
    caption.GetBox().SetSize({width - 2 * kit::kGap, kCaptionHeight});
}

// A popup over everything but the menus, hidden until it is opened.
template <class Screen>
Screen& AddPicker(Object& parent, std::string name)
{
    // The name is needed again on the next line, so it is moved from there and not here.
    const ui::Node canvas = kit::ScreenCanvas(parent, name, kit::kDialogOrder);
    const ui::Node root = kit::Screen(canvas, std::move(name));
    root.GetObject().Get<ui::Group>()->SetShown(false);
    auto& screen = root.Add<Screen>();
    screen.m_ScreenGrp = root.GetObject();
    return screen;
}

// Both builders call this after their last tile, so that PadGrid is given a finished screen.
template <class Screen>
void FinishPicker(Screen& screen)
{
    screen.m_ControllerScreenUIExtension = kit::PadGrid(screen);
}

} // namespace

void BuildCardExpansionSelectScreen(Object& parent, std::span<const ECardExpansionType> choices)
{
    using Screen = CardExpansionSelectScreen;
    auto& screen = AddPicker<Screen>(parent, "CardExpansionSelect");
    const ui::Node dialog = kit::Dialog(screen, "Choose an Expansion", {screen, &Screen::OnPressBackButton},
                                        Icon::CardsOutline, kit::kWideDialogWidth);
    const ui::Node grid = kit::Grid(dialog, static_cast<int>(choices.size()));

    // Captions are looked up by the expansion's value, not by its place in the choices, so a
    // shorter or reordered choice still gets the right names.
    const auto& names = DataTables::Get().m_TextSO.m_CardExpansionNameList;
    for (const ECardExpansionType expansion : choices)
    {
        const int value = ToInt(expansion);
        const Choice choice = AddChoice(grid, kExpansionWidth, fmt::format("{}", expansion),
                                        {screen, [&screen, value] { screen.OnPressButton(value); }});
        const ui::Node back = choice.tile.AddChild("Back");
        back->SetSize(kCardBack);
        back.Add<ui::Image>(Texture::Load(fmt::format("cards/backs/{}", expansion)), ui::Scaling::Contain);
        Caption(choice.tile, kExpansionWidth, names.at(value));

        // The position of a button is its expansion's value.
        if (Count(screen.m_BtnHighlightList) <= value)
            screen.m_BtnHighlightList.resize(value + 1);
        // If the first choice had the value 3, the list would grow from 0 to 4 entries, and 0 to 2
        // would stay empty refs. Values that are not offered leave such gaps.
        screen.m_BtnHighlightList[value] = choice.highlight;
    }
    FinishPicker(screen);
}

void BuildCardRaritySelectScreen(Object& parent, std::span<const ERarity> choices)
{
    using Screen = CardRaritySelectScreen;
    auto& screen = AddPicker<Screen>(parent, "CardRaritySelect");
    const ui::Node dialog =
        kit::Dialog(screen, "Choose a Rarity", {screen, &Screen::OnPressBackButton}, Icon::Star, kit::kWideDialogWidth);
    const ui::Node grid = kit::Grid(dialog, static_cast<int>(choices.size()) + 1);

    const Choice any =
        AddChoice(grid, kRarityWidth, "AnyRarity", {screen, [&screen] { screen.OnPressButton(Screen::kAnyRarity); }});
    kit::Symbol(any.tile, Icon::CardsOutline, kit::kAccent, kRarityMark.y);
    Caption(any.tile, kRarityWidth, "Any Rarity");
    // This has to come before the loop, which counts on position 0 being taken. A rarity of value
    // 2 then goes to position 3, in a list of at least 4 entries.
    screen.m_BtnHighlightList.push_back(any.highlight);

    for (const ERarity rarity : choices)
    {
        const int value = ToInt(rarity);
        const Choice choice = AddChoice(grid, kRarityWidth, fmt::format("{}", rarity),
                                        {screen, [&screen, value] { screen.OnPressButton(value); }});
        const ui::Node mark = choice.tile.AddChild("Mark");
        mark->SetSize(kRarityMark);
        mark.Add<ui::Image>(Texture::Load(fmt::format("cards/rarity/{}", rarity)), ui::Scaling::Contain);
        Caption(choice.tile, kRarityWidth, EnumName(rarity));

        // Position 0 is any rarity, and r + 1 the rarity r.
        if (Count(screen.m_BtnHighlightList) <= value + 1)
            screen.m_BtnHighlightList.resize(value + 2);
        screen.m_BtnHighlightList[value + 1] = choice.highlight;
    }
    FinishPicker(screen);
}

} // namespace foil
