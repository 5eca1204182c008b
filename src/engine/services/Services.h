#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the game's mobile services stand on: the optional services.json of the data folder, which switches on the
// local stand-ins and scripts what they answer; the journal services.jsonl, one line of JSON for every request and
// outcome; and delivery of their answers on the main thread, in a later frame, also while time stands still.
//
// Every service is a small interface with a local stand-in behind it, which draws its own placeholders and sends
// nothing off the machine. A real service would be another implementation of the same interface, installed with Use().
namespace foil::services
{

// Values of services.json by a dotted path, such as "adverts.rewarded.load". A file that cannot be read gives one
// log line and the defaults.
std::optional<std::string> Text(std::string_view path);
std::optional<double> Number(std::string_view path);
std::optional<bool> Flag(std::string_view path);
std::string TextOr(std::string_view path, std::string_view fallback);
double NumberOr(std::string_view path, double fallback);
bool FlagOr(std::string_view path, bool fallback);

// A value from the file's objects, in the file's order: text, number or true/false, and its text form.
struct Value
{
    enum class Kind
    {
        Text,
        Number,
        Boolean,
    };
    Kind kind = Kind::Text;
    std::string text;
    double number = 0;
    bool boolean = false;
};
std::vector<std::pair<std::string, Value>> Entries(std::string_view path);

// Reads the file again, as a new run would.
void Reload();

// Appends one line to the journal: {"frame":N,"service":…,"event":…, and the fields}. The journal keeps its newest
// lines only. Secrets are never given to it.
using Fields = std::vector<std::pair<std::string, std::string>>;
void Journal(std::string_view service, std::string_view event, const Fields& fields = {});
inline constexpr int kJournalLines = 2000;

// Calls `answer` on the main thread after `realSeconds`, but never in the frame that asked.
void Later(std::function<void()> answer, float realSeconds = 0);

// Runs `tick` once every frame, halted or not, until it returns false: for what an overlay shows and hears.
void EveryFrame(std::function<bool()> tick);

// While a full-screen advert or alert is up, the game is halted: the engine runs no game steps and game time stands
// still; the overlay alone takes input. An advert also takes the player out of the game, as it would on a phone, so
// the game hears that it went to the background and came back. Overlays count up and down.
void Halt(bool leavesGame);
void Resume(bool leavesGame);
bool IsHalted();

// For the engine, once a frame: delivers what is due and runs the overlays. Returns a focus change to send.
std::optional<bool> RunFrame();

} // namespace foil::services
