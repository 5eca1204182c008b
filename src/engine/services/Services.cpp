/*
 * Holds the common ground of the services: lookups in services.json, the journal, delayed answers,
 * per-frame ticks and the halt counts. State lives in two per-run structs, Config and Runtime.
 * Later and EveryFrame only queue work; RunFrame carries it out, so the engine has to call it
 * every frame. Halt and Resume move the counts that IsHalted reads and from which RunFrame derives
 * focus changes. No lock is taken here, so calls belong on one thread.
 */
#include "engine/services/Services.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/storage/DataFiles.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <sstream>

namespace foil::services
{

namespace
{

using nlohmann::json;

constexpr std::string_view kConfigFile = "services.json";
constexpr std::string_view kJournalFile = "services.jsonl";

struct Config
{
    void Read()
    {
        // Set before the read, so a missing or broken file is not tried again at every lookup.
        isRead = true;
        // Emptied first, so a reload after the file has gone returns to the defaults.
        root = json::object();
        const std::optional<std::string> text = DataFiles::Read(kConfigFile);
        if (!text)
            return;
        // The last argument turns exceptions off: bad JSON gives a discarded value, which is not
        // an object and is refused below, as is a top-level array.
        json parsed = json::parse(*text, nullptr, false);
        if (!parsed.is_object())
            return Log::Warning("{} cannot be read, so every service keeps its defaults", kConfigFile);
        root = std::move(parsed);
    }

    // Follows one key per dot: "adverts.rewarded.load" goes through "adverts" and "rewarded" to
    // "load". A missing key, or a step into something that is not an object, gives null. The
    // pointer leads into root and lasts only until the next Read.
    const json* Find(std::string_view path) const
    {
        const json* at = &root;
        std::string_view rest = path;
        while (!rest.empty())
        {
            const size_t dot = rest.find('.');
            const std::string key(rest.substr(0, dot));
            if (!at->is_object() || !at->contains(key))
                return nullptr;
            at = &(*at)[key];
            rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
        }
        return at;
    }

    json root = json::object();
    bool isRead = false;
};

// Read on first use, once a run.
const Config& TheConfig()
{
    Config& config = PerRun<Config>();
    if (!config.isRead)
        config.Read();
    return config;
}

// An answer runs only when both hold: a later frame than askedInFrame, and real time at or past
// dueAt.
struct Pending
{
    std::int64_t askedInFrame;
    double dueAt;
    std::function<void()> answer;
};

struct Runtime
{
    std::deque<std::string> journal;
    bool isJournalRead = false;
    std::vector<Pending> pending;
    std::vector<std::function<bool()>> tickers;
    // Counts all halting overlays, while leaves counts only those that also take the player out of
    // the game.
    int halts = 0;
    int leaves = 0;
    // The state RunFrame last reported, kept so that only changes are sent.
    bool wasAway = false;
};

Runtime& State()
{
    return PerRun<Runtime>();
}

void ReadJournal(Runtime& state)
{
    // Lines of earlier runs are loaded once, before the first new line, because each write
    // replaces the whole file.
    state.isJournalRead = true;
    const std::optional<std::string> text = DataFiles::Read(kJournalFile);
    if (!text)
        return;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            state.journal.push_back(line);
    while (state.journal.size() > kJournalLines)
        state.journal.pop_front();
}

} // namespace

std::optional<std::string> Text(std::string_view path)
{
    const json* value = TheConfig().Find(path);
    return value && value->is_string() ? std::optional(value->get<std::string>()) : std::nullopt;
}

std::optional<double> Number(std::string_view path)
{
    const json* value = TheConfig().Find(path);
    // A value of another type counts as absent: a quoted "30" gives nothing here, and NumberOr
    // returns its fallback.
    return value && value->is_number() ? std::optional(value->get<double>()) : std::nullopt;
}

std::optional<bool> Flag(std::string_view path)
{
    const json* value = TheConfig().Find(path);
    return value && value->is_boolean() ? std::optional(value->get<bool>()) : std::nullopt;
}

std::string TextOr(std::string_view path, std::string_view fallback)
{
    return Text(path).value_or(std::string(fallback));
}

double NumberOr(std::string_view path, double fallback)
{
    return Number(path).value_or(fallback);
}

bool FlagOr(std::string_view path, bool fallback)
{
    return Flag(path).value_or(fallback);
}

std::vector<std::pair<std::string, Value>> Entries(std::string_view path)
{
    std::vector<std::pair<std::string, Value>> entries;
    const json* object = TheConfig().Find(path);
    if (!object || !object->is_object())
        return entries;
    for (const auto& [key, item] : object->items())
    {
        // Each kind fills all the forms: 2.5 becomes text "2.5", number 2.5 and true. A string
        // keeps number 0, even "5", and is true only as "true". Null, arrays and nested objects
        // become their JSON text.
        Value value;
        if (item.is_boolean())
            value = {Value::Kind::Boolean, item.get<bool>() ? "true" : "false", item.get<bool>() ? 1.0 : 0.0,
                     item.get<bool>()};
        else if (item.is_number())
            value = {Value::Kind::Number, item.dump(), item.get<double>(), item.get<double>() != 0};
        else if (item.is_string())
            value = {Value::Kind::Text, item.get<std::string>(), 0, item.get<std::string>() == "true"};
        else
            value = {Value::Kind::Text, item.dump(), 0, false};
        entries.emplace_back(key, std::move(value));
    }
    return entries;
}

void Reload()
{
    PerRun<Config>().Read();
}

void Journal(std::string_view service, std::string_view event, const Fields& fields)
{
    Runtime& state = State();
    if (!state.isJournalRead)
        ReadJournal(state);
    json line = json::object();
    line["frame"] = Time::FrameCount();
    line["service"] = service;
    line["event"] = event;
    // Written after the three standard entries, so a field named "frame", "service" or "event"
    // would replace one of them.
    for (const auto& [key, value] : fields)
        line[key] = value;
    // Without indentation the entry stays on one line, as ReadJournal needs. Invalid UTF-8 is
    // replaced instead of making dump throw.
    state.journal.push_back(line.dump(-1, ' ', false, json::error_handler_t::replace));
    while (state.journal.size() > kJournalLines)
        state.journal.pop_front();

    // The whole journal is written each time. If that fails, the lines stay in memory and go out
    // with the next successful write.
    std::string text;
    for (const std::string& each : state.journal)
        text += each + '\n';
    try
    {
        DataFiles::Write(kJournalFile, text);
    }
    catch (const StorageError& failure)
    {
        Log::Warning("The services' journal is not written: {}", failure.what());
    }
}

void Later(std::function<void()> answer, float realSeconds)
{
    // Uses real time, so answers still come due while the game is halted.
    State().pending.push_back({Time::FrameCount(), Time::Real() + realSeconds, std::move(answer)});
}

void EveryFrame(std::function<bool()> tick)
{
    State().tickers.push_back(std::move(tick));
}

void Halt(bool leavesGame)
{
    ++State().halts;
    if (leavesGame)
        ++State().leaves;
}

void Resume(bool leavesGame)
{
    Runtime& state = State();
    // Stops at zero, so a surplus Resume cannot cancel out a later Halt.
    state.halts = std::max(state.halts - 1, 0);
    if (leavesGame)
        state.leaves = std::max(state.leaves - 1, 0);
}

bool IsHalted()
{
    return State().halts > 0;
}

std::optional<bool> RunFrame()
{
    Runtime& state = State();
    // What is due now may ask for more; that waits for a later frame.
    std::vector<Pending> due;
    std::erase_if(state.pending, [&](Pending& each) {
        // Asked in frame 10 with no delay, an answer comes in frame 11 at the earliest.
        const bool isDue = each.askedInFrame < Time::FrameCount() && each.dueAt <= Time::Real();
        if (isDue)
            due.push_back(std::move(each));
        return isDue;
    });
    // Runs after the due answers have left the pending list, since an answer may call Later and
    // add to it. Each is caught separately, so a failing one does not hold back the rest.
    for (Pending& each : due)
        try
        {
            each.answer();
        }
        catch (const std::exception& error)
        {
            Log::Error("A service's answer failed: {}", error.what());
        }

    // The list is taken out first because a tick may call EveryFrame; what it adds lands in the
    // emptied list and runs from the next frame.
    std::vector<std::function<bool()>> tickers = std::move(state.tickers);
    state.tickers.clear();
    for (std::function<bool()>& tick : tickers)
        try
        {
            // Kept only on true. A tick that throws is dropped too, as the push is never reached.
            if (tick())
                State().tickers.push_back(std::move(tick));
        }
        catch (const std::exception& error)
        {
            Log::Error("A service's overlay failed: {}", error.what());
        }

    // Read after the answers and ticks, so an advert that closes while another opens in the same
    // frame causes no focus change.
    const bool isAway = State().leaves > 0;
    if (std::exchange(State().wasAway, isAway) == isAway)
        return std::nullopt;
    // True means the player has just left the game, false that they are back.
    return isAway;
}

} // namespace foil::services
