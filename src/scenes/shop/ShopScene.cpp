/*
 * Assembles the shop scene in one pass, mostly by creating a named object for each system and
 * handing it to that system's build function. Later steps take what earlier ones return: the sign
 * from the place goes to the shop naming, the player's parts go to the guided day, and the task
 * list goes to both. A second function gives the loading screen a list of sound loads to run
 * beforehand.
 */
#include "scenes/shop/ShopScene.h"

#include "framework/sound/SoundManager.h"
#include "framework/state/CPlayerData.h"
#include "framework/tables/InventoryBase.h"
#include "mobile/calling/AdCallingGamePlayMenu.h"
#include "scenes/apps/Apps.h"
#include "scenes/cards/Binder.h"
#include "scenes/cards/Card3d.h"
#include "scenes/cards/CardPickers.h"
#include "scenes/cards/PackOpening.h"
#include "scenes/cards/PlayCards.h"
#include "scenes/cards/WorkbenchScreen.h"
#include "scenes/menus/SaveSlots.h"
#include "scenes/menus/Settings.h"
#include "scenes/run/MobileServices.h"
#include "scenes/shop/customers/Customers.h"
#include "scenes/shop/furniture/Furniture.h"
#include "scenes/shop/menus/PauseMenu.h"
#include "scenes/shop/naming/ShopNaming.h"
#include "scenes/shop/place/FloorPlan.h"
#include "scenes/shop/place/Place.h"
#include "scenes/shop/player/GuidedDay.h"
#include "scenes/shop/player/Player.h"
#include "scenes/shop/player/TaskList.h"
#include "scenes/shop/prices/PriceDialog.h"
#include "scenes/shop/staff/Workers.h"
#include "scenes/shop/stock/StockManagers.h"
#include "shopfloor/player/InteractionPlayerController.h"

namespace foil
{

// Listeners hear an event in the order they were built, so the player's data comes first.
void BuildShopScene()
{
    Object::Create("PlayerData").Add<CPlayerData>();
    std::vector<ObjectData> spawnable = FurnitureTemplates();
    // Not furniture: the single cards out of the collection, which the binder and the hand spawn.
    spawnable.push_back({"Card", EObjectType::Card3d, {"Card3d", BuildInteractableCard3d}});
    // The list is moved into the table, so every row, the card's included, has to be pushed before
    // this line, and spawnable is not to be read after it.
    Object::Create("Inventory").Add<InventoryBase>().m_ObjectDataList = std::move(spawnable);
    BuildStockManagers();
    furniture::BuildCounterScreens(Object::Create("CounterScreens"));
    PlaceStartingFurniture();
    furniture::BuildCleanserStatus(Object::Create("CleanserStatus"));
    ui::Label& sign = BuildPlace();
    BuildWorkers(Object::Create("Workers"));
    const PlayerParts player = BuildPlayer(plan::kPlayerSpawn.position);
    BuildCustomers(Object::Create("Customers"));
    // Existing() is dereferenced here and again for the binder, so the interaction controller has
    // to stand before these steps.
    BuildPackOpening(*InteractionPlayerController::Existing());
    BuildPlayCardPool(Object::Create("CardPlay"));
    BuildCollectionBinder(*InteractionPlayerController::Existing());
    TutorialManager& tasks = BuildTaskList(Object::Create("Tutorial"));
    BuildShopNaming(Object::Create("ShopNaming"), sign, tasks);
    BuildPriceDialog(Object::Create("Prices"));
    BuildGuidedDay(Object::Create("GuidedDay"), *player.player, player.touchControls, tasks);
    BuildEndOfDayReport(Object::Create("Business"));
    // Both selection screens are built on this one object, so switching it off or destroying it
    // takes the two together.
    Object& pickers = Object::Create("CardPickers");
    BuildCardExpansionSelectScreen(pickers);
    BuildCardRaritySelectScreen(pickers);
    BuildWorkbenchScreen(Object::Create("WorkbenchScreen"));
    BuildPauseMenu(Object::Create("Pause"));
    // Opened from the pause menu, they hide its MREC while they are up, and any banner.
    for (Object* window :
         {&BuildSaveSlotScreen(Object::Create("SaveSlots")), &BuildSettingScreen(Object::Create("Settings"))})
    {
        window->Add<BannerActivation>();
        window->Add<MRECActivation>();
    }
    BuildShopCallingPoints(Object::Create("Adverts"));
    BuildNativeAdKiosk(Object::Create("Street"), plan::kNativeAdKiosk.position, plan::kNativeAdKiosk.yaw,
                       {Texture::Load("brand/Logo"), Texture::Load("place/Poster")});
}

std::vector<std::function<void()>> ShopPreloads()
{
    // Nothing loads here: each entry looks up one clip when it is called, so the caller chooses
    // when to pay for it and can take the entries one at a time.
    return {
        [] { SoundManager::FindClip("BGM_ShopDay"); },
        [] { SoundManager::FindClip("BGM_ShopNight"); },
    };
}

} // namespace foil
