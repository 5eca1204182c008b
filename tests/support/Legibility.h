#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Inspect.h"

#include <gtest/gtest.h>

namespace foil
{

// What keeps a shown label from being read: it is cut off, runs past the screen's edge, or lies under another panel
// or label. Empty when it can be read.
std::string FaultOf(const ui::VisibleText& text);

// Every label that cannot be read, each as its text, object name and fault. A sign in the world may leave the view or
// pass behind a panel over the screen as the player looks about, so of those only its own faults count.
std::vector<std::string> UnreadableScreenTexts();

// What of the screen's own panels, toasts and labels lies over a thing in the world that the player is to use or
// look at: over its shape as the view shows it, or over any of its labels. Empty when it is in plain sight.
std::string CoverOverInWorld(const Object& target);

// Succeeds when labels showing the text, or its key, are shown and every one of them can be read.
testing::AssertionResult IsReadable(std::string_view textOrKey);

} // namespace foil
