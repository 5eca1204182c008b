#include "scenes/Scenes.h"

#include "framework/flow/CGameManager.h"
#include "framework/tables/DataTables.h"
#include "scenes/cards/CardFace.h"
#include "scenes/shop/ShopScene.h"
#include "scenes/splash/SplashScene.h"
#include "scenes/title/TitleScene.h"

namespace foil
{

void RegisterScenes()
{
    DataTables::Get(); // a broken table stops the game here, before a save can be touched
    BoundCardArtOnCard();

    Scene::Register({"Splash", BuildSplashScene});
    Scene::Register({CGameManager::kTitleScene, BuildTitleScene});
    Scene::Register({CGameManager::kShopScene, BuildShopScene, ShopPreloads()});
}

} // namespace foil
