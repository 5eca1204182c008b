#pragma once

#include "engine/core/Signal.h"

#include <array>
#include <string>
#include <string_view>

// The game's texts in the player's language. The key of a text is its English wording, and the catalogues are
// data/translations/CODE.po.
namespace foil::Localization
{

inline constexpr std::array<std::string_view, 15> kLanguages{"en", "de", "fr",    "es",    "pt", "it", "nl", "ru",
                                                             "ja", "ko", "zh-CN", "zh-TW", "th", "hi", "ar"};

// The key itself when the current language has no text for it. With FOIL_KEY_RECORD set to a file, every key looked
// up is appended to it, one a line.
std::string Translate(std::string_view key);

// One of kLanguages: English at first, and remembered from run to run. An unknown code changes nothing.
std::string_view Language();
void SetLanguage(std::string_view code);

// Choosing a language sets this to the direction of its script. Text is shaped correctly either way.
bool IsRightToLeft();
void SetRightToLeft(bool isRightToLeft);

// Fires after the language has changed.
Signal<>& Changed();

} // namespace foil::Localization
