/*
 * Builds the kit's containers, from plain rows and grids to framed dialogs and scrolling lists.
 * Many start from Arranged, which adds a named child with a layout, and then give it a panel or
 * adjust the layout through LayoutOf. Dialog and Window share Framed, which nests a backdrop, a
 * card, a header and a body, and they hand back only the body. HeaderOf and TitleOf find the
 * header from that body by the shape of the tree and an object's name, so both must stay as they
 * are.
 */
#include "scenes/kit/Containers.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/ScrollBar.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Displays.h"

namespace foil::kit
{

namespace
{

// The vertical offset counts upwards, so a negative one drops the shadow below the card.
constexpr ui::Shadow kCardShadow{Rgb(0x120A1E, 0.38f), {0, -8}, 20};
constexpr ui::Shadow kTileShadow{kLine, {0, -2}};
constexpr Color kHeaderTop = Rgb(0x45365E);
constexpr float kFrameInset = 8;
constexpr float kHeaderHeight = 64;
constexpr Vec2 kLargestWindow{1360, 860};
constexpr float kScrollBarWidth = 6;
constexpr float kShortestList = 120;

ui::Node Arranged(ui::Node parent, std::string name, ui::Flow flow, float gap, ui::Insets padding = {})
{
    const ui::Node node = parent.AddChild(std::move(name));
    node.Add<ui::Layout>(flow, gap, padding);
    return node;
}

// The node must already have a Layout, as those from Arranged do, because the result is
// dereferenced as it is.
ui::Layout& LayoutOf(ui::Node node)
{
    return *node.GetObject().Get<ui::Layout>();
}

// A card with a header, over a backdrop. Returns the card and the column under its header.
std::pair<ui::Node, ui::Node> Framed(ui::Node parent, std::string_view title, const Action& close, Icon icon)
{
    const ui::Node card = Card(Backdrop(parent));
    // Overrides the wide padding Card gives itself, so the header comes within 8 units of the
    // card's edge. The body adds the rest of kMargin, which leaves its content kMargin from the
    // edge.
    LayoutOf(card).SetPadding(kFrameInset).SetGap(0);
    Header(card, title, close, icon);
    const ui::Node body = Arranged(card, "Body", ui::Flow::Column, kGap, kMargin - kFrameInset);
    body->Grow();
    return {card, body};
}

} // namespace

ui::Node ScreenCanvas(Object& parent, std::string name, int order)
{
    Object& object = parent.AddChild(std::move(name));
    object.SetLayer(Layer::UI);
    return object.Add<ui::Canvas>(order);
}

ui::Node Screen(ui::Node parent, std::string name)
{
    const ui::Node screen = parent.AddChild(std::move(name));
    screen->Fill();
    screen.Add<ui::Group>();
    return screen;
}

ui::Node Backdrop(ui::Node parent, Color color)
{
    const ui::Node backdrop = parent.AddChild("Backdrop");
    backdrop->Fill().BlockPointer();
    backdrop.Add<ui::Panel>(color);
    return backdrop;
}

// The body returned lies two levels below the backdrop, so hiding the body alone leaves the card
// and the backdrop showing. The same holds for Window.
ui::Node Dialog(ui::Node parent, std::string_view title, Action close, Icon icon, float width)
{
    const auto [card, body] = Framed(parent, title, close, icon);
    card->SetWidth(width).SetMaxSize(ui::kReferenceSize - kMargin);
    return body;
}

ui::Node Window(ui::Node parent, std::string_view title, Action close, Icon icon)
{
    const auto [card, body] = Framed(parent, title, close, icon);
    // Fills the backdrop up to the margins, but on a large screen stops at kLargestWindow.
    card->Fill({2 * kMargin, kMargin}).SetMaxSize(kLargestWindow);
    return body;
}

// Takes the body that Dialog or Window returned: the header is looked for under the body's parent,
// the card. A column nested deeper in the body has another parent and would not lead there.
ui::Node HeaderOf(ui::Node column)
{
    return *column.GetObject().Parent()->FindDescendant("HeaderItems");
}

ui::Node Header(ui::Node parent, std::string_view title, Action close, Icon icon)
{
    // The left padding and the card's inset add up to kMargin, which lines the header's content up
    // with the body's.
    const ui::Node header = Arranged(parent, "Header", ui::Flow::Row, kGap, {kMargin - kFrameInset, 0, kFrameInset, 0});
    header->SetHeight(kHeaderHeight);
    header.Add<ui::Panel>(kHeaderTop, kLargeRadius - kSmallGap).SetGradient(kNight);
    if (icon != Icon::None)
        Symbol(header, icon, kGold, kIconSize + kSmallGap);

    ui::Label& label = Text(header, title, Type::Heading);
    label.SetColor(kLightInk);
    label.GetObject().SetName("Title");
    // The title takes the spare width and so pushes the items and the close button to the far end.
    label.GetBox().Grow();

    // Made even when nothing goes into it, because HeaderOf looks it up by this name.
    const ui::Node items = Arranged(header, "HeaderItems", ui::Flow::Row, kGap);
    // Without an action there is no close button at all, rather than one that does nothing.
    if (close)
        IconButton(header, "Close", Icon::Close, close, Style::Dark);
    return items;
}

ui::Label& TitleOf(ui::Node column)
{
    // Climbs from the items to the header and searches there by type, so it needs the same column
    // as HeaderOf.
    return *HeaderOf(column).GetObject().Parent()->GetInChildren<ui::Label>(Search::Everything);
}

ui::Node Row(ui::Node parent, float gap, ui::Align along)
{
    const ui::Node row = Arranged(parent, "Row", ui::Flow::Row, gap);
    LayoutOf(row).AlignAlong(along);
    return row;
}

ui::Node Columns(ui::Node parent, float gap)
{
    // A row whose children are stretched to a common height.
    const ui::Node row = Row(parent, gap);
    LayoutOf(row).AlignAcross(ui::Align::Stretch);
    return row;
}

ui::Node Column(ui::Node parent, float gap, ui::Align across)
{
    const ui::Node column = Arranged(parent, "Column", ui::Flow::Column, gap);
    LayoutOf(column).AlignAcross(across);
    return column;
}

ui::Node Grid(ui::Node parent, int columns, float gap)
{
    const ui::Node grid = Arranged(parent, "Grid", ui::Flow::Grid, gap);
    LayoutOf(grid).SetColumns(columns);
    return grid;
}

// Returns the node so that a child can be made and grown in one expression.
ui::Node Grown(ui::Node node, float weight)
{
    node->Grow(weight);
    return node;
}

void Spacer(ui::Node parent)
{
    parent.AddChild("Spacer")->Grow();
}

// Only the height is set; the width is left to the parent's layout.
void Divider(ui::Node parent)
{
    const ui::Node line = parent.AddChild("Divider");
    line->SetHeight(2);
    line.Add<ui::Panel>(kLine, ui::kRound);
}

ui::Node Card(ui::Node parent, ui::Flow flow)
{
    const ui::Node card = Arranged(parent, "Card", flow, kGap, kMargin);
    card->BlockPointer();
    card.Add<ui::Panel>(kPaper, kLargeRadius).SetShadow(kCardShadow);
    return card;
}

ui::Node Tile(ui::Node parent, ui::Flow flow)
{
    const ui::Node tile = Arranged(parent, "Tile", flow, kGap, kGap);
    // TileButton fetches this panel from the tile's own node and rewrites its colour and border
    // with each state; the shadow stays as set here.
    tile.Add<ui::Panel>(kTile, kRadius).SetBorder(kLine, 1).SetShadow(kTileShadow);
    return tile;
}

ui::Node Well(ui::Node parent, ui::Flow flow)
{
    const ui::Node well = Arranged(parent, "Well", flow, kGap, kGap);
    well.Add<ui::Panel>(kWell, kRadius);
    return well;
}

ui::Node Plate(ui::Node parent, ui::Flow flow)
{
    const ui::Node plate = Arranged(parent, "Plate", flow, kGap, {kGap + kSmallGap, kGap});
    plate.Add<ui::Panel>(kNight.WithAlpha(0.86f), kLargeRadius).SetBorder(kWhite.WithAlpha(0.12f), 1);
    return plate;
}

ui::Node Pin(ui::Node node, Vec2 anchor, float margin)
{
    // The offset points from the anchor towards the centre, and doubling turns the half-unit
    // distance into a whole margin. With the centre at {0.5, 0.5}, an anchor of {1, 0} and a
    // margin of 10 give {-10, 10}; a centred node gets no offset.
    node->Float().Place(anchor, (ui::kCenter - anchor) * 2.0f * margin);
    return node;
}

// Rows go into the content, not into the panel, which also holds the bar.
ScrollFrame ScrollArea(ui::Node parent, int columns)
{
    const ui::Node panel = parent.AddChild("List");
    panel->Grow().SetMinSize({0, kShortestList}).BlockPointer();
    panel.Add<ui::Panel>(kWell, kRadius);

    const ui::Node view = panel.AddChild("View");
    view->Fill().SetPivot(ui::kTop).Clip();
    const ui::Node content = Arranged(view, "Content", ui::Flow::Grid, kGap, {kGap + kSmallGap, kGap});
    LayoutOf(content).SetColumns(columns);
    // Tied to the view's top edge at full width, so the content hangs down from there and can
    // outgrow the view, which clips it.
    content->Span({ui::kTopLeft, ui::kTopRight});

    // A child of the view and not of the content, so it marks the bottom of the visible part and
    // stays put while the content scrolls.
    const ui::Node bottomMarker = view.AddChild("BottomMarker");
    bottomMarker->Place(ui::kBottom);

    // A sibling of the view, so the view's clipping does not touch it. It runs along the right
    // edge, kGap short at both ends, and follows the content's box.
    const ui::Node bar = panel.AddChild("ScrollBar");
    bar->Span({ui::kBottomRight, ui::kTopRight}, {0, kGap}).SetWidth(kScrollBarWidth).SetOffset({-kSmallGap, 0});
    bar.Add<ui::ScrollBar>(ui::Box::Of(content.GetObject()), kMutedInk.WithAlpha(0.45f));
    return {panel, content, bottomMarker};
}

} // namespace foil::kit
