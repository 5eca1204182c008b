// foilhouse-gallery DIR [SHEET...] writes contact sheets of the baked art into DIR: all of them, or those named.

#include "bake/svg/Baking.h"
#include "engine/core/Folders.h"
#include "gallery/Sheet.h"

#include <fmt/format.h>

#include <set>

namespace
{

namespace fs = std::filesystem;
using namespace foil;

// Sheets that are more than a folder of pictures. Add yours here.
constexpr Sheet (*kComposedSheets[])() = {
    SampleCardSheet,
    PeopleSheet,
    PosesSheet,
};

std::vector<Sheet> AllSheets()
{
    std::vector<Sheet> sheets;
    for (const auto compose : kComposedSheets)
        sheets.push_back(compose());
    for (const fs::directory_entry& entry : fs::directory_iterator(Folders::Assets() / "art"))
    {
        if (!entry.is_directory())
            continue;
        Sheet sheet = FolderSheet(entry.path().filename().string());
        if (std::ranges::count(sheets, sheet.name, &Sheet::name) > 0)
            sheet.name += "-parts";
        sheets.push_back(std::move(sheet));
    }
    return sheets;
}

} // namespace

int main(int argc, char** argv)
{
    try
    {
        // An option such as --help is not a folder to fill with sheets.
        if (argc < 2 || argv[1][0] == '-')
            throw std::runtime_error("usage: foilhouse-gallery DIR [SHEET...]");
        const std::set<std::string> wanted(argv + 2, argv + argc);
        std::vector<Sheet> sheets = AllSheets();
        std::erase_if(sheets, [&](const Sheet& sheet) { return !wanted.empty() && !wanted.contains(sheet.name); });
        if (sheets.size() < wanted.size())
            throw std::runtime_error("not every name is a sheet");
        ParallelFor(sheets.size(), [&](size_t index) {
            WritePng(fs::path(argv[1]) / (sheets[index].name + ".png"), sheets[index].Draw());
        });
        return 0;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
