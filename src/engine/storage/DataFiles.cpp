/*
 * Reads, replaces and removes files below the data folder. PathOf turns each name into a path,
 * empty for a refused one, which reads as a missing file and makes Write throw. Write fills a
 * second file, flushes it, renames it over the target and then flushes the folder; that order
 * keeps the old bytes whole until the new ones are on disk.
 */
#include "engine/storage/DataFiles.h"

#include "engine/core/Folders.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

namespace foil
{

namespace
{

namespace fs = std::filesystem;

// Empty for a name outside the data folder, or while there is no such folder.
fs::path PathOf(std::string_view name)
{
    // Two dots are refused anywhere, so "a..b" is too. A leading slash would make the path join
    // discard the data folder.
    const bool isOutside = name.starts_with('/') || name.find("..") != std::string_view::npos;
    return isOutside || Folders::Data().empty() ? fs::path() : Folders::Data() / name;
}

// Owns one descriptor. A failed open leaves a negative number, on which Write and Flush return
// false.
class Descriptor
{
public:
    Descriptor(const fs::path& path, int flags) : m_Number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        // Closing may change errno, which DataFiles::Write still needs for its message.
        const int cause = errno;
        if (m_Number >= 0)
            close(m_Number);
        errno = cause;
    }

    bool Write(std::string_view bytes) const
    {
        while (m_Number >= 0 && !bytes.empty())
        {
            const ssize_t written = write(m_Number, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR)
                return false;
            // A write may take only part: 4 of 10 bytes leaves 6 for the next round. An
            // interrupted call returns -1, removes nothing and is repeated.
            bytes.remove_prefix(std::max<ssize_t>(written, 0));
        }
        return m_Number >= 0;
    }

    bool Flush() const { return fsync(m_Number) == 0; }

private:
    int m_Number;
};

bool WriteToDisk(const fs::path& path, std::string_view bytes)
{
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    return file.Write(bytes) && file.Flush();
}

} // namespace

bool DataFiles::Exists(std::string_view name)
{
    std::error_code ignored;
    return fs::is_regular_file(PathOf(name), ignored);
}

std::optional<std::string> DataFiles::Read(std::string_view name)
{
    std::error_code error;
    const auto size = fs::file_size(PathOf(name), error);
    // Checked before the buffer is allocated; a file of exactly the limit is still read.
    if (error || size > kLargestFile)
        return std::nullopt;

    std::string bytes(size, '\0');
    // Fails if the file has shrunk since it was measured, so a partial text is never returned.
    if (!std::ifstream(PathOf(name), std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

void DataFiles::Write(std::string_view name, std::string_view bytes)
{
    const fs::path path = PathOf(name);
    if (path.empty())
        throw StorageError(fmt::format("cannot write {}: it is not in a data folder", name));

    std::error_code ignored;
    // A failure here shows up when the new file cannot be opened.
    fs::create_directories(path.parent_path(), ignored);
    // In the same folder, thus on the same file system, as an atomic rename requires.
    const fs::path beside = path.string() + ".new";
    if (!WriteToDisk(beside, bytes) || rename(beside.c_str(), path.c_str()) != 0)
    {
        // Taken before unlink, which may overwrite errno.
        const std::string cause = std::generic_category().message(errno);
        unlink(beside.c_str());
        throw StorageError(fmt::format("cannot write {}: {}", path.string(), cause));
    }
    // Makes the rename itself last. Some file systems refuse, and the file is whole either way.
    Descriptor(path.parent_path(), O_RDONLY | O_DIRECTORY).Flush();
}

void DataFiles::Remove(std::string_view name)
{
    std::error_code ignored;
    fs::remove(PathOf(name), ignored);
}

} // namespace foil
