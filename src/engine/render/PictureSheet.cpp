/*
 * Reads a baked sheet's list into a map from picture name to texture coordinates, kept for the
 * run, which Find then looks up.
 */
#include "engine/render/PictureSheet.h"

#include "engine/core/Folders.h"
#include "engine/core/PerRun.h"

#include <sstream>

namespace foil
{

const PictureSheet& PictureSheet::Load(std::string_view name)
{
    using Sheets = std::map<std::string, PictureSheet, std::less<>>;
    Sheets& sheets = PerRun<Sheets>();
    if (const auto found = sheets.find(name); found != sheets.end())
        return found->second;
    // The entry is made before the files are looked for, so a sheet that is missing stays empty
    // and later calls return at the lookup above.
    PictureSheet& sheet = sheets[std::string(name)];
    const std::string list = fmt::format("art/{}.txt", name);
    if (!Texture::Exists(name) || !HasAsset(list))
        return sheet;
    sheet.m_Texture = Texture::Load(name);
    sheet.m_Texture->ReadAhead(); // it is wanted the moment anything shows its likeness
    const Vec2 size = sheet.m_Texture->Size();
    std::istringstream lines(ReadAsset(list));
    std::string picture;
    Vec2 corner;
    Vec2 extent;
    // Pixels become fractions of the sheet: corner (64, 0) and extent (64, 32) on 256 by 128 give
    // (0.25, 0) to (0.5, 0.25).
    while (lines >> picture >> corner.x >> corner.y >> extent.x >> extent.y)
        sheet.m_Places[picture] = {corner / size, (corner + extent) / size};
    return sheet;
}

std::optional<Rect> PictureSheet::Find(std::string_view picture) const
{
    const auto found = m_Places.find(picture);
    return found == m_Places.end() ? std::nullopt : std::optional(found->second);
}

} // namespace foil
