/*
 * Plays the game over pipes: once the options are checked, Drive builds the engine, brings it to
 * the chosen start and answers input line by line, and a standard exception ends the run with exit
 * code 1.
 */
#include "drive/GameStart.h"
#include "drive/Protocol.h"
#include "engine/platform/Application.h"
#include "engine/platform/Program.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace
{

void Drive(const foil::EngineOptions& options, const std::string& startPoint)
{
    foil::Engine engine(options);
    foil::Driver driver(engine);
    foil::StartGame(driver, startPoint);
    // Quit is tested before the read, so a command that quits doesn't leave the loop waiting for
    // another line; std::endl flushes each answer to a waiting caller.
    for (std::string line; !foil::Application::IsQuitRequested() && std::getline(std::cin, line);)
        std::cout << foil::Answer(driver, line) << std::endl;
    engine.Quit();
}

} // namespace

int main(int argc, char** argv)
{
    foil::EngineOptions options;
    std::string dataFolder;
    std::string startPoint = "splash";
    std::string size = "1280x720";

    CLI::App app("Plays Foilhouse without a window, one command a line on standard input. See docs/driver.md.");
    app.add_option("--data-dir", dataFolder, "Where saves and settings live")->required();
    app.add_option("--start", startPoint, "Where play begins")->check(CLI::IsMember(foil::StartPoints()));
    app.add_option("--seed", options.seed, "The random seed");
    app.add_option("--size", size, "The screen's size in pixels")->check([](const std::string& text) {
        return foil::ParseScreenSize(text) ? "" : "expected a size such as 1280x720";
    });
    app.add_flag("--touch", options.isMouseAFinger, "Make the mouse a finger");
    CLI11_PARSE(app, argc, argv);

    try
    {
        options.dataFolder = dataFolder;
        // Parsing checks a --size that was given but not the default, which must therefore parse
        // too.
        options.screenSize = *foil::ParseScreenSize(size);
        Drive(options, startPoint);
        return 0;
    }
    catch (const std::exception& failure)
    {
        std::cerr << "foilhouse-drive: " << failure.what() << '\n';
        return 1;
    }
}
