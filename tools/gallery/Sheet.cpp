/*
 * Lays labelled SVG cells out in a grid as one large SVG and turns that into a bitmap in a single
 * step, with small helpers that cells are built from.
 */
#include "gallery/Sheet.h"

#include "bake/svg/SvgRaster.h"
#include "engine/core/Folders.h"

#include <fmt/format.h>

#include <set>

namespace foil
{

namespace
{

namespace fs = std::filesystem;

constexpr int kGap = 10;
constexpr int kLabelHeight = 18;
constexpr float kSheetAspect = 1.5f;
constexpr Int2 kPictureCell{192, 192};

} // namespace

Bitmap Sheet::Draw() const
{
    // Each cell brings one gap with it; the extra kGap on the size closes the far edges.
    const Int2 pitch = cellSize + Int2(kGap, kGap + kLabelHeight);
    // Brings the sheet near 3:2. For 18 cells of 300x420 the pitch is 310x448 and the root of
    // about 39 is 6.2, so there are 7 columns and 3 rows. An empty sheet still gets one column,
    // which avoids a division by zero.
    const int columns = std::max(1, CeilToInt(std::sqrt(kSheetAspect * Count(cells) * pitch.y / pitch.x)));
    const Int2 size = pitch * Int2(columns, (Count(cells) + columns - 1) / columns) + kGap;

    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" )"
                                  R"(font-family="Inter"><rect width="100%" height="100%" fill="#4A4E5E"/>)",
                                  size.x, size.y);
    for (int index = 0; index < Count(cells); ++index)
    {
        const Int2 corner = pitch * Int2(index % columns, index / columns) + kGap;
        svg += fmt::format(R"svg(<g transform="translate({} {})">{})svg"
                           R"(<text x="{}" y="{}" font-size="13" text-anchor="middle" fill="#fff">{}</text></g>)",
                           corner.x, corner.y, cells[index].svg, cellSize.x / 2, cellSize.y + kLabelHeight - 3,
                           EscapeXml(cells[index].label));
    }
    // The path puts the sheet in the art folder, where relative picture names such as
    // cards/marks/Basic.png start.
    return RasterizeSvg(svg + "</svg>", {}, Folders::Assets() / "art/sheet.svg");
}

std::string PictureElement(const std::string& picture, Vec2 corner, Vec2 size)
{
    return fmt::format(R"(<image href="{}.png" x="{}" y="{}" width="{}" height="{}"/>)", EscapeXml(picture), corner.x,
                       corner.y, size.x, size.y);
}

std::string EscapeXml(const std::string& text)
{
    // The signs > and ' stay as they are, so the result fits text and attributes in double quotes.
    std::string escaped;
    for (const char letter : text)
        escaped += letter == '&' ? "&amp;" : letter == '<' ? "&lt;" : letter == '"' ? "&quot;" : std::string(1, letter);
    return escaped;
}

Sheet FolderSheet(const std::string& folder)
{
    const fs::path root = Folders::Assets() / "art" / folder;
    // The set sorts the names, as directory order isn't fixed.
    std::set<std::string> names;
    for (const fs::path& file : fs::recursive_directory_iterator(root))
    {
        if (file.extension() == ".png")
            names.insert(file.lexically_relative(root).replace_extension().string());
    }

    Sheet sheet{folder, kPictureCell};
    for (const std::string& name : names)
        sheet.cells.push_back({name, PictureElement(folder + "/" + name, {}, kPictureCell)});
    return sheet;
}

} // namespace foil
