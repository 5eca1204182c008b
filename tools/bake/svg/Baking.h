#pragma once

#include "engine/core/Bitmap.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// The chores that all bakers share. Each throws std::runtime_error when it cannot be done.
namespace foil
{

// Runs job(0) to job(count - 1) on all cores, then rethrows the first exception that any of them raised.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& job);

std::string ReadSourceFile(const std::filesystem::path& file);

// Both create the folder, and never leave half a file behind for the next build to trust.
void WriteBakedFile(const std::filesystem::path& file, std::string_view bytes);
void WritePng(const std::filesystem::path& file, const Bitmap& bitmap);

} // namespace foil
