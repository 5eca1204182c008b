/*
 * Records what the game asks of the program in one Wishes record, reached through PerRun. The
 * setters carry nothing out: they leave values for the surrounding program to read. Links are the
 * exception to plain reading, since TakeLinksToOpen empties their queue.
 */
#include "engine/platform/Application.h"

#include "engine/core/PerRun.h"

#include <algorithm>
#include <utility>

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
    std::string lastLink;
    std::vector<std::string> linksToOpen;
    Cursor cursor;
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
    // Each side is raised to at least 1, so 0 by 720 becomes 1 by 720.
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

bool OpenLink(std::string_view url)
{
    constexpr std::string_view kScheme = "https://";
    // The bare scheme is refused too. Without the cast, bytes above 0x7F would be negative where
    // char is signed, and would count as control characters.
    const bool isSafe =
        url.size() > kScheme.size() && url.starts_with(kScheme) &&
        std::ranges::none_of(url, [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7F; });
    if (!isSafe)
        return false;
    Wishes& wishes = PerRun<Wishes>();
    wishes.lastLink = url;
    wishes.linksToOpen.emplace_back(url);
    return true;
}

const std::string& LastOpenedLink()
{
    return PerRun<Wishes>().lastLink;
}

std::vector<std::string> TakeLinksToOpen()
{
    // Leaves an empty list behind, so an accepted link is handed out once; lastLink stays.
    return std::exchange(PerRun<Wishes>().linksToOpen, {});
}

void SetCursor(Cursor cursor)
{
    PerRun<Wishes>().cursor = std::move(cursor);
}

const Cursor& CurrentCursor()
{
    return PerRun<Wishes>().cursor;
}

} // namespace foil::Application
