/*
 * Reads the text files that describe colours, backdrops and creatures. The three readers share
 * ForEachLine, which splits a file into lines and puts the file and line in front of any error
 * thrown while one is read. Words are taken from a line strictly in order, so the order of the
 * NextWord calls is the file format. Backdrops and creatures end alike, in a list of paints and
 * then fittings, which ReadPaletteAndParts reads.
 */
#include "bake/creatures/Recipe.h"

#include "bake/svg/Baking.h"

#include <fmt/format.h>

#include <sstream>

namespace foil
{

namespace
{

constexpr const char* kSlots[] = {"main", "pale", "accent", "extra"};
constexpr const char* kModifiers = ":*^@";

void ForEachLine(const std::filesystem::path& file, const std::function<void(std::istream&, std::string)>& read)
{
    std::istringstream lines(ReadSourceFile(file));
    int number = 0;
    for (std::string line; std::getline(lines, line);)
    {
        // Counted before blank lines and remarks are skipped, so the number matches the one an
        // editor shows.
        const std::string source = fmt::format("{}:{}", file.string(), ++number);
        if (line.empty() || line.starts_with('#'))
            continue;
        try
        {
            std::istringstream words(line);
            read(words, source);
        }
        catch (const std::exception& error)
        {
            throw std::runtime_error(fmt::format("{}: {}", source, error.what()));
        }
    }
}

std::string NextWord(std::istream& words)
{
    std::string word;
    if (!(words >> word))
        throw std::runtime_error("the line ends too soon");
    return word;
}

// What follows `sign` in the word, up to the next modifier.
std::string Modifier(const std::string& word, char sign, const std::string& fallback)
{
    const size_t at = word.find(sign);
    if (at == std::string::npos)
        return fallback;
    // With no further modifier the length comes out huge, and substr cuts it to the rest of the
    // word.
    return word.substr(at + 1, word.find_first_of(kModifiers, at + 1) - at - 1);
}

// "wing=bat:accent*0.8@4,-6" puts the part "bat" in the socket "wing". Without a '=' the whole
// target is the part, and the socket is what comes before the first '-': "eye-big" goes in "eye",
// and "horns" in "horns". The modifiers can come in any order.
Fitting ParseFitting(const std::string& word)
{
    const std::string target = word.substr(0, word.find_first_of(kModifiers));
    const std::string offset = Modifier(word, '@', "0,0");
    const float scale = std::stof(Modifier(word, '*', "1"));

    Fitting fitting;
    fitting.socket = target.substr(0, target.find_first_of("=-"));
    fitting.part = target.substr(target.find('=') + 1);
    fitting.paint = Modifier(word, ':', "");
    // stof stops at the comma, so the first call reads x from the whole offset. A negative scale
    // mirrors left to right only, as the height takes its absolute value.
    fitting.placement = Place({std::stof(offset), std::stof(offset.substr(offset.find(',') + 1))},
                              std::stof(Modifier(word, '^', "0")), {scale, std::abs(scale)});
    return fitting;
}

void ReadPaletteAndParts(std::istream& words, const Palette& colours, Recipe& recipe)
{
    // Starting from all the colours lets a fitting's paint name either a colour or a slot.
    recipe.palette = colours;
    std::istringstream paints(NextWord(words));
    std::string paint;
    for (const char* slot : kSlots)
    {
        // When the list runs out, `paint` keeps its last value: "red,blue" makes main red and the
        // other three slots blue.
        if (std::string next; std::getline(paints, next, ','))
            paint = next;
        recipe.palette.Set(slot, colours.Get(paint));
    }
    for (std::string word; words >> word;)
        recipe.fittings.push_back(ParseFitting(word));
}

} // namespace

Palette ReadColours(const std::filesystem::path& file)
{
    Palette colours;
    colours.Set("ink", kInk);
    ForEachLine(file, [&](std::istream& words, const std::string&) {
        // Values go through the palette being filled, so a colour can be given by a name set
        // before it, "ink" being there from the start.
        for (std::string name; words >> name;)
            colours.Set(name, colours.Get(NextWord(words)));
    });
    return colours;
}

std::vector<Recipe> ReadBackdrops(const std::filesystem::path& file, const Palette& colours)
{
    std::vector<Recipe> recipes;
    ForEachLine(file, [&](std::istream& words, const std::string& source) {
        // The name is taken while the arguments are worked out, so ReadPaletteAndParts starts at
        // the word after it.
        ReadPaletteAndParts(words, colours, recipes.emplace_back(Recipe{NextWord(words), source}));
    });
    return recipes;
}

std::vector<Recipe> ReadCreatures(const std::filesystem::path& file, const Palette& colours)
{
    std::vector<Recipe> recipes;
    ForEachLine(file, [&](std::istream& words, const std::string& source) {
        Recipe& recipe = recipes.emplace_back(Recipe{NextWord(words), source});
        recipe.backdrop = NextWord(words);
        const std::string percent = NextWord(words);
        recipe.isAfloat = percent.starts_with('~');
        // "~80" means afloat at a size of 0.8, and "80" the same size standing on the ground.
        recipe.size = std::stof(percent.substr(recipe.isAfloat ? 1 : 0)) / 100;
        ReadPaletteAndParts(words, colours, recipe);
    });
    return recipes;
}

} // namespace foil
