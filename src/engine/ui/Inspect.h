#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

// The UI as a player sees it, for the driver and for tests. Pixels count from the bottom left.
namespace foil::ui
{

struct VisibleText
{
    std::string text;
    std::string name;
    Rect rect;
    bool isClipped;         // it does not fit its box, or the screen's edge cuts it
    std::string key;        // untranslated, when the text is a key's translation
    bool isInWorld = false; // on a canvas in the world rather than over the screen
    // Part of it lies past the screen's edge, even where that is the view's edge in the world.
    bool isPastScreen = false;
    // The panel or label drawn over part of it, by object name; empty when nothing is. What lies behind a backdrop
    // that spans the whole screen is out of play rather than covered.
    std::string coveredBy;
    bool isCoveredOnItsCanvas = false; // in the world, by a panel or label of its own canvas
};

// Every label on the screen, and every one in the world that is in view, less those wholly under an opaque panel.
std::vector<VisibleText> VisibleTexts();

// The panels, pictures and labels over the screen that hide more than a sliver of these pixels, by object name or, for
// a label, its text in quotes, in painting order. A backdrop over the whole screen counts too.
std::vector<std::string> ScreenCoversOver(const Rect& pixels);

// Where to press the widget that shows this text or has this object name. Throws std::runtime_error, saying whether it
// is missing, hidden or covered.
Vec2 FindPressPoint(std::string_view textOrObjectName);

} // namespace foil::ui
