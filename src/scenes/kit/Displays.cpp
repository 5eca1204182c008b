/*
 * Builds the widgets that only display something, each as a small subtree under the given parent,
 * and returns the one component a caller goes on to change, such as the value's label or the bar
 * to fill. Text is the base for the captions, values and badges and takes its look from a table
 * indexed by Type. Row, Plate and Grown from the containers do the arranging. No state is kept
 * here between calls.
 */
#include "scenes/kit/Displays.h"

#include "scenes/kit/Containers.h"

namespace foil::kit
{

namespace
{

// What one Type sets on a label. Rows of the table that leave the outline out get 0, which Text
// takes as neither outline nor shadow.
struct TypeLook
{
    float size;
    Weight weight;
    Color color;
    float outline = 0;
};

// In the order of Type.
constexpr std::array<TypeLook, 8> kTypeLooks{{
    {20, Weight::Regular, kInk},
    {20, Weight::Bold, kInk},
    {16, Weight::Regular, kMutedInk},
    {26, Weight::Heavy, kInk},
    {40, Weight::Heavy, kInk},
    {20, Weight::Bold, kLightInk},
    {22, Weight::Bold, kWhite, 2.5f},
    {64, Weight::Heavy, kLightInk, 6},
}};

constexpr float kStatHeight = 44;
constexpr float kBadgeHeight = 28;
constexpr float kBadgeFontSize = 15;
constexpr float kBarHeight = 16;
constexpr float kRingThickness = 0.16f;
constexpr Color kTrack = Rgb(0x8A7358, 0.25f); // reads on paper and on dark plates alike

Color InkOn(Color surface)
{
    constexpr float kLightSurface = 0.66f;
    return 0.3f * surface.r + 0.59f * surface.g + 0.11f * surface.b > kLightSurface ? kInk : kWhite;
}

} // namespace

ui::Label& Text(ui::Node parent, std::string_view key, Type type)
{
    // The enumerator's value is the row number, so a Type that is added or moved needs the same
    // change in kTypeLooks.
    const TypeLook& look = kTypeLooks[static_cast<int>(type)];
    auto& label = parent.AddChild("Text").Add<ui::Label>(look.size, look.color, look.weight);
    if (look.outline > 0)
        label.SetOutline(kNight, look.outline).SetShadow(kNight, {0, -look.outline * 0.7f});
    if (!key.empty())
        label.SetKey(key);
    return label;
}

ui::Label& CenteredText(ui::Node parent, std::string_view key, Type type)
{
    return Text(parent, key, type).SetAlignment(ui::kCenter);
}

ui::Label& ValueRow(ui::Node parent, std::string_view key, Icon icon)
{
    const ui::Node row = Row(parent);
    if (icon != Icon::None)
        Symbol(row, icon);
    // The caption takes the spare width, which pushes the value to the right end.
    Grown(Text(row, key));
    ui::Label& value = Text(row, {}, Type::Strong).SetAlignment(ui::kMiddleRight).SetWraps(false);
    // Named after its caption, so that a lookup by name can tell the values apart: "Price" gives
    // "Price value".
    value.GetObject().SetName(std::string(key) + " value");
    return value;
}

ui::Label& Stat(ui::Node parent, Icon icon, Color iconColor)
{
    const ui::Node plate = Plate(parent);
    plate->SetHeight(kStatHeight);
    // Plate has already added a layout, so that one is fetched and adjusted.
    plate.GetObject().Get<ui::Layout>()->SetPadding({kGap, 0, kGap + kSmallGap, 0}).SetGap(kSmallGap);
    Symbol(plate, icon, iconColor);
    return Text(plate, {}, Type::Light).SetWraps(false);
}

ui::Label& Badge(ui::Node parent, std::string_view key, Color color)
{
    const ui::Node badge = parent.AddChild("Badge");
    // The least width equals the height, so a single character still gets a full circle.
    badge->SetHeight(kBadgeHeight).SetMinSize(Vec2(kBadgeHeight));
    badge.Add<ui::Layout>(ui::Flow::Row, 0, ui::Insets(kBadgeHeight / 3, 0)).AlignAlong(ui::Align::Center);
    badge.Add<ui::Panel>(color, ui::kRound);
    ui::Label& label = CenteredText(badge, key, Type::Strong).SetFontSize(kBadgeFontSize).SetWraps(false);
    // Replaces the ink of Type::Strong, which would not read on a dark pill.
    label.SetColor(InkOn(color));
    return label;
}

ui::Symbol& Symbol(ui::Node parent, Icon icon, Color color, float size)
{
    const ui::Node node = parent.AddChild("Icon");
    node->SetSize(Vec2(size));
    return node.Add<ui::Symbol>(icon, color);
}

ui::Image& Picture(ui::Node parent, Vec2 size, TexturePtr texture)
{
    const ui::Node node = parent.AddChild("Picture");
    node->SetSize(size);
    return node.Add<ui::Image>(std::move(texture));
}

ui::Panel& ProgressBar(ui::Node parent, Color color)
{
    const ui::Node track = parent.AddChild("Progress");
    track->SetHeight(kBarHeight).SetMinSize({kTouchSize, 0});
    track.Add<ui::Panel>(kTrack, ui::kRound);
    const ui::Node bar = track.AddChild("Bar");
    // The bar always covers the track; progress shows through the panel's fill amount, not its
    // size.
    bar->Fill();
    return bar.Add<ui::Panel>(Lerp(color, kWhite, 0.22f), ui::kRound).SetGradient(color);
}

ui::Panel& ProgressRing(ui::Node parent, float size, Color color)
{
    const ui::Node track = parent.AddChild("Progress");
    track->SetSize(Vec2(size));
    // The panel is clear and only its border shows. Track and arc use the same thickness, 16 for a
    // size of 100, so the arc lies exactly over the track.
    track.Add<ui::Panel>(kClear, ui::kRound).SetBorder(kTrack, size * kRingThickness);
    const ui::Node arc = track.AddChild("Arc");
    arc->Fill();
    auto& ring = arc.Add<ui::Panel>(kClear, ui::kRound).SetBorder(color, size * kRingThickness);
    ring.SetFillDirection(ui::FillDirection::Clockwise);
    return ring;
}

} // namespace foil::kit
