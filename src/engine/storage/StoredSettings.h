#pragma once

#include <string>
#include <string_view>

// Small values that outlast the run, kept as one flat object in settings.json. A key that is missing or holds another
// kind of value reads as the fallback, and so does every key of a damaged file.
namespace foil::StoredSettings
{

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

// A change is on disk when the call returns, so there is nothing to flush. A failed write is logged.
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Remove(std::string_view key);

} // namespace foil::StoredSettings
