/*
 * Builds the kit's clickable widgets and repaints them for each control state. A builder makes the
 * nodes, hooks the action to the button's click signal and hands SetLook a callback that paints
 * the widget for the state it is given. Button and IconButton share BlankButton for the nodes and
 * GiveLook for the painting, which picks a row of the colour table and passes it to Dress.
 * MenuButton and ButtonRow resize what Button returns, while tiles, apps and tabs bring callbacks
 * of their own.
 */
#include "scenes/kit/Buttons.h"

#include "scenes/kit/Containers.h"
#include "scenes/kit/Displays.h"

namespace foil::kit
{

namespace
{

using State = ui::ControlState;

// A button is a face that stands on a darker lip, and sinks onto it when pressed.
struct ButtonLook
{
    Color face;
    Color hoveredFace;
    Color lip;
    Color ink;
    // Clear unless a row sets it; in the table only Plain does.
    Color border = kClear;
};

// In the order of Style.
constexpr std::array<ButtonLook, 6> kButtonLooks{{
    {kAccent, Rgb(0x1AAEA2), Rgb(0x0B6B66), kWhite},
    {kTile, Rgb(0xE3F6F2), Rgb(0xD5C0A0), kInk, kLine},
    {kBad, Rgb(0xEB655D), Rgb(0xA03434), kWhite},
    {kGold, Rgb(0xFFD470), Rgb(0xCC8A1F), kInk},
    {kWell.WithAlpha(0), kAccent.WithAlpha(0.14f), kClear, kInk},
    {Rgb(0x57477A), Rgb(0x6F5C99), Rgb(0x1F182D), kLightInk},
}};
// Stands in for the row of any Style while the button is disabled. The hovered face is left empty
// because Dress reads it only for Hovered and Pressed.
constexpr ButtonLook kDisabledLook{Rgb(0xE6DCCD), {}, kClear, Rgb(0xA2968F)};

constexpr float kLip = 4;
// The lip comes on top of the touch size, so the face alone is still kTouchSize high.
constexpr float kButtonHeight = kTouchSize + kLip;
constexpr Vec2 kMenuButtonSize{320, 64};
constexpr float kMenuFontSize = 24;
constexpr float kIconShare = 0.54f;

// The face must be the child of a node with a Layout, as BlankButton makes it, because the face is
// moved through that layout's padding.
void Dress(ui::Panel& face, const ButtonLook& look, State state)
{
    // Pressed sinks 3 of the lip's 4 units, so 1 still shows. Disabled sinks 2, and its lip is
    // clear.
    const float sink = state == State::Pressed ? kLip - 1 : (state == State::Disabled ? kLip / 2 : 0);
    const Color color = state == State::Hovered || state == State::Pressed ? look.hoveredFace : look.face;
    const Color shaded = state == State::Pressed ? color.Scaled(0.9f) : color;
    // One end of the gradient goes a tenth of the way to white. The white takes the face's own
    // alpha, so the Quiet style, whose resting face has alpha 0, stays invisible instead of
    // gaining a pale haze.
    face.SetColor(Lerp(shaded, kWhite.WithAlpha(color.a), 0.1f));
    face.SetGradient(shaded).SetBorder(look.border, 1.5f).SetShadow({look.lip, {0, sink - kLip}});
    // The two paddings add up to kLip in each state, so the face shifts without changing height: 4
    // and 0 at rest, 1 and 3 when pressed. The shadow's offset goes from -4 to -1 meanwhile, which
    // keeps the foot of the lip where it was.
    face.GetObject().Parent()->Get<ui::Layout>()->SetPadding({0, kLip - sink, 0, sink});
}

// The button sits on the outer node, whose height includes the lip; content belongs in the face.
struct Blank
{
    ui::Button& button;
    ui::Node face;
};

// An empty action adds no listener, and the button still changes its look.
Blank BlankButton(ui::Node parent, std::string name, const Action& action, float radius, float padding)
{
    const ui::Node node = parent.AddChild(std::move(name));
    node.Add<ui::Layout>(ui::Flow::Column);
    auto& button = node.Add<ui::Button>();
    action.ListenTo(button.m_OnClick);

    const ui::Node face = Grown(node.AddChild("Face"));
    face.Add<ui::Layout>(ui::Flow::Row, kGap - 2, ui::Insets(padding, kLip)).AlignAlong(ui::Align::Center);
    face.Add<ui::Panel>(kTile, radius);
    return {button, face};
}

// The callback copies the face and the style, since the Blank it is given is a local of the
// builder and is gone by the time states change.
void GiveLook(const Blank& blank, Style style)
{
    blank.button.SetLook([face = blank.face, style](State state) {
        const ButtonLook& look = state == State::Disabled ? kDisabledLook : kButtonLooks[static_cast<int>(style)];
        Dress(*face.GetObject().Get<ui::Panel>(), look, state);
        // Children are looked up on each run, so icon and caption take the ink whatever colour
        // they were made with, and content added later gets it on the next run. Only direct
        // children of the face are reached.
        for (const Object* content : face.GetObject().Children())
            if (const Ref<ui::Graphic> graphic = content->Get<ui::Graphic>())
                graphic->SetColor(look.ink);
    });
}

} // namespace

ui::Button& Button(ui::Node parent, std::string_view key, Action action, Style style, Icon icon)
{
    const Blank blank = BlankButton(parent, std::string(key), action, kRadius, kGap + kSmallGap);
    // Equal least and greatest heights fix the height, while the width may grow from two touch
    // sizes without limit.
    blank.button.GetBox().SetMinSize({2 * kTouchSize, kButtonHeight}).SetMaxSize({kInfinity, kButtonHeight});
    if (icon != Icon::None)
        Symbol(blank.face, icon);
    CenteredText(blank.face, key, Type::Strong);
    GiveLook(blank, style);
    return blank.button;
}

ui::Button& MenuButton(ui::Node parent, std::string_view key, Action action, Style style, Icon icon)
{
    ui::Button& button = Button(parent, key, std::move(action), style, icon);
    // Replaces the limits that Button set. The 64 units include the lip, which leaves a face 60
    // high.
    button.GetBox().SetMinSize(kMenuButtonSize).SetMaxSize({kInfinity, kMenuButtonSize.y});
    CaptionOf(button).SetFontSize(kMenuFontSize);
    return button;
}

ui::Button& IconButton(ui::Node parent, std::string name, Icon icon, Action action, Style style, float size)
{
    const Blank blank = BlankButton(parent, std::move(name), action, ui::kRound, 0);
    // The extra height is the lip, so the face stays a square and its round corners make a circle.
    // A size of 50 gives a box of 50 by 54 and a symbol of 27.
    blank.button.GetBox().SetSize({size, size + kLip});
    Symbol(blank.face, icon, kInk, size * kIconShare);
    GiveLook(blank, style);
    return blank.button;
}

// There is no lip here: the state shows in the border and fill of the tile's own panel. Content
// keeps its own colours, even when the tile is disabled.
ui::Button& TileButton(ui::Node parent, std::string name, Action action, bool isColumn)
{
    const ui::Node tile = Tile(parent, isColumn ? ui::Flow::Column : ui::Flow::Row);
    tile.GetObject().SetName(std::move(name));
    tile->SetMinSize(Vec2(kTouchSize));
    auto& button = tile.Add<ui::Button>();
    action.ListenTo(button.m_OnClick);
    button.SetLook([panel = tile.GetObject().Get<ui::Panel>()](State state) {
        const bool isLit = state == State::Hovered || state == State::Pressed;
        panel->SetBorder(isLit ? kAccent : kLine, isLit ? 2 : 1);
        // Hovered mixes in none of the accent, so it differs from the resting tile by its border
        // alone.
        panel->SetColor(state == State::Disabled ? kDisabledLook.face
                                                 : Lerp(kTile, kAccent, state == State::Pressed ? 0.14f : 0));
    });
    return button;
}

ui::Button& AppButton(ui::Node parent, std::string_view key, TexturePtr picture, Action action, float size)
{
    const ui::Node node = parent.AddChild(std::string(key));
    node.Add<ui::Layout>(ui::Flow::Column, kSmallGap).AlignAcross(ui::Align::Center);
    auto& button = node.Add<ui::Button>();
    action.ListenTo(button.m_OnClick);
    ui::Image& face = Picture(node, Vec2(size), std::move(picture));
    ui::Label& caption = CenteredText(node, key, Type::Light).SetFontSize(kAppCaptionSize).SetWraps(false);
    // A long name shrinks to the width of its cell rather than reaching into the next app or off the screen.
    caption.GetBox().SetMaxSize({size + 2 * kSmallGap, kInfinity});
    caption.SetShadow(kNight.WithAlpha(0.6f), {0, -1.5f});
    // The callback holds references to the picture and the caption, so neither may be removed
    // while the button can still change state.
    button.SetLook([&face, &caption](State state) {
        constexpr float kDimmed = 0.45f;
        const bool isLit = state == State::Hovered || state == State::Pressed;
        face.SetColor(state == State::Pressed ? kWhite.Scaled(0.82f)
                                              : kWhite.WithAlpha(state == State::Disabled ? kDimmed : 1));
        // Hovering enlarges the picture by 6 percent; a press puts it back to its own size and
        // darkens it instead.
        face.GetObject().SetLocalScale(Vec3(isLit && state != State::Pressed ? 1.06f : 1));
        caption.SetColor(kLightInk.WithAlpha(state == State::Disabled ? kDimmed : 1));
    });
    return button;
}

ui::Label& CaptionOf(const ui::Button& button)
{
    // The search result is dereferenced as it is, so the button must have a label below it.
    return *button.GetObject().GetInChildren<ui::Label>(Search::Everything);
}

// The buttons come back in the order of the choices. An empty list still makes a row, as high as a
// button.
RefList<ui::Button> ButtonRow(ui::Node parent, const std::vector<ButtonChoice>& buttons)
{
    const ui::Node row = Row(parent);
    row->SetHeight(kButtonHeight);
    RefList<ui::Button> made;
    for (const ButtonChoice& choice : buttons)
    {
        made.push_back(Button(row, choice.key, choice.action, choice.style, choice.icon));
        made.back()->GetBox().Grow();
    }
    return made;
}

// The first tab starts highlighted, but choose is not called for it, so the caller shows the first
// page itself.
TabStrip Tabs(ui::Node parent, const std::vector<std::string>& keys, Handler<int> choose)
{
    const ui::Node strip = parent.AddChild("Tabs");
    strip->SetHeight(kTouchSize);
    strip.Add<ui::Layout>(ui::Flow::Row).AlignAcross(ui::Align::Stretch);
    strip.Add<ui::Panel>(kWell, kRadius);

    TabStrip tabs;
    for (const std::string& key : keys)
    {
        const ui::Node tab = Grown(strip.AddChild(key));
        tab.Add<ui::Layout>(ui::Flow::Row, 0, ui::Insets(kGap, 0)).AlignAlong(ui::Align::Center);
        auto& glow = tab.Add<ui::Panel>(kClear, kRadius);
        const ui::Node highlight = tab.AddChild("Highlight");
        highlight->Fill(kLip);
        highlight.Add<ui::Panel>(kTile, kRadius - 2).SetBorder(kAccent, 2);
        // Tested before the push below, so it is true for the first tab only.
        highlight.GetObject().SetActive(tabs.highlights.empty());
        tabs.highlights.push_back(highlight);

        auto& caption = CenteredText(tab, key, Type::Strong);
        tabs.buttons.push_back(tab.Add<ui::Button>());
        tabs.buttons.back()->SetLook([&glow, &caption](State state) {
            glow.SetColor(kAccent.WithAlpha(state == State::Pressed ? 0.24f : (state == State::Hovered ? 0.12f : 0)));
            caption.SetColor(state == State::Disabled ? kDisabledLook.ink : kInk);
        });
    }

    // A Handler can only listen to a signal, so the clicks need one to pass the index on. The
    // click listeners share its ownership, which keeps it alive after this function returns.
    const auto chosen = std::make_shared<Signal<int>>();
    choose.ListenTo(*chosen);
    for (int i = 0; i < Count(keys); ++i)
        tabs.buttons[i]->m_OnClick.Add(*tabs.buttons[i], [i, chosen, highlights = tabs.highlights] {
            // The highlights move before the handler runs, so a handler that switches them itself
            // has the last word. With three tabs, a click on the second turns 0 off, 1 on and 2
            // off, then sends 1. A click on the chosen tab sends its index again.
            for (int other = 0; other < Count(highlights); ++other)
                highlights[other]->SetActive(other == i);
            (*chosen)(i);
        });
    return tabs;
}

} // namespace foil::kit
