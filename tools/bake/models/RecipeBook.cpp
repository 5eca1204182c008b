/*
 * Gathers the recipes of a folder tree into one book. The constructor parses each .model file and
 * hands its top-level statements in turn to Declare, which files them under colours, parts,
 * atlases or models. Colours, parts and atlases must be new across all files, while settings last
 * for one file and apply only to the models below them.
 */
#include "bake/models/RecipeBook.h"

#include <fmt/format.h>

#include <set>

namespace foil
{

namespace
{

// These are also the only names a setting may have, since Override refuses others.
const Variables kDefaultSettings = {
    {"folder", ""},       {"material", ""}, {"atlas", ""},     {"icons", ""},
    {"view", "14,-24,0"}, {"far", "0"},     {"farthest", "0"}, {"speck", "0"},
};

void Override(Variables& settings, const Variables& changes)
{
    for (const auto& [name, value] : changes)
    {
        if (!settings.contains(name))
            throw std::runtime_error(fmt::format("{} is not a setting", name));
        settings[name] = value;
    }
}

} // namespace

RecipeBook::RecipeBook(const std::filesystem::path& folder) : folder(folder)
{
    // The set sorts the paths, so models keep the same order whatever order the directory is
    // listed in.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".model")
            files.insert(entry.path());

    for (const std::filesystem::path& file : files)
    {
        Variables settings = kDefaultSettings;
        for (const Statement& statement : ParseScript(ReadSourceFile(file), file.lexically_relative(folder)))
            Blaming(statement.where, [&] { Declare(statement, settings); });
    }
}

Color RecipeBook::ColorOf(const std::string& paint) const
{
    const auto named = colors.find(paint);
    const std::string& hex = named == colors.end() ? paint : named->second;
    const std::optional<Color> color = ParseColor(hex);
    if (!color || !hex.starts_with('#'))
        throw std::runtime_error(fmt::format("{} is not a colour", paint));
    return *color;
}

// A model takes a copy of the settings as they stand, and its own name=value pairs change that
// copy alone.
void RecipeBook::Declare(const Statement& statement, Variables& settings)
{
    const auto requireNew = [](bool isNew, const std::string& name) {
        if (!isNew)
            throw std::runtime_error(fmt::format("{} is declared twice", name));
    };
    // A part's defaults may name variables that exist only once it is called.
    if (statement.verb == "part" && !statement.words.empty())
        return requireNew(parts.emplace(statement.words[0], statement).second, statement.words[0]);

    // No variables exist out here, so a $ in these words throws. A single number does for an atlas
    // size: 512 makes it 512 by 512.
    const Arguments arguments(statement.words, {});
    if (statement.verb == "colours")
        for (const auto& [name, hex] : arguments.Named())
            requireNew(colors.emplace(name, hex).second, name);
    else if (statement.verb == "atlas")
        requireNew(atlases.emplace(arguments.Text(0), Int2(arguments.Pair(1))).second, arguments.Text(0));
    else if (statement.verb == "set")
        Override(settings, arguments.Named());
    else if (statement.verb == "model")
        Override(models.emplace_back(arguments.Text(0), settings, statement).settings, arguments.Named());
    else
        throw std::runtime_error(fmt::format("{} cannot stand outside a model or part", statement.verb));
}

} // namespace foil
