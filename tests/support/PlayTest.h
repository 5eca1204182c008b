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
    // Quits as closing the window does, starts the game anew and presses Continue.
    void QuitAndContinue();

    Driver& Play() { return *m_Driver; }

private:
    std::optional<Driver> m_Driver;
};

} // namespace foil
