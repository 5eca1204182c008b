#pragma once

#include "drive/GameStart.h"
#include "support/EngineTest.h"

namespace foil
{

// The real game, played through the driver.
class PlayTest : public EngineTest
{
protected:
    // One of the driver's starts, such as "early".
    void Start(std::string_view startPoint);
    // Quits as closing the window does, starts the game anew, with that seed, and presses Continue.
    void QuitAndContinue(std::uint64_t seed = 1);

    Driver& Play() { return *m_Driver; }
    // The shop has been open today, and the clock runs on to closing time, quickly.
    void RunToClosingTime();
    // Asks for the next day with Enter, and ends it even while customers still wait at a counter.
    void CloseTheDay();

    // The adverts and the rate prompt stay away, as for a player who has switched adverts off and rated the game,
    // unless a test is about them.
    bool m_WithAdverts = false;

private:
    std::optional<Driver> m_Driver;
};

} // namespace foil
