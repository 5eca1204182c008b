#pragma once

#include "engine/ui/Inspect.h"

#include <gtest/gtest.h>

namespace foil
{

// What keeps a shown label from being read: it is cut off, runs past the screen's edge, or lies under another panel
// or label. Empty when it can be read.
std::string FaultOf(const ui::VisibleText& text);

// Every label over the screen that cannot be read, and every one in the world that something over the screen
// covers, each as its text, object name and fault.
std::vector<std::string> UnreadableScreenTexts();

// Succeeds when labels showing the text, or its key, are shown and every one of them can be read.
testing::AssertionResult IsReadable(std::string_view textOrKey);

} // namespace foil
