#include "play/bots/PlayerBot.h"

#include "cards/opening/CardOpeningSequence.h"
#include "customers/checkout/InteractableCashierCounter.h"
#include "customers/checkout/InteractableCounterMoneyChange.h"
#include "customers/checkout/InteractableCustomerCash.h"
#include "customers/checkout/InteractableScanItem.h"
#include "customers/checkout/UI_CreditCardScreen.h"
#include "customers/visit/Customer.h"
#include "customers/workers/Worker.h"
#include "customers/workers/WorkerManager.h"
#include "economy/phone/PhoneManager.h"
#include "economy/report/EndOfDayReportScreen.h"
#include "economy/restock/RestockManager.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Inspect.h"
#include "framework/state/CPlayerData.h"
#include "framework/tables/InventoryBase.h"
#include "scenes/shop/place/FloorPlan.h"
#include "shopfloor/boxes/InteractablePackagingBox_Item.h"
#include "shopfloor/boxes/InteractablePackagingBox_Shelf.h"
#include "shopfloor/boxes/InteractableTrashBin.h"
#include "shopfloor/daylight/LightManager.h"
#include "shopfloor/items/Item.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/shelves/Shelf.h"
#include "shopfloor/shelves/ShelfCompartment.h"
#include "shopfloor/signs/InteractableOpenCloseSign.h"
#include "shopfloor/tags/InteractablePriceTag.h"
#include "support/ShownText.h"

#include <cctype>
#include <cmath>

namespace foil
{

namespace
{

constexpr EItemType kGoods = EItemType::BasicCardPack;
constexpr float kReserve = 250;   // kept back for the bills and the wages
constexpr int kMostBoxesADay = 6; // as many as one morning's shelving takes
constexpr int kFillAttempts = 4;
constexpr float kFirstItemTime = 0.6f; // seconds of holding for the first item to go
constexpr float kStall = 2;            // seconds without an item going onto the shelf
constexpr float kLongestServe = 90;    // seconds for one customer at the counter
constexpr float kRestockCheck = 120;   // seconds at the counter between looks at the shelves
constexpr int kRestockWhenBelow = 40;  // goods on the shelves
constexpr float kPatience = 0.25f;     // seconds between looks at a quiet counter
constexpr int kCashierLevel = 5;       // as shown: the first worker's
constexpr float kShelfPrice = 120;     // the small shelf's
constexpr int kSoldOutBelow = 30;      // goods left at closing that say the shelves were too few
constexpr int kFirstShelves = 2;
constexpr float kShelfFromWall = 0.55f;
constexpr float kStandBack = 2.2f; // from where a shelf is set down
constexpr float kSlotAimHeights[] = {0.03f, 0.08f, 0.0f};
constexpr float kAimHeights[] = {0.0f, 0.02f, 0.04f, 0.06f, -0.02f};
constexpr int kOverGiveEvery = 3; // cash checkouts: now and then one note too many goes back, as players do
constexpr float kOverGiven = 1;

CGameData& Game()
{
    return CPlayerData::Data();
}
InteractionPlayerController& Player()
{
    return *InteractionPlayerController::Instance();
}
InteractableCashierCounter& Counter()
{
    return *ShelfManager::Instance()->m_CashierCounterList.at(0);
}
int ShownLevel()
{
    return Game().m_ShopLevel + 1;
}

float Profit(const GameReportDataCollect& r)
{
    return r.totalItemEarning + r.totalCardEarning + r.totalPlayTableEarning + r.supplyCost + r.upgradeCost +
           r.employeeCost + r.rentCost + r.billCost;
}

// A sum of money as the screen shows it, "-$1,234.50" or "+$3.00", in dollars.
float ShownAmount(std::string_view name)
{
    const std::optional<std::string> shown = ShownBy(name);
    if (!shown)
        throw std::runtime_error(fmt::format("\"{}\" is not on the screen", name));
    std::string figure;
    for (const char character : *shown)
        if (std::isdigit(static_cast<unsigned char>(character)) || character == '.' || character == '-')
            figure += character;
    if (figure.empty() || figure == "-")
        throw std::runtime_error(fmt::format("\"{}\" shows no amount: \"{}\"", name, *shown));
    return std::stof(figure);
}

bool IsHoldingBox()
{
    return static_cast<bool>(Player().GetHeldBox());
}

bool IsPlacingFurniture()
{
    return std::ranges::any_of(Scene::FindAll<InteractableObject>(),
                               [](const Ref<InteractableObject>& piece) { return piece->GetIsMovingObject(); });
}

RefList<InteractablePackagingBox_Item> BoxesWithGoods()
{
    RefList<InteractablePackagingBox_Item> boxes;
    for (const Ref<InteractablePackagingBox_Item>& box : RestockManager::Instance()->m_ItemPackagingBoxList)
        if (box && box->GetObject().IsActive() && box->m_ItemCompartment->GetItemCount() > 0)
            boxes.push_back(box);
    return boxes;
}

RefList<ShelfCompartment> Compartments()
{
    RefList<ShelfCompartment> all;
    for (const Ref<Shelf>& shelf : ShelfManager::Instance()->m_ShelfList)
        for (const Ref<ShelfCompartment>& compartment : shelf->m_ItemCompartmentList)
            all.push_back(compartment);
    return all;
}

int OnShelves()
{
    int count = 0;
    for (const Ref<ShelfCompartment>& compartment : Compartments())
        if (compartment->GetItemType() != EItemType::None)
            count += compartment->GetItemCount();
    return count;
}

// The greedy change, largest pieces first: which of the drawer's slots to take from, one entry a piece.
std::vector<const InteractableCounterMoneyChange*> PiecesFor(float change)
{
    std::vector<const InteractableCounterMoneyChange*> slots;
    for (const Ref<InteractableCounterMoneyChange>& slot : Counter().m_InteractableCounterMoneyChangeList)
        slots.push_back(slot.Get());
    std::ranges::sort(slots, std::ranges::greater{}, &InteractableCounterMoneyChange::GetValue);
    std::vector<const InteractableCounterMoneyChange*> pieces;
    int cents = RoundToInt(change * 100);
    for (const InteractableCounterMoneyChange* slot : slots)
    {
        const int value = RoundToInt(slot->GetValue() * 100);
        for (; value > 0 && cents >= value; cents -= value)
            pieces.push_back(slot);
    }
    return pieces;
}

// Lets go of a held key however the action ends.
struct Release
{
    Driver& play;
    Key key;
    ~Release() { play.Send(KeyEvent{key, false}); }
};

Key DigitKey(char digit)
{
    return static_cast<Key>(static_cast<int>(Key::Digit0) + (digit - '0'));
}

} // namespace

PlayerBot::DayRecord PlayerBot::PlayDay()
{
    m_StumblesToday = 0;
    if (!m_HasSeenAReport) // what this morning has booked already counts into today's report
        m_CoinsAtLastReport = Game().m_CoinAmount - Profit(Game().m_GameReportDataCollect);
    m_HasSeenAReport = true;
    const int checkoutsBefore = Game().m_GameReportDataCollect.checkoutCount;
    Watch();
    Try("paying the bills", [this] { PayBills(); });
    Try("hiring a cashier", [this] { HireCashier(); });
    Try("unlocking a room", [this] { UnlockRoom(); });
    Try("buying a shelf", [this] { BuyShelf(); });
    Try("ordering stock", [this] { OrderStock(); });
    Try("shelving the deliveries", [this] { ShelveDeliveries(); });
    Try("setting prices", [this] { SetPrices(); });
    Try("opening a pack", [this] { OpenAPack(); });
    Watch();
    Try("opening the shop", [this] { OpenShop(); });
    Try("serving", [this] { ServeUntilClosing(); });

    DayRecord record;
    record.day = Game().m_CurrentDay + 1;
    record.coins = Game().m_CoinAmount;
    record.level = ShownLevel();
    record.stock = Stock();
    record.sold = SoldToday();
    record.shelves = Count(ShelfManager::Instance()->m_ShelfList);
    record.rooms = Game().m_UnlockRoomCount;
    record.workers = m_HasCashier ? 1 : 0;
    for (const BillData& bill : Game().m_BillList)
        record.owed += bill.amountToPay;
    record.paid = m_PaidToday;
    m_LeftAtClosing = OnShelves();
    record.checkouts = Game().m_GameReportDataCollect.checkoutCount - checkoutsBefore;
    Try("going to the next day", [this, &record] { GoToNextDay(record); });
    record.stumbles = m_StumblesToday;
    return record;
}

void PlayerBot::Watch()
{
    m_Watch.Look();
    for (std::string& problem : m_Watch.TakeProblems())
        m_Problems.push_back(std::move(problem));
}

// Whatever cannot be done is given up, as a player shrugs and moves on; what was left open is closed again.
bool PlayerBot::Try(std::string_view what, const std::function<void()>& action)
{
    try
    {
        action();
        return true;
    }
    catch (const std::runtime_error& failure)
    {
        ++m_StumblesToday;
        if (const char* folder = std::getenv("FOILHOUSE_BOT_SHOTS"))
            m_Play.Shot(fmt::format("{}/stumble-{}.png", folder, m_Stumbles.size()));
        m_Stumbles.push_back(fmt::format("day {}, {}: {}", Game().m_CurrentDay + 1, what, failure.what()));
        for (int i = 0; i < 3 && Player().IsInUIMode(); ++i)
            m_Play.Tap(Key::Escape);
        if (IsPlacingFurniture()) // boxed up again, into the hands
        {
            m_Play.Tap(Key::F);
            m_Play.Wait(0.5f);
        }
        if (IsHoldingBox())
            m_Play.Tap(Key::F);
        m_Play.Wait(0.3f);
        return false;
    }
}

void PlayerBot::OpenApp(std::string_view app)
{
    if (!PhoneManager::IsPhoneMode())
        m_Play.Tap(Key::Tab);
    m_Play.WaitUntil([app] { return Driver::CanPress(app); }, 3, "the phone");
    m_Play.Wait(0.3f); // it settles in the hand
    m_Play.Press(app);
    m_Play.Wait(0.5f);
}

void PlayerBot::ClosePhone()
{
    for (int i = 0; i < 4 && PhoneManager::IsPhoneMode(); ++i)
    {
        m_Play.Tap(Key::Escape);
        m_Play.Wait(0.4f);
    }
    if (PhoneManager::IsPhoneMode())
        throw std::runtime_error("the phone does not go away");
}

// Presses the button nearest below and beside a label, as in a list whose rows all have the same buttons.
void PlayerBot::PressInRow(std::string_view rowText, std::string_view button)
{
    const std::vector<ui::VisibleText> texts = ui::VisibleTexts();
    const auto row = std::ranges::find_if(
        texts, [rowText](const ui::VisibleText& text) { return text.text.find(rowText) != std::string::npos; });
    if (row == texts.end())
        throw std::runtime_error(fmt::format("no row shows \"{}\"", rowText));
    const ui::VisibleText* nearest = nullptr;
    float nearestDistance = kInfinity;
    for (const ui::VisibleText& text : texts)
    {
        if (text.text != button || text.rect.Center().x < row->rect.min.x)
            continue;
        const float distance = std::abs(text.rect.Center().y - row->rect.Center().y);
        if (distance < nearestDistance)
        {
            nearest = &text;
            nearestDistance = distance;
        }
    }
    constexpr float kRowHeight = 110;
    if (!nearest || nearestDistance > kRowHeight)
        throw std::runtime_error(fmt::format("the row \"{}\" has no \"{}\"", rowText, button));
    m_Play.MovePointer(nearest->rect.Center());
    m_Play.Tap(Key::Mouse0);
    m_Play.Wait(0.3f);
}

// Customers stand in the way now and then: the player waits for them to move on.
void PlayerBot::WalkTo(const Object& target)
{
    constexpr int kAttempts = 5;
    for (int attempt = 1;; ++attempt)
        try
        {
            return m_Play.Walk(target);
        }
        catch (const std::runtime_error&)
        {
            if (attempt == kAttempts)
                throw;
            // A step back and a moment's wait.
            m_Play.Send(KeyEvent{Key::S, true});
            m_Play.Wait(0.4f);
            m_Play.Send(KeyEvent{Key::S, false});
            m_Play.Wait(3);
        }
}

void PlayerBot::Use()
{
    m_Play.Tap(Key::Mouse0);
    m_Play.Step(3);
}

void PlayerBot::PayBills()
{
    m_PaidToday = 0;
    OpenApp("Bills");
    const float before = Game().m_CoinAmount;
    if (Driver::CanPress("Pay All") && Game().m_CoinAmount > 0)
        m_Play.Press("Pay All");
    m_Play.Step(3);
    m_PaidToday = before - Game().m_CoinAmount;
    m_Play.Wait(0.5f);
    ClosePhone();
}

// Once the shop's level allows, the cheapest worker who may be hired takes over the counter.
void PlayerBot::HireCashier()
{
    if (m_HasCashier || ShownLevel() < kCashierLevel)
        return;
    int chosen = -1;
    for (int index = 0; index < WorkerManager::GetWorkerDataCount(); ++index)
    {
        const WorkerData& data = WorkerManager::GetWorkerData(index);
        if (data.shopLevelRequired <= ShownLevel() && data.hiringCost + kReserve < Game().m_CoinAmount &&
            (chosen < 0 || data.hiringCost < WorkerManager::GetWorkerData(chosen).hiringCost))
            chosen = index;
    }
    if (chosen < 0)
        return;
    const std::string name = WorkerManager::GetWorkerData(chosen).name;
    if (!CPlayerData::GetIsWorkerHired(chosen))
    {
        OpenApp("Hiring");
        PressInRow(name, "Hire");
        m_Play.Wait(0.5f);
        ClosePhone();
    }
    if (!CPlayerData::GetIsWorkerHired(chosen))
        throw std::runtime_error(fmt::format("{} was not hired", name));

    Worker& worker = *WorkerManager::Instance()->GetWorkerList().at(chosen);
    m_Play.WaitUntil([&worker] { return worker.IsActive(); }, 60, "the worker to come in");
    m_Play.Wait(5); // on the way to the rest point
    const Object& body = worker.GetObject();
    m_Play.WalkTo(body.Position() + body.Forward() * 1.6f, 0.4f);
    m_Play.Aim(worker.m_PlayerLookAtTarget->Position() - kUp * 0.4f);
    Use();
    m_Play.Wait(0.5f);
    m_Play.Press("Cashier");
    m_Play.Wait(0.5f);
    m_HasCashier = worker.GetTask() == EWorkerTask::ManCounter;
    if (!m_HasCashier)
        throw std::runtime_error(fmt::format("{} did not take the counter", name));
}

// Boxes enough to fill the shelves, keeping a reserve back.
// The next room, once the level allows and the money is there twice over.
void PlayerBot::UnlockRoom()
{
    const int next = Game().m_UnlockRoomCount;
    if (next >= plan::kShopRooms || 2 * CPlayerData::GetUnlockShopRoomCost(next) + kReserve > Game().m_CoinAmount)
        return;
    OpenApp("Expansion");
    const std::string room = fmt::format("Shop Expansion {}", next + 1);
    m_Play.WaitUntil([] { return Driver::CanPress("Shop Expansion 1"); }, 3, "the rooms");
    constexpr int kMostScrolls = 8;
    for (int scroll = 0; scroll < kMostScrolls && !Driver::CanPress(room); ++scroll)
    {
        m_Play.MovePointer(ui::FindPressPoint("Shop Expansion 1") + Vec2(0, 0));
        m_Play.Send(WheelEvent{-2});
        m_Play.Wait(0.3f);
    }
    m_Play.Press(room); // a room that needs a higher level stays locked

    m_Play.Wait(0.5f);
    ClosePhone();
    m_Play.Wait(3); // the wall comes down
}

// Another shelf when yesterday's goods sold out, set against a wall where one fits.
void PlayerBot::BuyShelf()
{
    const int enoughShelves = kFirstShelves + ShownLevel() / 2; // as many as one player keeps filled
    if (m_LeftAtClosing >= kSoldOutBelow || Count(ShelfManager::Instance()->m_ShelfList) >= enoughShelves ||
        kShelfPrice + 4 * kReserve > Game().m_CoinAmount)
        return;
    const std::vector<Vec3> spots = ShelfSpots();
    if (spots.empty())
        return;
    OpenApp("Furniture");
    m_Play.Press("Small Shelf");
    m_Play.WaitUntil([] { return Driver::CanPress("Buy"); }, 3, "the purchase");
    m_Play.Press("Buy");
    m_Play.Wait(0.5f);
    ClosePhone();
    m_Play.WaitUntil([] { return !Scene::FindAll<InteractablePackagingBox_Shelf>().empty(); }, 30, "the shelf's box");
    m_Play.Wait(1);
    const Ref<InteractablePackagingBox_Shelf> box = Scene::FindAll<InteractablePackagingBox_Shelf>().front();
    const auto placed = [] {
        return std::ranges::count_if(ShelfManager::Instance()->m_ShelfList,
                                     [](const Ref<Shelf>& shelf) { return shelf->IsValidObject(); });
    };
    const auto before = placed();
    WalkTo(box->GetObject());
    Use();
    if (!IsHoldingBox())
        throw std::runtime_error("the shelf's box was not picked up");
    for (const Vec3& spot : spots)
    {
        // Facing the wall, so that the shelf faces the room.
        const Vec3 outward = Normalized(spot - WallBehind(spot)) * kStandBack;
        m_Play.WalkTo(spot + outward, 0.4f);
        if (IsHoldingBox())
        {
            m_Play.Tap(Key::E);
            m_Play.Wait(1);
        }
        m_Play.Aim(spot);
        m_Play.Wait(0.3f);
        Use();
        m_Play.Wait(0.3f);
        if (placed() > before)
        {
            ++m_ShelvesBought;
            return;
        }
    }
    m_Play.Tap(Key::F); // boxed up again, and set down for another day
    m_Play.Wait(0.5f);
    m_Play.Tap(Key::F);
    throw std::runtime_error("the shelf fitted nowhere");
}

// Along the back wall of the starting shop, then in the middle of each room bought since, away from the doors.
std::vector<Vec3> PlayerBot::ShelfSpots() const
{
    std::vector<Vec3> spots;
    const float back = plan::kStartingShop.min.x + kShelfFromWall;
    for (const float z : {4.3f, 7.5f, 2.8f, 10.0f})
        spots.push_back({back, 0, z});
    for (int room = 0; room < Game().m_UnlockRoomCount; ++room)
    {
        const Vec3 center = plan::ShopRoom(room).Center();
        for (const float along : {-0.8f, 0.8f})
            spots.push_back(center + Vec3(0, 0, along));
    }
    std::erase_if(spots, [](const Vec3& spot) {
        for (const Ref<Shelf>& shelf : ShelfManager::Instance()->m_ShelfList)
            if (Distance(shelf->GetObject().Position(), spot) < 1.2f)
                return true;
        return false;
    });
    return spots;
}

Vec3 PlayerBot::WallBehind(Vec3 spot)
{
    // A spot in the starting shop has the back wall behind it; one in a room is set down facing the street.
    if (spot.z < plan::kStartingShop.max.y)
        return {plan::kStartingShop.min.x, 0, spot.z};
    return spot - Vec3(1, 0, 0);
}

void PlayerBot::OrderStock()
{
    const RestockData& offer = InventoryBase::GetRestockData(InventoryBase::GetRestockDataIndex(kGoods));
    const float boxPrice = CPlayerData::GetItemCost(kGoods) * static_cast<float>(offer.amount);
    int inBoxes = 0;
    for (const Ref<InteractablePackagingBox_Item>& box : BoxesWithGoods())
        inBoxes += box->m_ItemCompartment->GetItemCount();
    const int wanted = (FreeSpaceFor(kGoods) - inBoxes) / offer.amount;
    const int affordable = FloorToInt((Game().m_CoinAmount - kReserve) / boxPrice);
    const int boxes = std::min({wanted, affordable, kMostBoxesADay});
    if (boxes <= 0)
        return;

    OpenApp("Restock");
    m_Play.WaitUntil([] { return Driver::CanPress("Cards"); }, 3, "the catalogue");
    m_Play.Press("Cards");
    m_Play.Wait(0.3f);
    PressInRow(offer.name.empty() ? "Basic Card Pack" : offer.name, "Add");
    m_Play.WaitUntil([] { return Driver::CanPress("Add to Cart"); }, 3, "the quantity dialog");
    for (int box = 1; box < boxes; ++box)
    {
        m_Play.Press("Plus");
        m_Play.Step(2);
    }
    m_Play.Press("Add to Cart");
    m_Play.Wait(0.3f);
    m_Play.Press("Cart");
    m_Play.Wait(0.3f);
    m_Play.Press("Pay");
    m_Play.Wait(0.5f);
    ClosePhone();
    m_Play.WaitUntil([] { return !RestockManager::Instance()->IsDelivering(); }, 60, "the deliveries");
    m_Play.Wait(1);
}

void PlayerBot::ShelveDeliveries()
{
    for (const Ref<InteractablePackagingBox_Item>& box : BoxesWithGoods())
        if (box && !ShelveBox(*box))
            break;
}

// Takes the box to compartments until it is empty or nothing takes more, then bins it or sets it down.
bool PlayerBot::ShelveBox(InteractablePackagingBox_Item& aimedAt)
{
    if (!CompartmentFor(aimedAt.GetItemType()))
        return false;
    WalkTo(aimedAt.GetObject());
    Use();
    // The one taken may be another of a pile.
    auto* held = dynamic_cast<InteractablePackagingBox_Item*>(Player().GetHeldBox().Get());
    if (!held)
        throw std::runtime_error("no box of goods was picked up");
    InteractablePackagingBox_Item& box = *held;
    const EItemType kind = box.GetItemType();
    ShelfCompartment* compartment = CompartmentFor(kind);
    if (!box.IsBoxOpened())
    {
        m_Play.Tap(Key::E);
        m_Play.WaitUntil([&box] { return box.IsBoxOpened(); }, 2, "the box to open");
    }

    for (; compartment && box.m_ItemCompartment->GetItemCount() > 0; compartment = CompartmentFor(kind))
    {
        WalkTo(compartment->GetObject());
        const int before = compartment->GetItemCount();
        // A customer's head may come between: the player waits for a clear view.
        for (int attempt = 0; attempt < kFillAttempts && compartment->GetItemCount() == before; ++attempt)
        {
            if (attempt > 0) // at the empty place itself, past the edge of the one above or below
            {
                m_Play.Wait(1);
                m_Play.Aim(compartment->GetEmptySlotTransform().Position() + kUp * kSlotAimHeights[attempt - 1]);
            }
            m_Play.Send(KeyEvent{Key::Mouse0, true});
            const Release release{m_Play, Key::Mouse0};
            m_Play.Wait(kFirstItemTime);
        }
        if (compartment->GetItemCount() == before)
            throw std::runtime_error(fmt::format("nothing went onto the shelf, which holds {} of {}", before,
                                                 compartment->GetMaxItemCount()));
        // Held until the box is empty or the compartment full; a stall is taken up again from the top.
        m_Play.Send(KeyEvent{Key::Mouse0, true});
        const Release release{m_Play, Key::Mouse0};
        const auto isDone = [&box, compartment] {
            return box.m_ItemCompartment->GetItemCount() == 0 || !compartment->HasEnoughSlot();
        };
        for (float stalled = 0; !isDone() && stalled < kStall; stalled += Driver::kFrameTime)
        {
            const int count = compartment->GetItemCount();
            m_Play.Step();
            if (compartment->GetItemCount() != count)
                stalled = 0;
        }
    }

    if (box.m_ItemCompartment->GetItemCount() == 0)
    {
        WalkTo(Scene::Find<InteractableTrashBin>()->GetObject());
        Use();
    }
    else
    {
        m_Play.Tap(Key::F); // set down for tomorrow
        m_Play.Wait(1);
    }
    return !IsHoldingBox();
}

// A compartment that already holds the kind and has room, or else an empty one.
ShelfCompartment* PlayerBot::CompartmentFor(EItemType itemType) const
{
    ShelfCompartment* empty = nullptr;
    for (const Ref<ShelfCompartment>& compartment : Compartments())
    {
        if (compartment->GetItemType() == itemType && compartment->HasEnoughSlot())
            return compartment.Get();
        if (!empty && compartment->GetItemCount() == 0)
            empty = compartment.Get();
    }
    return empty;
}

int PlayerBot::FreeSpaceFor(EItemType itemType) const
{
    int full = 0;
    for (const Ref<ShelfCompartment>& compartment : Compartments())
        if (compartment->GetItemType() == itemType)
            full = std::max(full, compartment->GetMaxItemCount());
    int space = 0;
    for (const Ref<ShelfCompartment>& compartment : Compartments())
    {
        if (compartment->GetItemType() == itemType)
            space += compartment->GetMaxItemCount() - compartment->GetItemCount();
        else if (compartment->GetItemCount() == 0)
            space += full;
    }
    return space;
}

// Each labelled kind gets the market price, which moves from day to day.
void PlayerBot::SetPrices()
{
    std::vector<EItemType> priced;
    for (const Ref<ShelfCompartment>& compartment : Compartments())
    {
        const EItemType kind = compartment->GetItemType();
        if (kind == EItemType::None || std::ranges::find(priced, kind) != priced.end() ||
            compartment->m_InteractablePriceTagList.empty())
            continue;
        priced.push_back(kind);
        WalkTo(compartment->m_InteractablePriceTagList.front()->GetObject());
        Use();
        m_Play.WaitUntil([] { return Driver::CanPress("Market"); }, 2, "the price dialog");
        m_Play.Press("Market");
        m_Play.Press("Confirm");
        m_Play.Wait(0.3f);
    }
}

// One pack off the shelf, torn open card by card.
void PlayerBot::OpenAPack()
{
    ShelfCompartment* stocked = nullptr;
    for (const Ref<ShelfCompartment>& compartment : Compartments())
        if (compartment->GetItemType() == kGoods && compartment->GetItemCount() > 0)
            stocked = compartment.Get();
    if (!stocked)
        return;
    WalkTo(stocked->GetObject());
    m_Play.Tap(Key::Mouse1);
    m_Play.Wait(0.5f);
    if (Player().GetHoldItemCount() == 0)
        throw std::runtime_error("no pack was taken");
    m_Play.Tap(Key::R);
    m_Play.Wait(0.6f);
    CardOpeningSequence& opening = *CardOpeningSequence::Existing();
    for (int tap = 0; tap < 200 && opening.StateIndex() != 10; ++tap)
    {
        m_Play.Tap(Key::Mouse0);
        m_Play.Wait(0.1f);
    }
    m_Play.WaitUntil([] { return Driver::CanPress("Done"); }, 5, "the opened pack's total");
    m_Play.Press("Done");
    m_Play.Wait(2);
    if (const char* folder = std::getenv("FOILHOUSE_BOT_SHOTS"))
        m_Play.Shot(fmt::format("{}/opened.png", folder));
    if (Player().GetHoldItemCount() > 0)
        throw std::runtime_error(fmt::format("{} packs are still in hand", Player().GetHoldItemCount()));
    if (opening.IsActive())
        throw std::runtime_error(fmt::format("the opening stays on the screen at state {}", opening.StateIndex()));
}

void PlayerBot::OpenShop()
{
    if (Game().m_IsShopOpen)
        return;
    WalkTo(Scene::Find<InteractableOpenCloseSign>()->GetObject());
    Use();
    m_Play.Wait(0.5f);
    if (!Game().m_IsShopOpen)
        throw std::runtime_error("the sign did not turn");
}

void PlayerBot::TakeTheCounter()
{
    if (Counter().IsMannedByPlayer())
        return;
    WalkTo(Counter().GetObject());
    Use();
    m_Play.Wait(1.2f);
    if (!Counter().IsMannedByPlayer())
        throw std::runtime_error("the counter was not taken");
}

void PlayerBot::LeaveTheCounter()
{
    if (!Counter().IsMannedByPlayer())
        return;
    m_Play.Tap(Key::F);
    m_Play.Wait(0.5f);
}

// At the counter until the day has ended and the last customer has paid. Now and then the player steps out to put
// out a box that did not fit in the morning.
void PlayerBot::ServeUntilClosing()
{
    constexpr int kMostFailedTakes = 5;
    constexpr int kMostFailedOpenings = 5;
    float sinceRestock = 0;
    int failedTakes = 0;
    int failedOpenings = 0;
    while (!LightManager::GetHasDayEnded() || Counter().GetCustomerInQueueCount() > 0)
    {
        Watch();
        // The clock only runs once the shop is open: a sign that did not turn in the morning is tried again.
        if (!Game().m_IsShopOpen && !LightManager::GetHasDayEnded() && !Try("opening the shop", [this] { OpenShop(); }))
        {
            if (++failedOpenings == kMostFailedOpenings)
                break;
            continue;
        }
        if (m_HasCashier)
        {
            m_Play.Wait(5);
            if (LightManager::GetHasDayEnded())
                break;
        }
        else
        {
            if (!Try("taking the counter", [this] { TakeTheCounter(); }))
            {
                if (++failedTakes == kMostFailedTakes)
                    break;
                m_Play.Wait(3);
                continue;
            }
            if (Counter().GetCurrentCustomer())
                Try("serving a customer", [this] { ServeFrontCustomer(); });
            else
                m_Play.Wait(kPatience);
            sinceRestock += kPatience;
        }
        sinceRestock += m_HasCashier ? 5 : 0;
        if (sinceRestock > kRestockCheck && OnShelves() < kRestockWhenBelow && !BoxesWithGoods().empty() &&
            !Counter().GetCurrentCustomer())
        {
            sinceRestock = 0;
            LeaveTheCounter();
            Try("restocking", [this] { ShelveDeliveries(); });
        }
    }
    LeaveTheCounter();
}

void PlayerBot::ServeFrontCustomer()
{
    const Ref<Customer> customer = Counter().GetCurrentCustomer();
    for (float waited = 0; Counter().GetCurrentCustomer() == customer; waited += kPatience)
    {
        if (waited > kLongestServe)
            throw std::runtime_error("the checkout took too long");
        if (const Ref<InteractableScanItem> item = Counter().GetFirstNotScannedItem())
        {
            const auto bounds = item->GetObject().Get<Collider>()->WorldBox();
            for (const float height : kAimHeights)
            {
                if (!item || !item->IsNotScanned())
                    break;
                m_Play.Aim(bounds.center + kUp * height);
                Use();
            }
            continue;
        }
        if (Counter().GetCashierCounterState() == ECashierCounterState::TakingCash &&
            !Counter().HasStartedGivingChange())
        {
            m_Play.Wait(1); // the customer's arm comes up with the payment
            TakePayment();
            continue;
        }
        m_Play.Wait(kPatience);
    }
}

// Takes the cash or card held out, then types the amount or counts out the change.
void PlayerBot::TakePayment()
{
    const Ref<Customer> customer = Counter().GetCurrentCustomer();
    m_Play.Aim(customer->m_CustomerCash->GetObject());
    Use();
    if (!Counter().HasStartedGivingChange())
        throw std::runtime_error("the payment was not taken");
    const float total = Counter().GetTotalScannedItemCost();
    if (Counter().m_UICreditCardScreen->IsCreditCardMode())
    {
        for (const char character : fmt::format("{:.2f}", total))
            m_Play.Tap(character == '.' ? Key::Period : DigitKey(character));
        m_Play.Tap(Key::Return);
    }
    else
    {
        float change = Counter().GetCustomerPaidAmount() - total;
        if (++m_CashCheckouts % kOverGiveEvery == 0)
            change += kOverGiven;
        CountOutChange(change);
        m_Play.Press("Done");
    }
    m_Play.Wait(0.5f);
}

void PlayerBot::CountOutChange(float change)
{
    for (const InteractableCounterMoneyChange* piece : PiecesFor(change))
    {
        m_Play.Press(piece->GetObject().Name());
        m_Play.Step(2);
    }
}

// The report's profit is read off the screen once it has counted up, beside what the coins did since the last one.
void PlayerBot::GoToNextDay(DayRecord& record)
{
    m_Play.WaitUntil(LightManager::GetHasDayEnded, 1000, "the end of the day");
    m_Play.Step(3);
    m_Play.Tap(Key::Return);
    m_Play.Step(2);
    if (Driver::IsShown("Customers are still waiting to pay"))
        m_Play.Press("End Day");
    m_Play.WaitUntil([] { return Driver::CanPress("Next Day"); }, 10, "the report's last figure");
    record.booked = ShownAmount("Total Profit value");
    record.earned = Game().m_CoinAmount - m_CoinsAtLastReport;
    m_CoinsAtLastReport = Game().m_CoinAmount;
    m_Play.Press("Next Day");
    m_Play.WaitUntil([] { return !EndOfDayReportScreen::Existing()->IsLoadingNextDay(); }, 10, "the morning");
    m_Play.Wait(1);
}

int PlayerBot::Stock()
{
    int count = OnShelves();
    for (const Ref<InteractablePackagingBox_Item>& box : BoxesWithGoods())
        count += box->m_ItemCompartment->GetItemCount();
    return count;
}

int PlayerBot::SoldToday()
{
    return Game().m_GameReportDataCollect.itemAmountSold;
}

} // namespace foil
