/*
 * Turns a command line into a run of the game and its outcome into an exit code. RunProgram reads
 * the options and hands them to Play, which checks the assets and the data folder, builds the
 * window and the engine, and runs frames. Failures travel as exceptions up to RunProgram, which
 * prints them.
 */
#include "engine/platform/Program.h"

#include "engine/audio/AudioOutput.h"
#include "engine/core/Folders.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <ctime>
#include <random>

namespace foil
{

namespace
{

constexpr int kFailure = 1;
constexpr int kBadUsage = 2;

std::filesystem::path DefaultDataFolder()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty or relative path is ignored in favour of the home folder.
    if (xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "foilhouse";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/foilhouse";
}

// Finding a gap now is kinder than in the middle of a day.
void RequireAllAssets()
{
    std::istringstream manifest(ReadAsset("manifest.txt"));
    // Each line of the manifest is one asset name, and the first that is missing ends the check.
    for (std::string name; std::getline(manifest, name);)
        if (!HasAsset(name))
            throw AssetError(fmt::format("missing asset {} in {}", name, Folders::Assets().string()));
}

void SetWallClockFromSystem()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The clock is given in UTC seconds with the local offset apart, such as 3600 for one hour
    // east.
    Time::SetWallClock(static_cast<double>(now), static_cast<int>(local.tm_gmtoff));
}

void Play(const std::string& title, const EngineOptions& options, bool isFullScreen, const std::function<void()>& start)
{
    // Both checks come before the window, so these failures show none. The engine is declared
    // after the window and is therefore destroyed first, while the window still exists. `start`
    // needs the engine to exist.
    RequireAllAssets();
    RequireWritableFolder(options.dataFolder);
    Window window(title, options.screenSize, isFullScreen);
    Engine engine(options);
    Log::SetEcho(true);
    SetWallClockFromSystem();
    AudioOutput::OpenDevice();
    start();
    window.Run(engine);
}

} // namespace

std::optional<Int2> ParseScreenSize(std::string_view text)
{
    constexpr int kSmallest = 160;
    constexpr int kLargest = 8192;
    const char* end = text.data() + text.size();
    Int2 size;
    const char* cross = std::from_chars(text.data(), end, size.x).ptr;
    // The second number must run to the end of the text, so "1280x720px" is refused.
    if (cross == end || *cross != 'x' || std::from_chars(cross + 1, end, size.y).ptr != end)
        return std::nullopt;
    // A size out of range is refused, not corrected: 100x720 would clamp to 160x720, which
    // differs, so there is no result.
    return size == glm::clamp(size, kSmallest, kLargest) ? std::optional(size) : std::nullopt;
}

int RunProgram(int argc, char** argv, const std::string& title, const std::function<void()>& start)
{
    std::string dataFolder = DefaultDataFolder();
    std::string size = "1280x720";
    bool isFullScreen = false;
    bool isMouseAFinger = false;

    const std::string name = std::filesystem::path(argv[0]).filename();
    CLI::App app(title, name);
    app.set_version_flag("--version", fmt::format("{} {}", title, Application::Version()));
    app.add_option("--data-dir", dataFolder, "Where saves and settings live")->type_name("DIR")->capture_default_str();
    app.add_option("--size", size, "The window's size in pixels")->type_name("WxH")->capture_default_str();
    app.add_flag("--fullscreen", isFullScreen, "Fill the screen");
    app.add_flag("--touch", isMouseAFinger, "Make the mouse a finger and show the touch controls");

    try
    {
        app.parse(argc, argv);
        const auto screenSize = ParseScreenSize(size);
        // This is a kind of ParseError, so a bad size ends like any other bad option, with
        // kBadUsage.
        if (!screenSize)
            throw CLI::ValidationError("--size", "expected a size such as 1280x720, not " + size);
        // The seed is drawn anew for each run, in place of the fixed default in EngineOptions.
        Play(title, {dataFolder, *screenSize, std::random_device()(), isMouseAFinger}, isFullScreen, start);
        return 0;
    }
    catch (const CLI::Success& helpOrVersion)
    {
        return app.exit(helpOrVersion);
    }
    catch (const CLI::ParseError& failure)
    {
        fmt::print(stderr, "{}: {} (see --help)\n", name, failure.what());
        return kBadUsage;
    }
    catch (const std::exception& failure)
    {
        fmt::print(stderr, "{}: {}\n", name, failure.what());
        return kFailure;
    }
}

} // namespace foil
