/*
 * Starts the game and plays it up to a point chosen by name. StartGame registers the scenes, then
 * looks the name up in a table of functions that build on one another: the title follows the
 * splash, and a new or a continued game follows the title. The prepared shops go on from a new
 * game through a save and a return to the title, so their callers get a continued game.
 */
#include "drive/GameStart.h"

#include "drive/SavedShops.h"
#include "engine/storage/Json.h"
#include "framework/flow/CGameManager.h"
#include "framework/flow/LoadingScreen.h"
#include "framework/state/CPlayerData.h"
#include "scenes/Scenes.h"
#include "shopfloor/objects/ShelfManager.h"

namespace foil
{

namespace
{

constexpr float kLongestLoad = 60;

void StartSplash(Driver& driver)
{
    Scene::Load(0);
    driver.Step();
}

void StartTitle(Driver& driver)
{
    StartSplash(driver);
    // Being in the title scene is not enough to go on: the loading screen has to go as well before
    // a caller presses a button there.
    driver.WaitUntil([] { return Scene::CurrentName() == CGameManager::kTitleScene; }, kLongestLoad, "the title");
    WaitForLoadingScreen(driver);
}

void StartNew(Driver& driver)
{
    StartTitle(driver);
    driver.Press("New Game");
    if (Driver::IsShown("Start a new shop?"))
        driver.Press("Start");
    WaitForLoadingScreen(driver);
}

void StartContinue(Driver& driver)
{
    StartTitle(driver);
    driver.Press("Continue");
    WaitForLoadingScreen(driver);
}

// Prepares a new game, lets it run for a moment if asked to, saves it as going to the background does, and continues it
// from the title.
template <void (*SetUp)(), int kSettlingFrames = 0>
void StartPrepared(Driver& driver)
{
    StartNew(driver);
    SetUp();
    // Settling has to come before the switch to the background, since that is when the shop is
    // saved. The early shop asks for 0 frames.
    driver.Step(kSettlingFrames);
    driver.GetEngine().SetInBackground(true);
    driver.GetEngine().SetInBackground(false);
    CGameManager::Instance()->LoadMainLevelAsync(CGameManager::kTitleScene, CGameManager::kNewGame);
    WaitForLoadingScreen(driver);
    driver.Press("Continue");
    WaitForLoadingScreen(driver);
}

constexpr std::pair<std::string_view, void (*)(Driver&)> kStarts[] = {
    {"splash", StartSplash},
    {"title", StartTitle},
    {"new", StartNew},
    {"continue", StartContinue},
    {"early", StartPrepared<SetUpEarlyShop>},
    {"late", StartPrepared<SetUpLateShop, 60>}, // what was placed starts, and stored boxes come to rest
};

} // namespace

std::vector<std::string> StartPoints()
{
    std::vector<std::string> names;
    for (const auto& [name, start] : kStarts)
        names.emplace_back(name);
    return names;
}

void StartGame(Driver& driver, std::string_view startPoint)
{
    RegisterScenes();
    for (const auto& [name, start] : kStarts)
        if (name == startPoint)
            return start(driver);
    throw std::invalid_argument(fmt::format("there is no start named {}", startPoint));
}

std::string SaveAsJson()
{
    // This is a copy, so the shelf lists written into it leave the running game's data alone. With
    // no ShelfManager they stay as the data has them.
    CGameData data = CPlayerData::Data();
    if (const Ref<ShelfManager> shop = ShelfManager::Existing())
        shop->WriteSaveLists(data);
    return Json::Write(data);
}

void WaitForLoadingScreen(Driver& driver)
{
    driver.WaitUntil([] { return !LoadingScreen::IsShown(); }, kLongestLoad, "the loading screen to go");
    driver.Step(2); // the news of it reaches the listeners
}

} // namespace foil
