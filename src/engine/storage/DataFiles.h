#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace foil
{

// A file could not be written.
struct StorageError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// The player's files. A name is a path below the data folder, such as "settings.json"; a name that leads out of the
// folder does not exist and cannot be written.
namespace DataFiles
{

inline constexpr size_t kLargestFile = 64 << 20;

bool Exists(std::string_view name);

// Nothing when the file is missing, unreadable or larger than anything the game writes.
std::optional<std::string> Read(std::string_view name);

// Replaces the file in one step, making its folder if need be. Whether this returns, throws StorageError or is cut
// short by a power failure, the file holds either all of its old bytes or all of the new ones.
void Write(std::string_view name, std::string_view bytes);

// Removing a missing file does nothing.
void Remove(std::string_view name);

} // namespace DataFiles

} // namespace foil
