#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace foil
{

// A file that ships with the game is missing or broken.
struct AssetError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

namespace Folders
{

// Where saves and settings live.
const std::filesystem::path& Data();
void SetData(std::filesystem::path folder);

// The baked assets: assets/ beside the program, or ../share/foilhouse once installed.
const std::filesystem::path& Assets();

} // namespace Folders

// A name is a path below the asset folder, such as "tables/items.json". Names that lead out of it do not exist.
bool HasAsset(std::string_view name);
std::string ReadAsset(std::string_view name); // throws AssetError
// At most so many bytes from the start of an asset, such as a picture's header; throws AssetError.
std::string ReadAssetStart(std::string_view name, std::size_t bytes);

} // namespace foil
