#include "support/PlayTest.h"

#include "mobile/adverts/AdConstants.h"

namespace foil
{

void PlayTest::Start(std::string_view startPoint)
{
    if (!m_WithAdverts)
    {
        AdConstants::disableAds();
        AdConstants::userHasRatedApp();
    }
    StartGame(m_Driver.emplace(*m_Engine), startPoint);
}

void PlayTest::QuitAndContinue()
{
    const Device device = Input::LastDevice();
    m_Engine->Quit();
    Restart();
    Start("continue");
    Play().PickUp(device);
}

} // namespace foil
