#include "engine/platform/Application.h"

#include "engine/core/PerRun.h"

namespace foil::Application
{

namespace
{

struct Wishes
{
    Int2 screenSize{1280, 720};
    int frameCap = 0;
    bool isVerticalSyncOn = true;
    bool isQuitRequested = false;
};

} // namespace

std::string_view Version()
{
    return FOILHOUSE_VERSION;
}

Int2 ScreenSize()
{
    return PerRun<Wishes>().screenSize;
}

void SetScreenSize(Int2 size)
{
    PerRun<Wishes>().screenSize = glm::max(size, Int2(1));
}

void Quit()
{
    PerRun<Wishes>().isQuitRequested = true;
}

bool IsQuitRequested()
{
    return PerRun<Wishes>().isQuitRequested;
}

int FrameCap()
{
    return PerRun<Wishes>().frameCap;
}

void SetFrameCap(int framesPerSecond)
{
    PerRun<Wishes>().frameCap = framesPerSecond;
}

bool IsVerticalSyncOn()
{
    return PerRun<Wishes>().isVerticalSyncOn;
}

void SetVerticalSync(bool isOn)
{
    PerRun<Wishes>().isVerticalSyncOn = isOn;
}

} // namespace foil::Application
