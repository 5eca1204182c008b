#include "cards/binder/BinderBook.h"
#include "cards/shelves/CardShelf.h"
#include "customers/workers/Worker.h"
#include "customers/workers/WorkerManager.h"
#include "drive/SavedShops.h"
#include "economy/expansion/UnlockRoomManager.h"
#include "economy/market/PriceChangeManager.h"
#include "economy/report/ReportBooking.h"
#include "economy/restock/RestockManager.h"
#include "engine/core/Random.h"
#include "framework/state/CPlayerData.h"
#include "framework/tables/DataTables.h"
#include "scenes/shop/place/FloorPlan.h"
#include "shopfloor/boxes/InteractablePackagingBox_Item.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/shelves/Shelf.h"
#include "shopfloor/shelves/WarehouseShelf.h"

#include <set>
#include <span>

// A shop a month into the game, laid out as a player would: shelves along the walls and in double rows with aisles
// between them, counters near the glass doors, play tables in a corner of their own and in the starting shop, card
// showcases along the far wall, and racks round the storerooms.
namespace foil
{

namespace
{

using namespace plan;

constexpr float kWallFace = kWallThickness / 2;
constexpr float kGap = 0.06f; // between neighbours in a run
constexpr int kDays = 30;
constexpr int kFullCompartment = 1000; // more than any compartment holds
// The middle lines of the two double rows of the wing.
constexpr float kFirstRow = -0.9f;
constexpr float kSecondRow = 2.1f;

// A straight line of pieces, packed from `from` to `to` along x or z, each with its back on `backLine` and facing
// `yaw`. The two halves of a double row share their back line.
struct Run
{
    bool isAlongZ;
    float backLine;
    float from;
    float to;
    float yaw; // -90 faces the street, 90 the back wall, 0 towards -z and 180 towards +z
};

// Which way the back of a piece lies across its run, as a sign: a piece's back is its +z.
float BackSide(float yaw)
{
    return (yaw == -90 || yaw == 180) ? -1.0f : 1.0f;
}

Vec3 SizeOf(const InteractableObject& piece)
{
    return piece.m_MoveStateValidArea ? piece.m_MoveStateValidArea->WorldScale() : Vec3(1);
}

// Spawns pieces of the kinds in turn along the run while they fit.
void FillRun(const Run& run, std::span<const EObjectType> kinds)
{
    ShelfManager& registry = *ShelfManager::Instance();
    float at = run.from;
    for (size_t i = 0;; ++i)
    {
        InteractableObject& piece = registry.SpawnInteractableObject(kinds[i % kinds.size()]);
        const Vec3 size = SizeOf(piece);
        if (at + size.x > run.to)
        {
            piece.OnDestroyed();
            break;
        }
        const float middle = at + size.x / 2;
        const float across = run.backLine - BackSide(run.yaw) * size.z / 2;
        const Vec3 position = run.isAlongZ ? Vec3(across, 0, middle) : Vec3(middle, 0, across);
        piece.GetObject().SetPose(position, Euler(0, run.yaw, 0));
        piece.Init();
        at += size.x + kGap;
    }
}

// Goods a late shop sells: every kind that the catalogue delivers.
std::vector<EItemType> GoodsOnSale()
{
    std::set<EItemType> kinds;
    for (const RestockData& row : DataTables::Get().m_StockItemData_SO.m_RestockDataList)
        if (row.itemType != EItemType::None)
            kinds.insert(row.itemType);
    return {kinds.begin(), kinds.end()};
}

void Stock(ShelfCompartment& compartment, EItemType kind)
{
    compartment.SpawnItem(kind, kFullCompartment, true);
    const int count = compartment.GetItemCount();
    if (count == 0)
        return compartment.SetCompartmentItemType(EItemType::None);
    CPlayerData::UpdateAverageItemCost(kind, count, CPlayerData::GetItemCost(kind));
    CPlayerData::SetItemPrice(kind, CPlayerData::GetItemMarketPrice(kind));
}

// Every compartment full, of the kinds in turn; a kind that does not fit one is passed over.
void StockShelves(const std::vector<EItemType>& goods)
{
    size_t next = 0;
    for (const Ref<Shelf>& shelf : ShelfManager::Instance()->m_ShelfList)
        for (const Ref<ShelfCompartment>& compartment : shelf->m_ItemCompartmentList)
            if (compartment->GetItemCount() == 0)
                for (size_t tries = 0; tries < goods.size() && compartment->GetItemCount() == 0; ++tries)
                    Stock(*compartment, goods[next++ % goods.size()]);
}

// Every bay of every rack full of shut boxes, each bay of one offer of the catalogue.
void FillRacks()
{
    const std::vector<RestockData>& offers = DataTables::Get().m_StockItemData_SO.m_RestockDataList;
    size_t next = 0;
    for (const Ref<WarehouseShelf>& rack : ShelfManager::Instance()->m_WarehouseShelfList)
        for (int bay = 0; rack->GetWarehouseCompartment(bay); ++bay)
        {
            const RestockData& offer = offers[next++ % offers.size()];
            const Ref<ShelfCompartment> target = rack->GetWarehouseCompartment(bay);
            target->CheckBoxType(offer.isBigBox);
            while (target->HasEnoughSlot())
            {
                InteractablePackagingBox_Item& box =
                    RestockManager::SpawnPackageBoxItem(offer.itemType, kFullCompartment, offer.isBigBox);
                const int before = target->GetItemCount();
                CPlayerData::UpdateAverageItemCost(offer.itemType, box.m_ItemCompartment->GetItemCount(),
                                                   CPlayerData::GetItemCost(offer.itemType));
                box.DispenseItem(false, target);
                if (target->GetItemCount() == before)
                {
                    box.OnDestroyed();
                    break;
                }
            }
        }
}

void PlaceShelves()
{
    using enum EObjectType;
    constexpr EObjectType kWallShelves[] = {HugeShelfA, Shelf, FancyShelfB, Shelf, RusticShelfA, CabinetA};
    constexpr EObjectType kRowShelves[] = {Shelf, ShelfSmall, FancyShelfA, ShelfSmall, ShelfSmallB, ShelfSmall, Shelf};
    constexpr EObjectType kStartingWall[] = {Shelf, ShelfSmallB, FancyShelfA};
    const float back = kBuilding.min.x + kWallFace;
    const float sideWall = kWarehouse.max.y + kWallFace;
    // The double rows break for an aisle across the middle; the second stops there, before the play corner.
    const std::pair<float, float> rowParts[] = {{12.6f, 18.2f}, {19.6f, 24.6f}};

    FillRun({true, kStartingShop.min.x + kWallFace, 1.5f, kStartingShelf.position.z - 0.55f, -90}, kStartingWall);
    FillRun({true, kStartingShop.min.x + kWallFace, kStartingShelf.position.z + 0.55f, 8.3f, -90}, kStartingWall);
    FillRun({true, back, sideWall + 0.6f, 25.4f, -90}, kWallShelves);
    FillRun({false, sideWall, back + 0.65f, kStartingShop.min.x - 0.1f, 180}, kRowShelves);
    for (const auto& [from, to] : rowParts)
        for (const float yaw : {90.0f, -90.0f})
            FillRun({true, kFirstRow, from, to, yaw}, kRowShelves);
    for (const float yaw : {90.0f, -90.0f})
        FillRun({true, kSecondRow, rowParts[0].first, rowParts[0].second, yaw}, kRowShelves);
}

// By the glass doors of the wing, each with its queue towards the street.
void PlaceCounters()
{
    constexpr float kCounterLine = 5;
    for (const float z : {12.3f, 15.3f, 18.3f})
    {
        InteractableObject& counter = ShelfManager::Instance()->SpawnInteractableObject(EObjectType::CashCounter);
        counter.GetObject().SetPose({kCounterLine, 0, z}, Euler(0, -90, 0));
        counter.Init();
    }
}

// Six in the corner of the wing beyond the second row, two in the starting shop; the seats face along z.
void PlacePlayTables()
{
    const Vec3 places[] = {{1.3f, 0, 21.1f}, {3.6f, 0, 21.1f}, {5.9f, 0, 21.1f}, {1.3f, 0, 24.2f},
                           {3.6f, 0, 24.2f}, {5.9f, 0, 24.2f}, {4.1f, 0, 8.7f},  {6.4f, 0, 8.7f}};
    for (const Vec3 place : places)
    {
        InteractableObject& table = ShelfManager::Instance()->SpawnInteractableObject(EObjectType::PlayTable);
        table.GetObject().SetPose(place, kNoRotation);
        table.Init();
    }
}

void PlaceRacks()
{
    using enum EObjectType;
    constexpr EObjectType kRacks[] = {WarehouseShelfC, WarehouseShelfB, WarehouseShelfA, WarehouseShelf};
    const float back = kBuilding.min.x + kWallFace;
    constexpr float kIsland = -1.9f;
    // The storeroom behind the shop, then the long one beside it.
    FillRun({true, back, kWarehouse.min.y + 0.1f, kWarehouse.max.y - 0.1f, -90}, kRacks);
    FillRun({false, kWarehouse.max.y - kWallFace, back + 1.4f, kWarehouse.max.x - 0.3f, 0}, kRacks);
    FillRun({true, back, kBuilding.min.y + 0.1f, kWarehouse.min.y - 0.2f, -90}, kRacks);
    FillRun({false, kBuilding.min.y + kWallFace, back + 1.4f, kFront - 0.1f, 180}, kRacks);
    FillRun({true, kFront - kWallFace, kBuilding.min.y + 1.4f, kStartingShop.min.y - 0.1f, 90}, kRacks);
    FillRun({false, kIsland, back + 2.4f, 5.5f, 0}, kRacks);
    FillRun({false, kIsland, back + 2.4f, 5.5f, 180}, kRacks);
}

// Showcases along the far wall of the wing, every slot holding a card of the binder.
void PlaceCardShelves()
{
    using enum EObjectType;
    constexpr EObjectType kShowcases[] = {DisplayCardShelfB, DisplayCardShelfA, DisplayCardShelfB};
    FillRun({false, kBuilding.max.y - kWallFace, kBuilding.min.x + 0.7f, kFront - 0.9f, 0}, kShowcases);
}

void ShelveCards()
{
    std::vector<CardData> binder;
    for (int expansion = 0; expansion < ToInt(ECardExpansionType::MAX); ++expansion)
    {
        const BinderBook book = BinderBook::Of(static_cast<ECardExpansionType>(expansion));
        for (int index = 0; index < book.Size(); ++index)
            binder.push_back(book.CardAt(index));
    }
    if (binder.empty())
        return;
    size_t next = 0;
    for (const Ref<CardShelf>& shelf : ShelfManager::Instance()->m_CardShelfList)
    {
        std::vector<std::optional<CardData>> cards;
        for (size_t slot = 0; slot < shelf->GetCardCompartmentList().size(); ++slot)
        {
            // Spread over the binder, so that the shelves show every expansion and border.
            constexpr size_t kStride = 37;
            const CardData card = binder[(next++ * kStride) % binder.size()];
            CPlayerData::ReduceCard(card, 1);
            CPlayerData::SetCardPrice(card, CPlayerData::GetCardMarketPrice(card));
            cards.emplace_back(card);
        }
        shelf->LoadCardCompartment(cards);
    }
}

void OwnWholeBinder()
{
    constexpr int kCopies = 3;
    for (int expansion = 0; expansion < ToInt(ECardExpansionType::MAX); ++expansion)
    {
        const BinderBook book = BinderBook::Of(static_cast<ECardExpansionType>(expansion));
        for (int index = 0; index < book.Size(); ++index)
            CPlayerData::SetCard(book.CardAt(index), kCopies);
    }
}

void UnlockEverything()
{
    CGameData& game = CPlayerData::Data();
    game.m_UnlockRoomCount = kShopRooms;
    game.m_UnlockWarehouseRoomCount = kWarehouseRooms;
    game.m_IsWarehouseRoomUnlocked = true;
    UnlockRoomManager::Instance()->Init();
    for (int row = 0; row < Count(DataTables::Get().m_StockItemData_SO.m_RestockDataList); ++row)
        CPlayerData::SetUnlockItemLicense(row);
    for (int profile = 0; profile < WorkerManager::GetWorkerDataCount(); ++profile)
        CPlayerData::SetIsWorkerHired(profile, true);
}

// A month on, every task is done, and the level-ups have gone on counting.
void FinishTheTasks()
{
    FinishEveryTask();
    CGameData& game = CPlayerData::Data();
    for (TutorialData& total : game.m_TutorialDataList)
        if (total.tutorialTaskCondition == ETutorialTaskCondition::ShopLevel)
            total.value = static_cast<float>(game.m_ShopLevel);
}

// One worker at each counter, and the rest on the shelves, as a player sets them to work once all are hired.
void GiveWorkersTasks()
{
    const int counters = Count(ShelfManager::Instance()->m_CashierCounterList);
    const RefList<Worker>& workers = WorkerManager::Instance()->GetWorkerList();
    for (int i = 0; i < Count(workers); ++i)
    {
        const EWorkerTask task = i < counters ? EWorkerTask::ManCounter : EWorkerTask::RestockShelf;
        workers[i]->SetTask(task);
        workers[i]->SetLastTask(task);
    }
}

// Thirty days of trade: a day report for each, and the market's moves in every price history.
void AddHistory()
{
    CGameData& game = CPlayerData::Data();
    for (int day = 1; day <= kDays; ++day)
    {
        GameReportDataCollect& today = game.m_GameReportDataCollect;
        const int customers = 40 + 4 * day + Random::Int(0, 20);
        today.customerVisited = customers;
        today.checkoutCount = customers * 3 / 4;
        today.customerBoughtItem = customers * 2 / 3;
        today.customerBoughtCard = customers / 5;
        today.customerPlayed = day > 10 ? customers / 6 : 0;
        today.itemAmountSold = customers * 3;
        today.cardAmountSold = customers / 4;
        today.storeExpGained = 300 * day;
        today.totalItemEarning = static_cast<float>(customers) * Random::Float(9, 14);
        today.totalCardEarning = static_cast<float>(customers) * Random::Float(2, 6);
        today.supplyCost = -today.totalItemEarning * 0.55f;
        today.rentCost = -60.0f * static_cast<float>(1 + day / 5);
        today.employeeCost = day > 5 ? -120 : 0;
        today.cardPackOpened = Random::Int(5, 40);
        GameReportDataCollect& whole = game.m_GameReportDataCollectPermanent;
        whole.customerVisited += today.customerVisited;
        whole.itemAmountSold += today.itemAmountSold;
        whole.totalItemEarning += today.totalItemEarning;
        whole.totalCardEarning += today.totalCardEarning;
        report::ArchiveToday();

        PriceChangeManager::Instance()->EvaluatePriceChange();
        PriceChangeManager::Instance()->EvaluatePriceCrash();
        CPlayerData::UpdateItemPricePercentChange();
        CPlayerData::UpdatePastCardPricePercentChange();
    }
    game.m_CurrentDay = kDays;
}

} // namespace

void SetUpLateShop()
{
    constexpr int kLateLevel = 48;
    SetUpEarlyShop();
    CGameData& game = CPlayerData::Data();
    game.m_ShopLevel = kLateLevel;
    game.m_CoinAmount = 250000;
    game.m_FamePoint = 12000;
    game.m_TotalFameAdd = 12000;
    game.m_IsShopOpen = true; // the month goes on in the middle of a trading day
    game.m_IsShopOnceOpen = true;
    UnlockEverything();
    FinishTheTasks();
    AddHistory();

    PlaceShelves();
    PlaceCounters();
    PlaceRacks();
    PlaceCardShelves();
    PlacePlayTables();
    OwnWholeBinder();
    StockShelves(GoodsOnSale());
    FillRacks();
    ShelveCards();
    GiveWorkersTasks();
}

} // namespace foil
