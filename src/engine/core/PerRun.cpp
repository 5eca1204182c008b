#include "engine/core/PerRun.h"

#include <vector>

namespace foil
{

namespace
{

std::vector<std::function<void()>>& CleanUps()
{
    static std::vector<std::function<void()>> cleanUps;
    return cleanUps;
}

} // namespace

void detail::AtEndOfRun(std::function<void()> cleanUp)
{
    CleanUps().push_back(std::move(cleanUp));
}

void EndRun()
{
    // A destructor may bring another value back to life; that one is then the newest.
    while (!CleanUps().empty())
    {
        const auto cleanUp = std::move(CleanUps().back());
        CleanUps().pop_back();
        cleanUp();
    }
}

} // namespace foil
