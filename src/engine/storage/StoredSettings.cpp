/*
 * Holds the settings as one JSON object in memory, filled from the file when Store is constructed.
 * Getters look only at that object, while a change that alters it rewrites the whole file.
 */
#include "engine/storage/StoredSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/PerRun.h"
#include "engine/storage/DataFiles.h"

#include <nlohmann/json.hpp>

namespace foil
{

namespace
{

using nlohmann::json;

constexpr std::string_view kFileName = "settings.json";
constexpr int kIndent = 2;

struct Store
{
    Store()
    {
        const auto text = DataFiles::Read(kFileName);
        if (!text)
            return;
        // The last argument turns exceptions off: unreadable text gives a discarded value, which
        // is not an object and so takes the warning path.
        json stored = json::parse(*text, nullptr, false);
        if (!stored.is_object())
        {
            Log::Warning("{} is damaged; using the defaults", kFileName);
            return;
        }
        // Nested arrays and objects are dropped here, and so vanish from the file at the next
        // write.
        for (auto& [key, value] : stored.items())
            if (value.is_primitive())
                values[key] = value;
    }

    json values = json::object();
};

json Find(std::string_view key)
{
    // A missing key gives null, so a stored null counts as missing too.
    return PerRun<Store>().values.value(std::string(key), json());
}

void WriteFile()
{
    try
    {
        // Invalid UTF-8 is replaced because dump would otherwise throw an exception that is not
        // caught here.
        DataFiles::Write(kFileName, PerRun<Store>().values.dump(kIndent, ' ', false, json::error_handler_t::replace));
    }
    catch (const StorageError& failure)
    {
        Log::Warning("{}", failure.what());
    }
}

void Set(std::string_view key, json value)
{
    // Numbers compare by value, so setting 1.0f over a stored 1 writes nothing.
    if (Find(key) == value)
        return;
    PerRun<Store>().values[std::string(key)] = std::move(value);
    WriteFile();
}

} // namespace

bool StoredSettings::Has(std::string_view key)
{
    return !Find(key).is_null();
}

int StoredSettings::GetInt(std::string_view key, int fallback)
{
    const json value = Find(key);
    return value.is_number() ? TruncateToInt(value.get<double>()) : fallback;
}

float StoredSettings::GetFloat(std::string_view key, float fallback)
{
    const json value = Find(key);
    // A number too large for a float, such as 1e300, gives the fallback.
    return value.is_number() && std::isfinite(value.get<float>()) ? value.get<float>() : fallback;
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback)
{
    const json value = Find(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void StoredSettings::SetInt(std::string_view key, int value)
{
    Set(key, value);
}

void StoredSettings::SetFloat(std::string_view key, float value)
{
    Set(key, value);
}

void StoredSettings::SetString(std::string_view key, std::string_view value)
{
    Set(key, value);
}

void StoredSettings::Remove(std::string_view key)
{
    if (PerRun<Store>().values.erase(std::string(key)) > 0)
        WriteFile();
}

} // namespace foil
