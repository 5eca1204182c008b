#include "scenes/shop/ShopScene.h"

#include "framework/sound/SoundManager.h"
#include "framework/state/CPlayerData.h"
#include "framework/tables/InventoryBase.h"
#include "scenes/apps/Apps.h"
#include "scenes/cards/CardPickers.h"
#include "scenes/menus/SaveSlots.h"
#include "scenes/run/MobileServices.h"
#include "scenes/menus/Settings.h"
#include "scenes/shop/furniture/Furniture.h"
#include "scenes/shop/menus/PauseMenu.h"
#include "scenes/shop/naming/ShopNaming.h"
#include "scenes/shop/place/FloorPlan.h"
#include "scenes/shop/place/Place.h"
#include "scenes/shop/player/Player.h"
#include "scenes/shop/player/TaskList.h"
#include "scenes/shop/prices/PriceDialog.h"
#include "scenes/shop/stock/StockManagers.h"

namespace foil
{

// Listeners hear an event in the order they were built, so the player's data comes first.
void BuildShopScene()
{
    Object::Create("PlayerData").Add<CPlayerData>();
    Object::Create("Inventory").Add<InventoryBase>().m_ObjectDataList = FurnitureTemplates();
    BuildStockManagers();
    furniture::BuildCounterScreens(Object::Create("CounterScreens"));
    PlaceStartingFurniture();
    furniture::BuildCleanserStatus(Object::Create("CleanserStatus"));
    ui::Label& sign = BuildPlace();
    BuildPlayer(plan::kPlayerSpawn.position);
    BuildShopNaming(Object::Create("ShopNaming"), sign, BuildTaskList(Object::Create("Tutorial")));
    BuildPriceDialog(Object::Create("Prices"));
    BuildEndOfDayReport(Object::Create("Business"));
    Object& pickers = Object::Create("CardPickers");
    BuildCardExpansionSelectScreen(pickers);
    BuildCardRaritySelectScreen(pickers);
    BuildPauseMenu(Object::Create("Pause"));
    BuildSaveSlotScreen(Object::Create("SaveSlots"));
    BuildSettingScreen(Object::Create("Settings"));
    BuildShopCallingPoints(Object::Create("Adverts"));
    BuildNativeAdKiosk(Object::Create("Street"), plan::kNativeAdKiosk.position, plan::kNativeAdKiosk.yaw,
                       {Texture::Load("brand/Logo"), Texture::Load("place/Poster")});
}

std::vector<std::function<void()>> ShopPreloads()
{
    return {
        [] { SoundManager::FindClip("BGM_ShopDay"); },
        [] { SoundManager::FindClip("BGM_ShopNight"); },
    };
}

} // namespace foil
