#pragma once

#include "engine/text/Icon.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Node.h"
#include "scenes/kit/Action.h"
#include "scenes/kit/Theme.h"

// Every kit function adds to the end of `parent`. Titles and captions are translation keys.
namespace foil::kit
{

// A new child of `parent` with a canvas that covers the screen.
ui::Node ScreenCanvas(Object& parent, std::string name, int order = kScreenOrder);
// Covers its parent and has a ui::Group to show and hide it by.
ui::Node Screen(ui::Node parent, std::string name);
// Covers its parent, dims what is behind and stops presses.
ui::Node Backdrop(ui::Node parent, Color color = kScrim);

// Each returns the column to fill. With `close`, the header has a button named "Close".
// A dialog is as tall as its content; a window takes most of the screen. Both bring their backdrop.
ui::Node Dialog(ui::Node parent, std::string_view title, Action close = {}, Icon icon = Icon::None,
                float width = kDialogWidth);
ui::Node Window(ui::Node parent, std::string_view title, Action close = {}, Icon icon = Icon::None);
// The title row of either, found from its column: for a balance or a cart button beside the title.
ui::Node HeaderOf(ui::Node column);
ui::Label& TitleOf(ui::Node column);
// A dark title bar for a container of one's own. Returns the row between the title and the close button.
ui::Node Header(ui::Node parent, std::string_view title, Action close = {}, Icon icon = Icon::None);

// Invisible arrangements. A Grown child gets the room that is left.
ui::Node Row(ui::Node parent, float gap = kGap, ui::Align along = ui::Align::Start);
ui::Node Column(ui::Node parent, float gap = kGap, ui::Align across = ui::Align::Stretch);
ui::Node Columns(ui::Node parent, float gap = kMargin); // a row whose children are all as tall as it is
ui::Node Grid(ui::Node parent, int columns, float gap = kGap);
ui::Node Grown(ui::Node node, float weight = 1);
void Spacer(ui::Node parent);
void Divider(ui::Node parent);

// Padded surfaces.
ui::Node Card(ui::Node parent, ui::Flow flow = ui::Flow::Column); // raised paper, standing alone
ui::Node Tile(ui::Node parent, ui::Flow flow = ui::Flow::Row);    // an entry on paper or in a list
ui::Node Well(ui::Node parent, ui::Flow flow = ui::Flow::Column); // a sunken part of a dialog
ui::Node Plate(ui::Node parent, ui::Flow flow = ui::Flow::Row);   // dark and translucent, over the world

// Pins a node to a corner or edge of its parent, a margin inside it.
ui::Node Pin(ui::Node node, Vec2 anchor, float margin = kMargin);

// A sunken, clipped area that takes the room left in its parent, with a scroll bar that follows the content. Something
// else moves the content: its local height is 0 at the top of the list.
struct ScrollFrame
{
    ui::Node panel;
    ui::Node content; // a column, or a grid of several
    ui::Node bottomMarker;
};
ScrollFrame ScrollArea(ui::Node parent, int columns = 1);

} // namespace foil::kit
