#pragma once

#include "engine/text/Icon.h"
#include "engine/ui/Button.h"
#include "engine/ui/Node.h"

#include <string_view>

namespace foil
{

class UIScreenBase;

// What every app on the phone is made of.
namespace app
{

// Fills the screen with paper under a title bar whose "Close" closes it. Returns the column for the content.
ui::Node Frame(UIScreenBase& screen, std::string_view title, Icon icon);

// A padlock over a button, to show while it cannot be used. Presses still reach the button, which may explain why.
Object& LockOver(ui::Button& button);

// A tick and a word that mark something as done, added to a row.
Object& Tick(ui::Node row, std::string_view key);

} // namespace app
} // namespace foil
