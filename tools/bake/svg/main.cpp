// Bakes every SOURCE/**/NAME.svg into TARGET/**/NAME.png. A file or folder whose name starts with '_' holds parts for
// the drawings beside it to link to, and is not baked itself.
//
// A NAME.variants file is a table of pictures that differ in a few values. A line "from _Template.svg COLUMN..." heads
// rows of a picture's name and a value for each column, which replaces {COLUMN} in the template.

#include "bake/svg/Baking.h"
#include "bake/svg/SvgRaster.h"
#include "engine/core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace
{

namespace fs = std::filesystem;
using namespace foil;

bool IsPart(const fs::path& relative)
{
    return std::ranges::any_of(relative, [](const fs::path& step) { return step.string().starts_with('_'); });
}

struct Drawing
{
    fs::path source;  // the file to blame, and to resolve links against
    fs::path picture; // below the target
    std::string svg;
};

void ReadVariants(const fs::path& table, const fs::path& folder, std::vector<Drawing>& drawings)
{
    std::vector<std::string> heading;
    std::istringstream lines(ReadSourceFile(table));
    for (std::string line; std::getline(lines, line);)
    {
        const std::vector<std::string> words = SplitWords(line);
        if (words.empty())
            continue;
        if (words[0] == "from")
        {
            heading.assign(words.begin() + 1, words.end());
            continue;
        }
        if (words.size() != heading.size())
            throw std::runtime_error(fmt::format("{} does not fit its heading", words[0]));
        Variables variables;
        for (size_t column = 1; column < words.size(); ++column)
            variables[heading[column]] = Replace(words[column], "\"", "");
        drawings.push_back(
            {table, folder / (words[0] + ".png"), FillTemplate(table.parent_path() / heading[0], variables)});
    }
}

void BakeChanged(const fs::path& source, const fs::path& target)
{
    std::vector<Drawing> drawings;
    auto newestPart = fs::file_time_type::min();
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source))
    {
        const fs::path& file = entry.path();
        fs::path relative = file.lexically_relative(source);
        if (file.extension() == ".variants")
            Blaming(file, [&] { ReadVariants(file, relative.parent_path(), drawings); });
        else if (file.extension() == ".svg" && IsPart(relative))
            newestPart = std::max(newestPart, entry.last_write_time());
        else if (file.extension() == ".svg")
            drawings.push_back({file, relative.replace_extension(".png"), ReadSourceFile(file)});
    }

    ParallelFor(drawings.size(), [&](size_t index) {
        const Drawing& drawing = drawings[index];
        const fs::path picture = target / drawing.picture;
        const auto changed = std::max(fs::last_write_time(drawing.source), newestPart);
        if (!fs::exists(picture) || fs::last_write_time(picture) <= changed)
            Blaming(drawing.source, [&] { WritePng(picture, RasterizeSvg(drawing.svg, {}, drawing.source)); });
    });
}

} // namespace

int main(int argc, char** argv)
{
    try
    {
        if (argc != 3)
            throw std::runtime_error("usage: bake-svg-tool SOURCE TARGET");
        BakeChanged(fs::absolute(argv[1]), argv[2]);
        return 0;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
