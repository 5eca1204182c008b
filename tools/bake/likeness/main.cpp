// Bakes small copies of the pictures that card faces are made of into one sheet, ART/cards/likeness.png, with a list of
// where each lies, ART/cards/likeness.txt: a line "NAME X Y WIDTH HEIGHT" a picture, in pixels from the sheet's top
// left. A card coming into view is shown from these at once, before its whole face has been painted.

#include "bake/svg/Baking.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace
{

namespace fs = std::filesystem;
using namespace foil;

constexpr int kSheetWidth = 1024;
constexpr int kGutter = 1; // of repeated edge pixels, so that smoothing never reads a neighbour
// A whole card (500 × 700) and a creature's art (a square, 420 units wide on a front) at about the size they have on a
// card 50 pixels tall.
constexpr Int2 kCardSize{36, 50};
constexpr int kArtSide = 32;

// The folders below ART whose pictures faces show, and how large their copies are.
struct Folder
{
    const char* name;
    Int2 largest;
};
constexpr Folder kFolders[] = {
    {"cards/fronts", kCardSize},     {"cards/fullart", kCardSize},  {"cards/borders", kCardSize},
    {"cards/backs", kCardSize},      {"cards/special", kCardSize},  {"cards/foil", kCardSize},
    {"cards/marks", Int2(kArtSide)}, {"creatures", Int2(kArtSide)}, {"ghosts", Int2(kArtSide)},
};

struct Copy
{
    std::string name;
    Bitmap picture;
    Int2 corner{0};
};

// The average of the source's pixels under each of the copy's, weighted by their alpha so that clear pixels lend no
// colour.
Bitmap Shrink(const Bitmap& source, Int2 size)
{
    Bitmap copy(size.x, size.y);
    const Vec2 step = Vec2(source.Size()) / Vec2(size);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
        {
            const Int2 from = glm::floor(Vec2(x, y) * step);
            const Int2 to = glm::max(from + 1, Int2(glm::ceil(Vec2(x + 1, y + 1) * step)));
            Vec4 sum(0);
            for (int sy = from.y; sy < std::min(to.y, source.height); ++sy)
                for (int sx = from.x; sx < std::min(to.x, source.width); ++sx)
                {
                    const Pixel& pixel = source.At(sx, sy);
                    const float alpha = pixel.a / 255.0f;
                    sum += Vec4(Vec3(pixel.r, pixel.g, pixel.b) * alpha, alpha);
                }
            const float count = static_cast<float>((to.x - from.x) * (to.y - from.y));
            const Vec3 colour = sum.a > 0 ? Vec3(sum) / sum.a : Vec3(0);
            copy.At(x, y) = {static_cast<std::uint8_t>(std::lround(colour.r)),
                             static_cast<std::uint8_t>(std::lround(colour.g)),
                             static_cast<std::uint8_t>(std::lround(colour.b)),
                             static_cast<std::uint8_t>(std::lround(255 * sum.a / count))};
        }
    return copy;
}

// As large as fits in `largest`, in the picture's own shape.
Int2 SizeWithin(Int2 picture, Int2 largest)
{
    const float scale = std::min(static_cast<float>(largest.x) / picture.x, static_cast<float>(largest.y) / picture.y);
    return glm::max(Int2(1), Int2(glm::round(Vec2(picture) * scale)));
}

std::vector<Copy> ReadCopies(const fs::path& art)
{
    std::vector<Copy> copies;
    for (const Folder& folder : kFolders)
    {
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(art / folder.name))
            if (entry.path().extension() == ".png")
                files.push_back(entry.path());
        std::ranges::sort(files);
        for (const fs::path& file : files)
        {
            const std::optional<Bitmap> picture = DecodePng(ReadSourceFile(file));
            if (!picture)
                throw std::runtime_error(file.string() + " is no picture");
            copies.push_back({fmt::format("{}/{}", folder.name, file.stem().string()),
                              Shrink(*picture, SizeWithin(picture->Size(), folder.largest))});
        }
    }
    return copies;
}

// Rows of like heights, left to right; returns the sheet's height.
int Pack(std::vector<Copy>& copies)
{
    std::ranges::stable_sort(copies, std::greater(), [](const Copy& copy) { return copy.picture.height; });
    Int2 at{0, 0};
    int rowHeight = 0;
    for (Copy& copy : copies)
    {
        const Int2 room = copy.picture.Size() + 2 * kGutter;
        if (at.x + room.x > kSheetWidth)
            at = {0, at.y + rowHeight};
        rowHeight = at.x == 0 ? room.y : std::max(rowHeight, room.y);
        copy.corner = at + kGutter;
        at.x += room.x;
    }
    return at.y + rowHeight;
}

void Bake(const fs::path& art)
{
    std::vector<Copy> copies = ReadCopies(art);
    const int height = Pack(copies);
    Bitmap sheet(kSheetWidth, height);
    std::string list;
    for (const Copy& copy : copies)
    {
        const Bitmap& picture = copy.picture;
        for (int y = -kGutter; y < picture.height + kGutter; ++y)
            for (int x = -kGutter; x < picture.width + kGutter; ++x)
                sheet.At(copy.corner.x + x, copy.corner.y + y) =
                    picture.At(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
        list += fmt::format("{} {} {} {} {}\n", copy.name, copy.corner.x, copy.corner.y, picture.width, picture.height);
    }
    WritePng(art / "cards" / "likeness.png", sheet);
    WriteBakedFile(art / "cards" / "likeness.txt", list);
}

} // namespace

int main(int argc, char** argv)
{
    try
    {
        if (argc != 2)
            throw std::runtime_error("usage: bake-likeness-tool ART");
        Bake(argv[1]);
        return 0;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
