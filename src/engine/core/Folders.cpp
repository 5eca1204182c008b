/*
 * Locates the data and asset folders and reads assets whole or in part. The data folder belongs to
 * the run and is forgotten with it, while the asset folder is looked up once and kept for the
 * process. Both readers open files through OpenAsset, so the name test in HasAsset applies to each
 * of them.
 */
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
    // With neither folder present this gives the one beside the program, which the missing asset
    // error then names.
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
    // Joining an absolute name to a path would replace the folder altogether. The second test also
    // refuses a harmless "a..b".
    if (name.starts_with('/') || name.find("..") != std::string_view::npos)
        return false;
    std::error_code ignored;
    return std::filesystem::is_regular_file(Folders::Assets() / name, ignored);
}

namespace
{

std::ifstream OpenAsset(std::string_view name)
{
    std::ifstream file;
    if (HasAsset(name))
        file.open(Folders::Assets() / name, std::ios::binary);
    if (!file.is_open())
        throw AssetError(fmt::format("missing asset {} in {}", name, Folders::Assets().string()));
    return file;
}

} // namespace

std::string ReadAsset(std::string_view name)
{
    std::ifstream file = OpenAsset(name);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::string ReadAssetStart(std::string_view name, std::size_t bytes)
{
    std::ifstream file = OpenAsset(name);
    std::string start(bytes, '\0');
    file.read(start.data(), static_cast<std::streamsize>(bytes));
    // An asset shorter than asked for ends the read early: 10 bytes of a wanted 24 give a string
    // of 10.
    start.resize(static_cast<std::size_t>(file.gcount()));
    return start;
}

} // namespace foil
