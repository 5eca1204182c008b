/*
 * Looks up texts in the catalogue of the current language, which one State per run holds together
 * with the script's direction and the change signal. SetLanguage goes through Choose, then stores
 * the code and fires the signal, so listeners already find the new language in place.
 */
#include "engine/text/Localization.h"

#include "engine/core/Folders.h"
#include "engine/core/PerRun.h"
#include "engine/storage/StoredSettings.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>

namespace foil
{

namespace
{

constexpr std::string_view kLanguageSetting = "Language";
constexpr const char* kKeyRecordVariable = "FOIL_KEY_RECORD";

using Catalogue = std::map<std::string, std::string, std::less<>>;

// Reads gettext's MO format: a header, then two tables of (length, offset) for the keys and their texts.
Catalogue LoadCatalogue(std::string_view code)
{
    constexpr std::uint32_t kMagic = 0x950412DE;
    constexpr size_t kCountAt = 8, kKeyTableAt = 12, kTextTableAt = 16, kEntrySize = 8;

    const std::string name = fmt::format("translations/{}.mo", code);
    if (!HasAsset(name))
        return {};
    const std::string bytes = ReadAsset(name);

    // The header and the tables are read through this as well, so a file cut off at any of them
    // throws.
    const auto slice = [&](size_t offset, size_t length) {
        if (offset + length > bytes.size())
            throw AssetError(name + " is cut short");
        return std::string_view(bytes).substr(offset, length);
    };
    // Words are taken in the machine's byte order, so a catalogue written in the other order fails
    // the check of the magic number.
    const auto word = [&](size_t offset) {
        std::uint32_t value = 0;
        std::memcpy(&value, slice(offset, sizeof value).data(), sizeof value);
        return size_t{value};
    };
    const auto entry = [&](size_t tableAt, size_t index) {
        // For index 2 of a table at 28, the entry is at 28 + 2 * 8 = 44: the length at 44 and the
        // offset at 48.
        const size_t at = word(tableAt) + index * kEntrySize;
        return slice(word(at + kEntrySize / 2), word(at));
    };
    if (word(0) != kMagic)
        throw AssetError(name + " is not a catalogue");

    Catalogue catalogue;
    for (size_t i = 0; i < word(kCountAt); ++i)
        catalogue.emplace(entry(kKeyTableAt, i), entry(kTextTableAt, i));
    catalogue.erase(""); // the catalogue's own description
    return catalogue;
}

struct State
{
    State()
    {
        // Choose also returns false for English, since `language` has its initial value before
        // this body runs. Its catalogue is therefore loaded here.
        if (!Choose(StoredSettings::GetString(kLanguageSetting)))
            catalogue = LoadCatalogue(language); // English's own few names written as identifiers
        if (const char* path = std::getenv(kKeyRecordVariable))
            keyRecord.open(path, std::ios::app);
    }

    // One line a key looked up, so that a check can compare the keys a run really uses with the catalogues.
    void Record(std::string_view key)
    {
        if (!keyRecord.is_open() || key.empty())
            return;
        for (const char c : key)
            keyRecord << (c == '\n' ? std::string_view("\\n") : std::string_view(&c, 1));
        // Flushed line by line, so that the keys survive a run that ends abruptly.
        keyRecord << '\n' << std::flush;
    }

    bool Choose(std::string_view code)
    {
        const auto known = std::ranges::find(Localization::kLanguages, code);
        if (known == Localization::kLanguages.end() || code == language)
            return false;
        // Loading comes first because it can throw, and the old language then stays whole.
        catalogue = LoadCatalogue(code);
        // The view is taken from the constant table, as the caller's `code` may not live as long.
        language = *known;
        isRightToLeft = language == "ar";
        return true;
    }

    std::string_view language = Localization::kLanguages.front();
    bool isRightToLeft = false;
    Catalogue catalogue;
    Signal<> changed;
    std::ofstream keyRecord;
};

} // namespace

std::string Localization::Translate(std::string_view key)
{
    State& state = PerRun<State>();
    state.Record(key);
    const Catalogue& catalogue = state.catalogue;
    const auto found = catalogue.find(key);
    return found == catalogue.end() ? std::string(key) : found->second;
}

std::string_view Localization::Language()
{
    return PerRun<State>().language;
}

void Localization::SetLanguage(std::string_view code)
{
    // Choosing the current language again neither saves nor fires.
    if (!PerRun<State>().Choose(code))
        return;
    StoredSettings::SetString(kLanguageSetting, code);
    Changed()();
}

bool Localization::IsRightToLeft()
{
    return PerRun<State>().isRightToLeft;
}

// This is not saved and does not fire Changed, and the next change of language overrides it.
void Localization::SetRightToLeft(bool isRightToLeft)
{
    PerRun<State>().isRightToLeft = isRightToLeft;
}

Signal<>& Localization::Changed()
{
    return PerRun<State>().changed;
}

} // namespace foil
