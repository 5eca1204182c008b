#pragma once

#include "drive/Driver.h"
#include "engine/ui/Inspect.h"
#include "ui/hud/ENotEnoughResourceText.h"

#include <optional>

namespace foil
{

// A text as the player sees it: the labels that show exactly these words, or their untranslated key.
std::optional<ui::VisibleText> FindShown(std::string_view text);
int CountShown(std::string_view text);
// What the label of that object name shows, or nothing when it is not on the screen.
std::optional<std::string> ShownBy(std::string_view name);
// Every text on the screen, for a failure to say what there was instead.
std::string AllShownTexts();

// The text is on the screen, whole, and nothing lies over it.
void ExpectReadable(std::string_view text);

// A price field as the player sees it: the field itself, the figure shown while typing and the figure set.
struct AmountField
{
    const char* input;
    const char* whileTyping;
    const char* set;
};
// An amount typed there, what the field and the figures then show, and what is stored.
struct TypedAmount
{
    const char* typed;
    const char* field;
    const char* shown;
    float stored;
};
// Clicks into the field, types over what it shows as a player does and presses Enter, checking the screen on the way.
void TypeAmount(Driver& play, const AmountField& field, const TypedAmount& amount);

// The warning toast says this, readably, and is gone once its time is up.
void ExpectToast(std::string_view text);
void ExpectToast(ENotEnoughResourceText reason); // in the words the game has for it
void ExpectToastThenGone(Driver& play, std::string_view text);

} // namespace foil
