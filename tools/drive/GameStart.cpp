#include "drive/GameStart.h"

#include "engine/scene/Scene.h"
#include "scenes/Scenes.h"

namespace foil
{

std::vector<std::string> StartPoints()
{
    return {"splash"};
}

void StartGame(Driver& driver, std::string_view)
{
    RegisterScenes();
    Scene::Load(0);
    driver.Step();
}

} // namespace foil
