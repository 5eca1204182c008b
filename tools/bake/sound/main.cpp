/*
 * Bakes each recipe of the given files into a WAV file named after it. Files are read one after
 * the other, while every recipe is rendered and written by its own asynchronous job. The main
 * thread then collects the jobs, and the first failure it meets becomes the error message and exit
 * code 1.
 */
#include "Synth.h"
#include "engine/core/WaveHeader.h"

#include <fstream>
#include <future>
#include <iostream>

namespace
{

using namespace foil;

void Bake(const sound::Recipe& recipe, const std::filesystem::path& folder)
{
    const std::vector<std::int16_t> samples = sound::Synthesise(recipe);
    const auto bytes = static_cast<std::uint32_t>(samples.size() * sizeof samples[0]);
    const WaveHeader header = WaveHeader::For(recipe.isStereo ? 2 : 1, sound::kSampleRate, bytes);

    std::ofstream file(folder / (recipe.name + ".wav"), std::ios::binary);
    // Set after opening, this throws at once if the open failed. The flush below makes late write
    // errors throw too, which the destructor would swallow.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(samples.data()), bytes).flush();
}

} // namespace

// Arguments: the folder to write to, then the recipe files.
int main(int argc, char** argv)
{
    try
    {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        std::vector<std::future<void>> jobs;
        for (int i = 2; i < argc; ++i)
            for (const sound::Recipe& recipe : sound::ReadRecipes(argv[i]))
                jobs.push_back(std::async(std::launch::async, Bake, recipe, folder));
        // get() rethrows what a job threw.
        for (auto& job : jobs)
            job.get();
        return 0;
    }
    catch (const std::exception& failure)
    {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
