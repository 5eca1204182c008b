#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Node.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Symbol.h"
#include "scenes/kit/Theme.h"

// Widgets that only show something.
namespace foil::kit
{

enum class Type
{
    Body,
    Strong,
    Caption, // small and muted
    Heading,
    Title,
    Light,   // strong, on a dark surface
    Overlay, // outlined, straight over the world
    Banner,  // the same, very large
};

// A translated text; leave the key out for one that a rule fills in.
ui::Label& Text(ui::Node parent, std::string_view key = {}, Type type = Type::Body);
ui::Label& CenteredText(ui::Node parent, std::string_view key = {}, Type type = Type::Body);

// A caption on the left and, returned, its value on the right.
ui::Label& ValueRow(ui::Node parent, std::string_view key, Icon icon = Icon::None);
// An icon and, returned, a value on a dark pill: money, the clock.
ui::Label& Stat(ui::Node parent, Icon icon, Color iconColor = kGold);
// A short text on a coloured pill, which is the returned label's parent.
ui::Label& Badge(ui::Node parent, std::string_view key = {}, Color color = kAccent);

ui::Symbol& Symbol(ui::Node parent, Icon icon, Color color = kAccent, float size = kIconSize);
ui::Image& Picture(ui::Node parent, Vec2 size, TexturePtr texture = {});

// Returns the bar inside the track: call SetFillAmount on it.
ui::Panel& ProgressBar(ui::Node parent, Color color = kAccent);
ui::Panel& ProgressRing(ui::Node parent, float size = kTouchSize, Color color = kAccent);

} // namespace foil::kit
