/*
 * Captures the scene, encodes it as a PNG and writes it to a file named by the clock.
 */
#include "engine/platform/Screenshots.h"

#include "engine/core/Folders.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

#include <fmt/chrono.h>

#include <fstream>

namespace foil
{

namespace
{

std::filesystem::path DocumentsFolder()
{
    if (const char* documents = std::getenv("XDG_DOCUMENTS_DIR"))
        return documents;
    const char* home = std::getenv("HOME");
    // Without a home folder, pictures go to the game's data folder.
    return home ? std::filesystem::path(home) / "Documents" : Folders::Data();
}

} // namespace

void Screenshots::Take(int scale)
{
    const std::filesystem::path folder = DocumentsFolder() / "Screenshots";
    std::filesystem::create_directories(folder);

    // The offset is added first, so that formatting as UTC prints local time: 12:00 UTC with an
    // offset of 3600 gives 13-00-00.
    const auto localTime = static_cast<std::time_t>(Time::WallClock()) + Time::LocalOffset();
    const std::filesystem::path path = folder / fmt::format("{:%Y-%m-%d %H-%M-%S}.png", fmt::gmtime(localTime));
    // The flush brings out a late write error before the stream is tested; a file that did not
    // open fails the same test.
    if (!(std::ofstream(path, std::ios::binary) << EncodePng(Renderer::Capture(scale)) << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace foil
