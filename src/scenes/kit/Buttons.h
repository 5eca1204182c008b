#pragma once

#include "engine/render/Texture.h"
#include "engine/text/Icon.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Node.h"
#include "scenes/kit/Action.h"
#include "scenes/kit/Theme.h"

namespace foil::kit
{

enum class Style
{
    Primary, // the one thing a screen is for
    Plain,
    Danger,
    Reward,
    Quiet, // no surface until it is pointed at
    Dark,  // over the world or on a header
};

// The object is named after the key.
ui::Button& Button(ui::Node parent, std::string_view key, Action action = {}, Style style = Style::Plain,
                   Icon icon = Icon::None);
// The same, larger: for the title and pause menus.
ui::Button& MenuButton(ui::Node parent, std::string_view key, Action action = {}, Style style = Style::Plain,
                       Icon icon = Icon::None);
// A round button. `name` names the object.
ui::Button& IconButton(ui::Node parent, std::string name, Icon icon, Action action = {}, Style style = Style::Plain,
                       float size = kTouchSize);
// A tile that is pressed as a whole. Fill it like any other container.
ui::Button& TileButton(ui::Node parent, std::string name, Action action = {}, bool isColumn = false);
// An app's picture with its name under it, on a phone's home screen. The object is named after the key.
ui::Button& AppButton(ui::Node parent, std::string_view key, TexturePtr picture, Action action = {},
                      float size = kAppIconSize);
// The label of a button made with a key, for a rule that rewrites it.
ui::Label& CaptionOf(const ui::Button& button);

struct ButtonChoice
{
    template <class Owner, class Call>
    ButtonChoice(std::string_view key, Owner& owner, Call call, Style style = Style::Plain, Icon icon = Icon::None)
        : key(key), action(owner, std::move(call)), style(style), icon(icon)
    {
    }

    std::string_view key;
    Action action;
    Style style;
    Icon icon;
};

// Equally wide buttons side by side.
RefList<ui::Button> ButtonRow(ui::Node parent, const std::vector<ButtonChoice>& buttons);

// A strip of tabs. Each has a highlight that shows while it is the chosen one. A click moves the highlight, and a rule
// that switches the highlights itself may do so too.
struct TabStrip
{
    RefList<ui::Button> buttons;
    RefList<Object> highlights;
};
TabStrip Tabs(ui::Node parent, const std::vector<std::string>& keys, Handler<int> choose = {});

} // namespace foil::kit
