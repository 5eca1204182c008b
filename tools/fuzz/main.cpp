/*
 * Gives each chosen reader its own span of time, in which a file is spoilt, written, read and
 * compared with what was written, in that order.
 */
#include "engine/core/Log.h"
#include "engine/platform/Engine.h"
#include "engine/storage/DataFiles.h"
#include "fuzz/Mutator.h"
#include "fuzz/Targets.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <chrono>
#include <filesystem>

// Feeds the game's file readers spoilt files for a while. A crash, a hang or a sanitizer report ends the run; so does a
// reader that changes the file it read.
int main(int argc, char** argv)
{
    using namespace foil;
    CLI::App app("Feeds Foilhouse's file readers damaged files.");
    std::vector<std::string> names;
    for (const fuzz::Target& target : fuzz::Targets())
        names.push_back(target.name);
    std::vector<std::string> chosen = names;
    double seconds = 10;
    std::uint64_t seed = 1;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "foilhouse-fuzz";
    app.add_option("--target", chosen, "Which readers (all by default)")->check(CLI::IsMember(names));
    app.add_option("--seconds", seconds, "How long to feed each reader");
    app.add_option("--seed", seed, "The random seed");
    app.add_option("--data-dir", folder, "A scratch folder");
    CLI11_PARSE(app, argc, argv);

    // Everything in the folder is deleted, one given with --data-dir included, so the engine
    // starts with no files from an earlier run.
    std::filesystem::remove_all(folder);
    Engine engine(EngineOptions{.dataFolder = folder, .seed = seed});
    Log::SetEcho(false);
    // One generator serves the readers in turn, so the files a later reader gets depend on how
    // many the earlier ones got through in their time. For a repeatable series, choose a single
    // target.
    fuzz::Mutator mutator(seed);
    for (const fuzz::Target& target : fuzz::Targets())
    {
        if (std::ranges::find(chosen, target.name) == chosen.end())
            continue;
        const std::vector<std::string> seeds = target.seeds();
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        long runs = 0;
        // The clock is read only between files, so a slow read can overrun.
        while (std::chrono::steady_clock::now() < end)
        {
            // The first file goes in undamaged, so a reader that alters good files is caught at
            // once.
            const std::string bytes = runs == 0 ? seeds.front() : mutator.Mutate(seeds);
            DataFiles::Write(target.file, bytes);
            target.read();
            ++runs;
            if (DataFiles::Read(target.file) != bytes)
            {
                fmt::print(stderr, "{}: reading changed {}\n", target.name, target.file);
                return 1;
            }
            Log::TakeLines();
        }
        DataFiles::Remove(target.file);
        fmt::print("{}: {} files in {} s\n", target.name, runs, seconds);
    }
    return 0;
}
