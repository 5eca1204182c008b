/*
 * Runs a fixed cast of reusable customers: they wait switched off in m_CustomerList, and entering
 * the shop means switching a free one on. OnFrame's timer, the burst at day start and the
 * restoring of a save all draw from that list, and m_TotalCurrentCustomerCount follows along and
 * is held against the crowd limit. OnStart or Init, whichever comes first, builds the pool, and it
 * must stand before anybody can enter. Shop level, rooms and seated players feed
 * EvaluateMaxCustomerCount, so it runs again whenever one of its events or a seat change comes in.
 */
#include "customers/visit/CustomerManager.h"

#include "customers/visit/Customer.h"
#include "engine/core/Random.h"
#include "framework/events/CEventManager.h"
#include "framework/state/CPlayerData.h"
#include "shopfloor/daylight/LightManager.h"
#include "shopfloor/objects/RefLists.h"

namespace foil
{

namespace
{

constexpr int kMostLostCustomers = 2;
constexpr int kFewestCustomers = 3;
constexpr int kMostCustomers = 28;
constexpr float kBurstDelay = 0.01f;
constexpr float kRestoreDelay = 0.02f;
constexpr float kBurstDuration = 1;

// 1 + the largest m with m(m + 1) / 2 <= n: the crowd and the pace grow ever more slowly with rooms and levels.
int Steps(int n)
{
    // For n = 5 the loop adds 0, 1 and 2 and stops before 3, since 3 + 3 > 5, which gives 3. Zero
    // gives 1.
    int steps = 0;
    int sum = 0;
    for (int k = 0; sum + k <= n; ++k)
    {
        sum += k;
        ++steps;
    }
    return steps;
}

// The chance of buying falls in bands as the price's mark-up over the market grows, each band linearly.
int ChanceOfMarkup(int q)
{
    // top is the band's upper end, where the chance is exactly base; it rises by width over the
    // ten points below. A markup of 36 gives 15 + 30 * 4 / 10 = 27.
    const auto fall = [q](double base, double width, int top) {
        return RoundToInt(base + width * static_cast<double>(top - q) / 10);
    };
    if (q < -19)
        return 100;
    if (q <= -10)
        return fall(95, 5, -10);
    if (q <= 0)
        return fall(90, 5, 0);
    if (q <= 10)
        return fall(75, 15, 10);
    if (q <= 20)
        return fall(60, 15, 20);
    if (q <= 30)
        return fall(45, 15, 30);
    if (q <= 40)
        return fall(15, 30, 40);
    if (q <= 50)
        return fall(5, 10, 50);
    if (q <= 60)
        return fall(1, 4, 60);
    return 0;
}

Ref<Object> PickPoint(RefList<Object> CustomerManager::*list)
{
    // Both a missing manager and an empty list give an empty reference, so callers must be ready
    // for no point.
    const Ref<CustomerManager> manager = CustomerManager::Existing();
    if (!manager || ((*manager).*list).empty())
        return {};
    return Random::Pick((*manager).*list);
}

} // namespace

void CustomerManager::OnEnable()
{
    CEventManager::AddListener<CEventPlayer_GameDataFinishLoaded>(*this, &CustomerManager::Init);
    CEventManager::AddListener<CEventPlayer_OnDayStarted>(*this, &CustomerManager::OnDayStarted);
    CEventManager::AddListener<CEventPlayer_OnDayEnded>(*this, &CustomerManager::OnDayEnded);
    CEventManager::AddListener<CEventPlayer_ShopLeveledUp>(*this, &CustomerManager::EvaluateMaxCustomerCount);
    CEventManager::AddListener<CEventPlayer_NewRoomUnlocked>(*this, &CustomerManager::EvaluateMaxCustomerCount);
}

void CustomerManager::OnDisable()
{
    CEventManager::RemoveListeners(*this);
}

void CustomerManager::OnStart()
{
    BuildPool();
}

void CustomerManager::OnFrame()
{
    if (m_IsPausing || m_IsDayEnded)
        return;
    m_Timer += Time::Delta();
    if (m_Timer < m_TimePerCustomer)
        return;
    // The timer restarts even if nobody is let in, so a full shop is tried again only after
    // another whole interval.
    m_Timer = 0;
    CustomerEnterShop();
}

// The pool.

void CustomerManager::BuildPool()
{
    if (!m_CustomerList.empty())
        return;
    // Pre-placed customers are gathered before the copies are spawned into the same group; the
    // other way round, copies could be listed twice.
    for (Object* child : m_CustomerParentGrp->Children())
        if (const Ref<Customer> customer = child->Get<Customer>())
            m_CustomerList.emplace_back(customer);
    for (int i = 0; i < m_PoolCopies; ++i)
        AddTemplateCopy();
    for (const Ref<Customer>& customer : m_CustomerList)
    {
        customer->GetObject().SetActive(false);
        customer->RandomizeCharacterMesh();
        customer->SetOutOfScreen();
    }
    EvaluateMaxCustomerCount();
}

Customer& CustomerManager::AddTemplateCopy()
{
    Customer& customer = m_CustomerTemplate.Spawn(*m_CustomerParentGrp);
    customer.GetObject().SetActive(false);
    m_CustomerList.emplace_back(customer);
    ++m_SpawnedCustomerCount;
    return customer;
}

void CustomerManager::ActivateAndSwitchOn(Customer& customer)
{
    // The count goes up here, not in ActivateCustomer, so code that switches a customer on by
    // another way must raise it too, as RestoreSavedCustomers does.
    ++m_TotalCurrentCustomerCount;
    customer.ActivateCustomer();
    customer.GetObject().SetActive(true);
}

// The numbers that grow with the shop.

void CustomerManager::EvaluateMaxCustomerCount()
{
    const CGameData& game = CPlayerData::Data();
    const int rooms = game.m_UnlockRoomCount;
    const int level = game.m_ShopLevel;
    // Two seated players make room for one more customer, rounded up: 3 seated give 2.
    const int seatedShare = (m_PlayTableSitdownCustomerCount + 1) / 2;
    // With a base of 1, 6 rooms, level 10 and 3 seated this is 1 + 5 + 5 + 2 - 1 = 12. A new shop
    // comes to 2 and is lifted to 3.
    const int crowd = m_CustomerCountMaxBase + RoundToInt(1.25 * Steps(rooms)) + Steps(level) + seatedShare - 1;
    m_CustomerCountMax = Clamp(crowd, kFewestCustomers, kMostCustomers);
    m_TimePerCustomer = Clamp(8 - 0.05f * static_cast<float>(rooms) - 0.05f * static_cast<float>(level), 4, 10);
    // Level 10 with 6 rooms and no warehouse gives 1000 + 1500 + 100 = 2600.
    const float cap = 100.0f * static_cast<float>(level) +
                      400.0f * static_cast<float>(game.m_UnlockWarehouseRoomCount) +
                      250.0f * static_cast<float>(rooms) + (game.m_IsWarehouseRoomUnlocked ? 600.0f : 100.0f);
    m_CustomerMaxMoney = Clamp(cap, 100, 30000);
}

void CustomerManager::AddPlayTableSitdownCustomerCount(int count)
{
    m_PlayTableSitdownCustomerCount += count;
    EvaluateMaxCustomerCount();
}

// Letting customers in.

void CustomerManager::CustomerEnterShop()
{
    // Two lost customers are tolerated; a third stops entry until one of them finds a queue or
    // leaves.
    if (GetUnableFindQueueCustomerCount() > kMostLostCustomers || m_TotalCurrentCustomerCount >= m_CustomerCountMax)
        return;
    // The upper bound is exclusive, so half the calls pick any free customer and the rest take the
    // first in the list, which varies who turns up.
    if (Random::Int(0, 2) == 0)
    {
        const RefList<Customer> free =
            Where(m_CustomerList, [](const Customer& customer) { return !customer.GetObject().IsActive(); });
        if (!free.empty())
            return ActivateAndSwitchOn(*Random::Pick(free));
    }
    const Ref<Customer> first = GetNewCustomer();
    if (!first)
        return; // every one is out: the pool grows only by the step below
    // A spare is made as soon as the count reaches the pool's size, because the crowd limit can go
    // up to 28 while the pool starts with 25 copies by default.
    if (m_TotalCurrentCustomerCount >= Count(m_CustomerList))
        AddTemplateCopy();
}

Ref<Customer> CustomerManager::GetNewCustomer()
{
    for (const Ref<Customer>& customer : m_CustomerList)
        if (!customer->GetObject().IsActive())
        {
            ActivateAndSwitchOn(*customer);
            return customer;
        }
    return {};
}

void CustomerManager::UpdateCustomerCount(int addAmount)
{
    m_TotalCurrentCustomerCount += addAmount;
}

int CustomerManager::GetUnableFindQueueCustomerCount() const
{
    return Count(Where(m_CustomerList, [](const Customer& customer) {
        return customer.GetObject().IsActive() && customer.IsUnableToFindQueue();
    }));
}

// Level entry and day start.

void CustomerManager::Init()
{
    if (std::exchange(m_FinishLoading, true))
        return;
    BuildPool();
    // If OnStart built the pool before the data was loaded, the limits were worked out from older
    // numbers, so they are worked out again here.
    EvaluateMaxCustomerCount();
    m_CustomerSaveDataList = CPlayerData::Data().m_CustomerSaveDataList;
    if (m_CustomerSaveDataList.empty())
        CallAfter(kBurstDelay, [this] { SpawnGameStartCustomer(true); });
    else
        CallAfter(kRestoreDelay, [this] { RestoreSavedCustomers(); });
}

void CustomerManager::RestoreSavedCustomers()
{
    for (const CustomerSaveData& record : m_CustomerSaveDataList)
    {
        const auto free = std::ranges::find_if(
            m_CustomerList, [](const Ref<Customer>& customer) { return !customer->GetObject().IsActive(); });
        if (free == m_CustomerList.end())
            return; // the rest find nobody and are dropped
        // The record is loaded over the activated customer, and the object is switched on last,
        // with its state in place. The crowd limit is not consulted here.
        Customer& customer = **free;
        ++m_TotalCurrentCustomerCount;
        customer.ActivateCustomer();
        customer.LoadCustomerSaveData(record);
        customer.GetObject().SetActive(true);
    }
}

void CustomerManager::OnDayStarted()
{
    m_IsDayEnded = false;
    m_SmellyCustomerList.clear();
    // The burst of a new day sends seated players away as well, so their share starts from
    // nothing.
    m_PlayTableSitdownCustomerCount = 0;
    CallAfter(kBurstDelay, [this] { SpawnGameStartCustomer(false); });
}

void CustomerManager::OnDayEnded()
{
    m_IsDayEnded = true;
}

// Seated players restored by their tables just before a load's burst stay where they are, and are counted.
void CustomerManager::SpawnGameStartCustomer(bool isLevelEntry)
{
    if (LightManager::GetHasDayEnded())
        return;
    int spared = 0;
    for (const Ref<Customer>& customer : m_CustomerList)
    {
        if (!customer->IsActive())
            continue;
        if (isLevelEntry && customer->GetState() == ECustomerState::PlayingAtTable)
            ++spared;
        else
            customer->DeactivateCustomer();
    }
    // Set outright after the loop, so it holds whatever DeactivateCustomer did to the count.
    m_TotalCurrentCustomerCount = spared;
    // A limit of 12 makes 7 attempts. Each still passes the entry checks, so with 8 spared players
    // only 4 can succeed.
    for (int i = 0; i < m_CustomerCountMax / 2 + 1; ++i)
        CustomerEnterShop();

    bool isFirst = true;
    for (const Ref<Customer>& customer : m_CustomerList)
    {
        if (!customer->IsActive() || customer->GetState() == ECustomerState::PlayingAtTable)
            continue;
        // The first customer in list order gets 200 to 399 and the others 5 to 199, so one leads
        // and the rest spread out.
        const int multiplier = std::exchange(isFirst, false) ? Random::Int(200, 400) : Random::Int(5, 200);
        customer->SetExtraSpeedMultiplier(static_cast<float>(multiplier));
    }
    CallAfter(kBurstDuration, [this] {
        for (const Ref<Customer>& customer : m_CustomerList)
            customer->ResetExtraSpeedMultiplier();
    });
}

// What a visit gets.

float CustomerManager::GetCustomerMaxMoney()
{
    // Of 1000 draws, 3 reach for four times the cap and 47 for twice. The cap's floor of 100 keeps
    // each range in order, the topmost being 300 to 400 at the least.
    const int draw = Random::Int(0, 1000);
    if (draw < 3)
        return Random::Float(300, 4 * m_CustomerMaxMoney);
    if (draw < 50)
        return Random::Float(40, 2 * m_CustomerMaxMoney);
    return Random::Float(20, m_CustomerMaxMoney);
}

int CustomerManager::GetCustomerBuyItemChance(float currentPrice, float marketPrice)
{
    // Without a market to compare with, anything with a price sells; a price of nothing is the cheap band's.
    if (marketPrice <= 0)
        return currentPrice > 0 ? 100 : 90;
    // In double, so that a typed price of any size saturates instead of overflowing: it is simply too dear.
    const double price = currentPrice;
    const double market = marketPrice;
    const int markup = RoundToInt((price - market) / market * 100);
    // Below a market price of 2 the markup is softened, up to nearly tenfold. At 2 against a
    // market of 1, 100 / 5.5 rounds to 18 and the chance is 63, not 0.
    const double damp = 1 + 9 * Clamp01(static_cast<float>((2 - market) / 2));
    return ChanceOfMarkup(RoundToInt(markup / damp));
}

int CustomerManager::GetCustomerModelIndex(bool isMale)
{
    // Works like a shuffled deck: each look is dealt once before any returns, and the deck is
    // refilled only when empty. It must be a reference, or the erase below would be lost.
    std::vector<int>& pool = isMale ? m_CustomerMaleModelIndexList : m_CustomerFemaleModelIndexList;
    if (pool.empty())
        for (int i = 0; i <= (isMale ? m_MaxMaleModelIndex : m_MaxFemaleModelIndex); ++i)
            pool.push_back(i);
    const int at = Random::Int(0, Count(pool));
    const int index = pool[at];
    pool.erase(pool.begin() + at);
    return index;
}

// The scene's points.

Ref<Object> CustomerManager::GetRandomShopLocationPoint()
{
    return PickPoint(&CustomerManager::m_ShopLocationPointList);
}

Ref<Object> CustomerManager::GetRandomExitPoint()
{
    return PickPoint(&CustomerManager::m_CustomerExitPointList);
}

Ref<Object> CustomerManager::GetRandomShopWindowOutsidePoint()
{
    return PickPoint(&CustomerManager::m_ShopWindowOutsidePointList);
}

bool CustomerManager::CheckIsInsideShop(Vec3 customerPos)
{
    const Ref<CustomerManager> manager = Existing();
    if (!manager)
        return false;
    const auto isNear = [customerPos](const Ref<Object>& point) {
        return point && Distance(customerPos, point->Position()) < kInsideShopDistance;
    };
    return isNear(manager->m_ShopEntranceLocationPoint) ||
           std::ranges::any_of(manager->m_ShopEntranceLocationPointList, isNear);
}

// Smell.

void CustomerManager::AddToSmellyCustomerList(Customer& customer)
{
    // Listed once at most, so that the count of smelly customers inside does not count anyone
    // twice.
    if (std::ranges::none_of(m_SmellyCustomerList,
                             [&customer](const Ref<Customer>& listed) { return listed.Get() == &customer; }))
        m_SmellyCustomerList.emplace_back(customer);
}

void CustomerManager::RemoveFromSmellyCustomerList(const Customer& customer)
{
    std::erase_if(m_SmellyCustomerList,
                  [&customer](const Ref<Customer>& listed) { return !listed || listed.Get() == &customer; });
}

int CustomerManager::GetSmellyCustomerInsideShopCount() const
{
    // Being listed is not enough: a listed customer may have been cleaned, left or gone back to
    // the pool, so its state is asked each time.
    return Count(Where(m_SmellyCustomerList, [](const Customer& customer) {
        return customer.IsActive() && customer.IsInsideShop() && customer.IsSmelly();
    }));
}

bool CustomerManager::IsWithinSmellyCustomerRange(Vec3 currentPos) const
{
    return std::ranges::any_of(m_SmellyCustomerList, [currentPos](const Ref<Customer>& customer) {
        return customer && customer->IsActive() && customer->IsInsideShop() && customer->IsSmelly() &&
               Distance(currentPos, customer->GetObject().Position()) < kSmellyRange;
    });
}

bool CustomerManager::HasCustomerInShop() const
{
    return std::ranges::any_of(m_CustomerList, [](const Ref<Customer>& customer) {
        return customer->IsActive() && customer->IsInsideShop() && !customer->HasCheckedOut();
    });
}

void CustomerManager::AddCustomerExactChangeChance()
{
    // Adds 5 to 14 with no ceiling. GetRandomPayAmount compares it with a roll of 0 to 99, so 100
    // or more makes exact payment certain, and that payment resets it.
    m_CustomerExactChangeChance += Random::Int(5, 15);
}

// Saving.

void CustomerManager::SaveCustomerData()
{
    // The list may come out empty, when nobody qualifies; Init then answers the next load with a
    // burst instead of a restore.
    m_CustomerSaveDataList = GetCustomerSaveDataList();
    CPlayerData::Data().m_CustomerSaveDataList = m_CustomerSaveDataList;
}

std::vector<CustomerSaveData> CustomerManager::GetCustomerSaveDataList() const
{
    std::vector<CustomerSaveData> records;
    for (const Ref<Customer>& customer : m_CustomerList)
    {
        if (!customer || !customer->IsActive())
            continue;
        CustomerSaveData record = customer->GetCustomerSaveData();
        if (record.currentState == ECustomerState::ExitingShop || record.currentState == ECustomerState::PlayingAtTable)
            continue; // leaving, or saved with its table
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace foil
