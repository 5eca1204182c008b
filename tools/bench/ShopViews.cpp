#include "bench/ShopViews.h"

#include "drive/GameStart.h"
#include "engine/platform/Engine.h"

#include <cstdlib>
#include <filesystem>
#include <span>

namespace foil::bench
{

namespace
{

constexpr int kFramesDrawn = 30;
constexpr int kWarmUpFrames = 5;

struct View
{
    Vec3 standAt;
    Vec3 lookAt;
};

// Where a player sees most of the shop at once. The late shop adds its wing and its storerooms.
constexpr View kViews[] = {
    {{13.2f, 0, -0.2f}, {4, 1.2f, 6}}, // the street, at the shop front
    {{7.4f, 0, 2.2f}, {3, 1, 8}},      // inside the door
    {{2.8f, 0, 9.8f}, {8, 1.2f, 2}},   // the back of the shop, towards the window
    {{6.6f, 0, 11.4f}, {-2, 1, 24}},   // the corner of the wing, over every row
    {{-2.6f, 0, 25.4f}, {6, 1, 12}},   // the far corner of the wing, back towards the door
    {{3.2f, 0, 19}, {-3, 1.2f, 19}},   // across the rows from the counters
    {{6.4f, 0, -4.2f}, {-3, 1.2f, 8}}, // the storerooms, from their far end
};
constexpr int kStartingViews = 3;

} // namespace

std::vector<Figure> MeasureShopDrawn(std::string_view startPoint)
{
    const ScratchFolder folder;
    Engine engine({.dataFolder = folder.Path(), .screenSize = {1280, 720}});
    Driver driver(engine);
    StartGame(driver, startPoint);

    std::vector<Figure> worst;
    const int views = startPoint == "early" ? kStartingViews : static_cast<int>(std::size(kViews));
    for (const View& view : std::span(kViews).first(views))
    {
        driver.WalkTo(view.standAt, 0.5f);
        driver.Aim(view.lookAt);
        driver.Wait(0.5f);
        TimeDrawnFrames(engine, kWarmUpFrames); // the first sight of a view fills the caches
        std::vector<Figure> figures = TimeDrawnFrames(engine, kFramesDrawn);
        if (const char* folder = std::getenv("FOILHOUSE_BENCH_SHOTS"))
            driver.Shot(std::filesystem::path(folder) / fmt::format("{}-view-{}.png", startPoint, &view - kViews));
        if (std::getenv("FOILHOUSE_BENCH_VIEWS"))
            fmt::print(stderr, "view {}: {:.1f} ms, {} calls, {} triangles\n", &view - kViews, figures[0].value,
                       figures[2].value, figures[3].value);
        // Each figure is the worst of any view: the slowest is not always the one with most triangles.
        if (worst.empty())
            worst = figures;
        for (size_t i = 0; i < figures.size(); ++i)
            worst[i].value = std::max(worst[i].value, figures[i].value);
    }
    return worst;
}

} // namespace foil::bench
