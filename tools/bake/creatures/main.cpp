// Draws every creature of DATA/creatures into ART/creatures and ART/cutouts, and into ART/ghosts where the card table
// asks for a ghost. PRINTS remembers what each picture was drawn from, so that only changed ones are drawn again.

#include "bake/creatures/Portrait.h"
#include "bake/svg/Baking.h"
#include "bake/svg/SvgRaster.h"

#include <fmt/format.h>

namespace
{

namespace fs = std::filesystem;
using namespace foil;

constexpr Int2 kPictureSize{384, 384};

struct Output
{
    fs::path art;
    fs::path prints;
    fs::file_time_type bakerBuilt; // a new baker may draw the same document differently

    // Draws a picture only if it is missing or its print differs. The SVG is made on every run,
    // since its hash is half of the print; what is saved is the rasterizing, finishing and
    // encoding. `finish` is not part of the print: a change to it counts through the baker's build
    // time.
    void Write(const std::string& name, const std::string& svg, void (*finish)(Bitmap&) = nullptr) const
    {
        const fs::path picture = art / (name + ".png");
        const std::string print =
            fmt::format("{} {}", std::hash<std::string>()(svg), bakerBuilt.time_since_epoch().count());
        if (fs::exists(picture) && fs::exists(prints / name) && ReadSourceFile(prints / name) == print)
            return;
        Bitmap bitmap = RasterizeSvg(svg, kPictureSize);
        if (finish)
            finish(bitmap);
        WritePng(picture, bitmap);
        // Written after the picture, so a run that stops in between leaves no matching print and
        // the picture is drawn again next time.
        WriteBakedFile(prints / name, print);
    }
};

// The result points into `backdrops`, which must outlive it.
const Recipe& FindBackdrop(const std::vector<Recipe>& backdrops, const std::string& name)
{
    const auto found = std::ranges::find(backdrops, name, &Recipe::name);
    if (found == backdrops.end())
        throw std::runtime_error(fmt::format("there is no backdrop '{}'", name));
    return *found;
}

void BakeAll(const fs::path& data, const Output& output)
{
    const fs::path folder = data / "creatures";
    const PartLibrary library(folder / "parts");
    const Palette colours = ReadColours(folder / "colours.txt");
    const std::vector<Recipe> backdrops = ReadBackdrops(folder / "backdrops.txt", colours);
    const std::string cardTable = ReadSourceFile(data / "tables/cards.json");
    // Every recipe is read before any drawing starts, so a mistake in one stops the run before a
    // picture is written.
    std::vector<Recipe> creatures;
    for (const fs::path& file : fs::directory_iterator(folder / "recipes"))
        std::ranges::move(ReadCreatures(file, colours), std::back_inserter(creatures));

    // The workers share the library, the backdrops and the card table, all read only. Each writes
    // files named after its own creature, so no two creatures may have the same name.
    ParallelFor(creatures.size(), [&](size_t index) {
        const Recipe& creature = creatures[index];
        try
        {
            const Portrait portrait(library, creature, FindBackdrop(backdrops, creature.backdrop));
            output.Write("creatures/" + creature.name, portrait.InScenery(), Portrait::FadeTopAndBottom);
            output.Write("cutouts/" + creature.name, portrait.CutOut());
            const std::string ghost = "ghosts/" + creature.name;
            // A plain text search of the table. The quotes make the whole name match, so
            // "ghosts/cat" is not found inside "ghosts/catfish".
            if (cardTable.find('"' + ghost + '"') != std::string::npos)
                output.Write(ghost, portrait.AsGhost(), Portrait::FadeFeet);
        }
        catch (const std::exception& error)
        {
            // Names the recipe's file and line, which the drawing code does not know.
            throw std::runtime_error(fmt::format("{}: {}: {}", creature.source, creature.name, error.what()));
        }
    });
}

} // namespace

int main(int argc, char** argv)
{
    try
    {
        if (argc != 4)
            throw std::runtime_error("usage: bake-creatures-tool DATA ART PRINTS");
        // The program's own file time stands for the baker's build, so rebuilding the tool redraws
        // everything.
        BakeAll(argv[1], {argv[2], argv[3], fs::last_write_time(argv[0])});
        return 0;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
