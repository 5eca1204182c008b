/*
 * Builds the phone's market price list and the price history chart that belongs to it. Rows,
 * lines, dots and labels are created once, in fixed numbers, and collected in lists on
 * CheckPriceScreen and ItemPriceGraphScreen, which have to fill them with data. The list screen is
 * made first, then the chart as its sibling under the same parent, and the list keeps a reference
 * to the chart.
 */
#include "scenes/shop/prices/PriceList.h"

#include "economy/prices/CheckPriceScreen.h"
#include "economy/prices/ItemPriceGraphScreen.h"
#include "framework/tables/DataTables.h"
#include "scenes/cards/CardFace.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Navigation.h"
#include "scenes/kit/Screens.h"

namespace foil
{

namespace
{

constexpr Color kRise = Rgb(0x2E9E55);
constexpr Color kFall = Rgb(0xD9504A);
constexpr Color kSteady = Rgb(0x8A7F90);
constexpr float kRowIconSize = 64;
constexpr float kDotSize = 9;
constexpr float kLineWidth = 4;
constexpr int kPoints = 30;
constexpr int kPriceLabels = 12;
constexpr float kAxisWidth = 78;
constexpr float kDayRowHeight = 22;

// Adds the three lists together, so that one page can show them all. Lists of 40, 12 and 10 kinds
// need 62 rows, although the longest has 40.
int LongestItemPage()
{
    const StockItemDataAsset& stock = DataTables::Get().m_StockItemData_SO;
    return Count(stock.m_ShownItemType) + Count(stock.m_ShownAccessoryItemType) + Count(stock.m_ShownFigurineItemType);
}

// Makes one reusable row that can stand for an item or a card: the picture and the card face are
// both built, and the row keeps a handle to each.
void BuildRow(ui::Node list, CheckPriceScreen& screen)
{
    auto& row = kit::AddEntry<CheckPricePanelUI>(list, "PriceRow");
    const ui::Node tile = row.GetObject();
    row.m_ItemImage = kit::Picture(tile, Vec2(kRowIconSize));
    const ui::Node card = tile.AddChild("Card");
    card->SetSize({kRowIconSize * 0.72f, kRowIconSize});
    row.m_CardGrp = card.GetObject();
    row.m_CardUI = BuildCardFace(card);

    const ui::Node words = kit::Grown(kit::Column(tile, 2));
    row.m_NameText = kit::Text(words, {}, kit::Type::Strong);
    row.m_TotalPriceText = kit::Text(words, {}, kit::Type::Heading);

    const ui::Node change = kit::Column(tile, 2, ui::Align::End);
    const ui::Node arrows = kit::Row(change, 0);
    // A rise, a fall and no change each have their own arrow. The row keeps the objects, which can
    // be switched on and off, and not the symbols.
    row.m_UpArrow = kit::Symbol(arrows, Icon::ArrowUpBold, kRise).GetObject();
    row.m_DownArrow = kit::Symbol(arrows, Icon::ArrowDownBold, kFall).GetObject();
    row.m_NoChangeArrow = kit::Symbol(arrows, Icon::Minus, kSteady).GetObject();
    row.m_PriceChangeText = kit::Text(change, {}, kit::Type::Strong);
    screen.m_CheckPricePanelUIList.emplace_back(row);
}

// These controls sit under one object, kept as m_CardPageOptionGrp, so that they can be shown or
// hidden together.
void BuildCardPageControls(ui::Node parent, CheckPriceScreen& screen)
{
    const ui::Node controls = kit::Column(parent, kit::kSmallGap);
    controls.GetObject().SetName("CardPage");
    controls.GetObject().Get<ui::Layout>()->SetPadding({kit::kGap, kit::kSmallGap, kit::kGap, 0});
    screen.m_CardPageOptionGrp = controls.GetObject();
    const ui::Node expansion = kit::Row(controls, kit::kSmallGap, ui::Align::Center);
    screen.m_CardExpansionText = kit::Text(kit::Grown(kit::Row(expansion)), {}, kit::Type::Heading);
    kit::Button(expansion, "Expansion", {screen, &CheckPriceScreen::OnPressChangeCardExpansion}, kit::Style::Plain,
                Icon::Cards);

    const ui::Node pages = kit::Row(controls, kit::kSmallGap, ui::Align::Center);
    kit::IconButton(pages, "Back10", Icon::ChevronDoubleLeft, {screen, &CheckPriceScreen::OnPressPrevious10CardPage});
    kit::IconButton(pages, "Back1", Icon::ChevronLeft, {screen, &CheckPriceScreen::OnPressPreviousCardPage});
    screen.m_PageText = kit::CenteredText(kit::Grown(kit::Row(pages)), {}, kit::Type::Strong);
    kit::IconButton(pages, "On1", Icon::ChevronRight, {screen, &CheckPriceScreen::OnPressNextCardPage});
    kit::IconButton(pages, "On10", Icon::ChevronDoubleRight, {screen, &CheckPriceScreen::OnPressNext10CardPage});
}

// The plot, with the price axis on its left and the days under it. Everything in it is placed in fractions of it.
void BuildPlot(ui::Node parent, ItemPriceGraphScreen& chart)
{
    constexpr float kInset = 14;
    const ui::Node area = kit::Grown(parent.AddChild("Chart"));
    area.Add<ui::Panel>(kit::kWell, kit::kRadius);
    const ui::Node axis = area.AddChild("PriceAxis");
    // The axis and the plot use the same top and bottom insets, 14 and 22 + 14 = 36. A height
    // fraction therefore means the same level in both, which keeps the labels beside their grid
    // lines.
    axis->Span({{0, 0}, {0, 1}}, ui::Insets(kInset, kDayRowHeight + kInset, 0, kInset))
        .SetPivot({0, 0.5f})
        .SetWidth(kAxisWidth);
    const ui::Node plot = area.AddChild("Plot");
    plot->Fill(ui::Insets(kAxisWidth + kInset + 6, kDayRowHeight + kInset, 2 * kInset, kInset));
    const ui::Node days = area.AddChild("Days");
    // Left and right insets repeat the plot's, so a fraction across this strip lies under the same
    // fraction of the plot.
    days->Span({{0, 0}, {1, 0}}, ui::Insets(kAxisWidth + kInset + 6, kInset / 2, 2 * kInset, 0))
        .SetPivot({0.5f, 0})
        .SetHeight(kDayRowHeight);

    // The lowest label is the last, at the bottom; label i from the bottom stands at i / 12 of the height.
    for (int i = 0; i < kPriceLabels; ++i)
    {
        // With 12 labels the first stands at 11 / 12, about 0.92, and the last at 0, so one step
        // stays free above the top label.
        const float height = static_cast<float>(kPriceLabels - 1 - i) / kPriceLabels;
        const ui::Node mark = axis.AddChild("Price");
        mark->Span({{0, height}, {1, height}}).SetPivot({0.5f, 0.5f}).SetHeight(kDayRowHeight);
        ui::Label& label = mark.Add<ui::Label>(14, kit::kMutedInk).SetAlignment(ui::kMiddleRight).SetWraps(false);
        chart.m_PriceTextList.emplace_back(label);
        const ui::Node grid = plot.AddChild("Grid");
        grid->Span({{0, height}, {1, height}}).SetPivot({0.5f, 0.5f}).SetHeight(1);
        grid.Add<ui::Panel>(kit::kLine);
    }
    // Thirty points are joined by 29 lines. Each line object covers the whole plot, so they share
    // one coordinate space, and each starts hidden.
    for (int i = 0; i < kPoints - 1; ++i)
    {
        const ui::Node segment = plot.AddChild("Segment");
        segment->Fill();
        auto& line = segment.Add<ItemPriceLineGrp>();
        line.m_Line = segment.Add<ui::Polyline>(kSteady, kLineWidth);
        segment.GetObject().SetActive(false);
        chart.m_ItemPriceLineGrpList.emplace_back(line);
    }
    for (int i = 0; i < kPoints; ++i)
    {
        const ui::Node dot = plot.AddChild("Point");
        // Starts at the plot's lower left corner. The centred pivot means that a dot moved to a
        // point has its middle there.
        dot->SetSize(Vec2(kDotSize)).SetPivot({0.5f, 0.5f}).Span({{0, 0}, {0, 0}});
        dot.Add<ui::Panel>(kit::kInk, kDotSize / 2);
        dot.GetObject().SetActive(false);
        chart.m_DotSpriteList.emplace_back(Ref<ui::Box>(dot));

        const ui::Node day = days.AddChild("Day");
        day->SetSize({36, kDayRowHeight}).SetPivot({0.5f, 1}).Span({{0, 1}, {0, 1}});
        chart.m_DayTextList.emplace_back(
            day.Add<ui::Label>(12, kit::kMutedInk).SetAlignment(ui::kCenter).SetWraps(false));
    }
}

// Builds the chart with two headings, one for an item and one for a card, each in its own group so
// that either can be shown without the other.
ItemPriceGraphScreen& BuildChart(ui::Node parent)
{
    auto& chart = kit::AddScreen<ItemPriceGraphScreen>(parent, "PriceChart");
    const ui::Node page = kit::Column(chart, kit::kGap);
    page->Fill();
    page.Add<ui::Panel>(kit::kPaper);
    kit::Header(page, "Price History", kit::Closing(chart), Icon::ChartLine);

    const ui::Node item = kit::Row(page, kit::kGap, ui::Align::Center);
    item.GetObject().Get<ui::Layout>()->SetPadding({kit::kMargin, 0, kit::kMargin, 0});
    chart.m_ItemGrp = item.GetObject();
    chart.m_ItemImage = kit::Picture(item, Vec2(kRowIconSize));
    chart.m_ItemName = kit::Text(kit::Grown(kit::Row(item)), {}, kit::Type::Heading);
    const ui::Node card = kit::Row(page, kit::kGap, ui::Align::Center);
    card.GetObject().Get<ui::Layout>()->SetPadding({kit::kMargin, 0, kit::kMargin, 0});
    chart.m_CardGrp = card.GetObject();
    const ui::Node face = card.AddChild("Face");
    face->SetSize({kRowIconSize * 0.72f, kRowIconSize});
    chart.m_CardUI = BuildCardFace(face);
    chart.m_CardName = kit::Text(kit::Grown(kit::Row(card)), {}, kit::Type::Heading);

    chart.m_PositiveColor = kRise;
    chart.m_NegativeColor = kFall;
    chart.m_NeutralColor = kSteady;
    BuildPlot(page, chart);
    kit::PadGrid(chart);
    return chart;
}

} // namespace

CheckPriceScreen& BuildCheckPriceScreen(ui::Node parent)
{
    // Named, so that it lives until the function returns and spans the building of both screens; a
    // temporary would be gone at the end of this line.
    const Object::Wiring wiring;
    auto& screen = kit::AddScreen<CheckPriceScreen>(parent, "PriceList");
    const ui::Node page = kit::Column(screen, kit::kGap);
    page->Fill();
    page.Add<ui::Panel>(kit::kPaper);
    kit::Header(page, "Market Prices", kit::Closing(screen), Icon::ChartLine);
    const kit::TabStrip tabs = kit::Tabs(page, {"Packs", "Goods", "Figures", "All", "Cards"},
                                         {screen, &CheckPriceScreen::OnPressChangePageButton});
    for (const Ref<Object>& highlight : tabs.highlights)
        screen.m_PageButtonHighlightList.push_back(highlight);

    screen.m_PositiveColor = kRise;
    screen.m_NegativeColor = kFall;
    screen.m_NeutralColor = kSteady;
    const ui::Node list = kit::ScrollingList(page, screen);
    // The same rows serve item pages and card pages, so the larger need decides: 62 items against
    // 20 cards makes 62 rows. The item count is read from the data tables now, so these must be
    // filled beforehand.
    for (int i = 0; i < std::max(LongestItemPage(), screen.m_MaxCardUICountPerPage); ++i)
        BuildRow(list, screen);
    BuildCardPageControls(page, screen);
    kit::PadGrid(screen);

    screen.m_ItemPriceGraphScreen = BuildChart(parent);
    return screen;
}

} // namespace foil
