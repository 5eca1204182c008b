// Bakes every SOURCE/**/NAME.svg into TARGET/**/NAME.png. A file or folder whose name starts with '_' holds parts for
// the drawings beside it to link to, and is not baked itself.

#include "bake/svg/Baking.h"
#include "bake/svg/SvgRaster.h"

#include <fmt/format.h>

#include <algorithm>

namespace
{

namespace fs = std::filesystem;
using namespace foil;

bool IsPart(const fs::path& relative)
{
    return std::ranges::any_of(relative, [](const fs::path& step) { return step.string().starts_with('_'); });
}

void Bake(const fs::path& drawing, const fs::path& picture)
{
    try
    {
        WritePng(picture, RasterizeSvg(ReadSourceFile(drawing), {}, drawing));
    }
    catch (const std::exception& error)
    {
        throw std::runtime_error(fmt::format("{}: {}", drawing.string(), error.what()));
    }
}

void BakeChanged(const fs::path& source, const fs::path& target)
{
    std::vector<fs::path> drawings;
    auto newestPart = fs::file_time_type::min();
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source))
    {
        if (entry.path().extension() != ".svg")
            continue;
        const fs::path relative = entry.path().lexically_relative(source);
        if (IsPart(relative))
            newestPart = std::max(newestPart, entry.last_write_time());
        else
            drawings.push_back(relative);
    }

    ParallelFor(drawings.size(), [&](size_t index) {
        const fs::path drawing = source / drawings[index];
        const fs::path picture = (target / drawings[index]).replace_extension(".png");
        if (!fs::exists(picture) || fs::last_write_time(picture) <= std::max(fs::last_write_time(drawing), newestPart))
            Bake(drawing, picture);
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
