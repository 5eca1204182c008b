#include "engine/core/Folders.h"

#include "engine/core/PerRun.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace foil
{

namespace
{

struct DataFolder
{
    std::filesystem::path path;
};

std::filesystem::path FindAssets()
{
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto installed = programFolder.parent_path() / "share/foilhouse";
    const auto beside = programFolder / "assets";
    return !std::filesystem::exists(beside) && std::filesystem::exists(installed) ? installed : beside;
}

} // namespace

const std::filesystem::path& Folders::Data()
{
    return PerRun<DataFolder>().path;
}

void Folders::SetData(std::filesystem::path folder)
{
    PerRun<DataFolder>().path = std::move(folder);
}

const std::filesystem::path& Folders::Assets()
{
    static const std::filesystem::path assets = FindAssets();
    return assets;
}

bool HasAsset(std::string_view name)
{
    if (name.starts_with('/') || name.find("..") != std::string_view::npos)
        return false;
    std::error_code ignored;
    return std::filesystem::is_regular_file(Folders::Assets() / name, ignored);
}

std::string ReadAsset(std::string_view name)
{
    std::ifstream file;
    if (HasAsset(name))
        file.open(Folders::Assets() / name, std::ios::binary);
    if (!file.is_open())
        throw AssetError(fmt::format("missing asset {} in {}", name, Folders::Assets().string()));
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

} // namespace foil
