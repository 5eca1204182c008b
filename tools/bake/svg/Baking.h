#pragma once

#include "engine/core/Bitmap.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The chores that all bakers share. Each throws std::runtime_error when it cannot be done.
namespace foil
{

// Runs job(0) to job(count - 1) on all cores, then rethrows the first exception that any of them raised.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& job);

std::string ReadSourceFile(const std::filesystem::path& file);

// Runs the step, and puts `where` before the message of whatever it throws.
void Blaming(const std::string& where, const std::function<void()>& step);

// The words of a line up to a "//". Quotes hold a word together and stay in it; each of `marks` is a word by itself.
std::vector<std::string> SplitWords(std::string_view line, std::string_view marks = {});

using Variables = std::map<std::string, std::string, std::less<>>;

// The file with each {name} replaced by that variable, and each {@file} by that template from the same folder.
std::string FillTemplate(const std::filesystem::path& file, const Variables& variables);

// Both create the folder, and never leave half a file behind for the next build to trust.
void WriteBakedFile(const std::filesystem::path& file, std::string_view bytes);
void WritePng(const std::filesystem::path& file, const Bitmap& bitmap);

} // namespace foil
