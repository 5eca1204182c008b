#include "bench/ShopViews.h"

#include "drive/GameStart.h"
#include "engine/platform/Engine.h"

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

// Where a player sees most of the shop at once.
constexpr View kViews[] = {
    {{13.2f, 0, -0.2f}, {4, 1.2f, 6}}, // the street, at the shop front
    {{7.4f, 0, 2.2f}, {3, 1, 8}},      // inside the door
    {{2.8f, 0, 9.8f}, {8, 1.2f, 2}},   // the back of the shop, towards the window
};

} // namespace

std::vector<Figure> MeasureShopDrawn(std::string_view startPoint)
{
    const ScratchFolder folder;
    Engine engine({.dataFolder = folder.Path(), .screenSize = {1280, 720}});
    Driver driver(engine);
    StartGame(driver, startPoint);

    std::vector<Figure> worst;
    for (const View& view : kViews)
    {
        driver.WalkTo(view.standAt, 0.5f);
        driver.Aim(view.lookAt);
        driver.Wait(0.5f);
        TimeDrawnFrames(engine, kWarmUpFrames); // the first sight of a view fills the caches
        std::vector<Figure> figures = TimeDrawnFrames(engine, kFramesDrawn);
        if (worst.empty() || figures.front().value > worst.front().value)
            worst = std::move(figures);
    }
    return worst;
}

} // namespace foil::bench
