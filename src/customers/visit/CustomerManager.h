#pragma once

#include "customers/visit/CustomerSaveData.h"
#include "engine/scene/Template.h"
#include "framework/singletons/CSingleton.h"

#include <vector>

namespace foil
{

class Customer;

// The shop level's pool of customers. It lets one in whenever its timer runs out, unless the shop is full, too many
// are lost or the day has ended; fills the shop with a burst at each day start; and brings back the customers of a
// save. It works out the numbers that grow with the shop (crowd limit, spawn interval, money cap) and the curve by
// which customers judge prices, deals out looks and the scene's points, and keeps the smelly customers' list and the
// shop-wide chance of exact change.
class CustomerManager : public CSingleton<CustomerManager>
{
public:
    static constexpr float kInsideShopDistance = 0.2f; // from an entrance point
    static constexpr float kSmellyRange = 3;

    // Level entry: restores a save's customers, or starts the day's burst. Once.
    void Init();
    void EvaluateMaxCustomerCount();
    void AddPlayTableSitdownCustomerCount(int count);

    // Letting customers in.
    void CustomerEnterShop();
    Ref<Customer> GetNewCustomer(); // the first free one, activated, or none; the pool does not grow
    void UpdateCustomerCount(int addAmount);
    int GetUnableFindQueueCustomerCount() const;
    int GetTotalCurrentCustomerCount() const { return m_TotalCurrentCustomerCount; }
    int GetCustomerCountMax() const { return m_CustomerCountMax; }
    float GetTimePerCustomer() const { return m_TimePerCustomer; }

    // What a visit gets.
    float GetCustomerMaxMoney();
    float GetCustomerMaxMoneyCap() const { return m_CustomerMaxMoney; }
    // The chance in percent, 0 to 100, that a customer buys at that price.
    static int GetCustomerBuyItemChance(float currentPrice, float marketPrice);
    int GetCustomerModelIndex(bool isMale);

    // The scene's points. Each list holds one at least.
    static Ref<Object> GetRandomShopLocationPoint();
    static Ref<Object> GetRandomExitPoint();
    static Ref<Object> GetRandomShopWindowOutsidePoint();
    // Close to an entrance point: the crossing that customers and workers test at each waypoint.
    static bool CheckIsInsideShop(Vec3 customerPos);

    // Smell.
    void AddToSmellyCustomerList(Customer& customer);
    void RemoveFromSmellyCustomerList(const Customer& customer);
    const RefList<Customer>& GetSmellyCustomerList() const { return m_SmellyCustomerList; }
    int GetSmellyCustomerInsideShopCount() const;
    bool IsWithinSmellyCustomerRange(Vec3 currentPos) const;

    // For workers: someone is inside and has not paid yet.
    bool HasCustomerInShop() const;

    // Exact change, which grows likelier with every customer who tenders a round sum.
    void AddCustomerExactChangeChance();
    int GetCustomerExactChangeChance() const { return m_CustomerExactChangeChance; }
    void ResetCustomerExactChangeChance() { m_CustomerExactChangeChance = 0; }

    const RefList<Customer>& GetCustomerList() const { return m_CustomerList; }

    // Writes the customers on their visit into the player's data: the first stage of every save.
    void SaveCustomerData();
    // Their records as a save writes them, leaving everything as it is.
    std::vector<CustomerSaveData> GetCustomerSaveDataList() const;

    // Set by the scene.
    Template<Customer> m_CustomerTemplate;
    Required<Object> m_CustomerParentGrp{*this, "m_CustomerParentGrp"}; // pre-placed customers join the pool
    Required<Object> m_ShopEntranceLocationPoint{*this, "m_ShopEntranceLocationPoint"};
    RefList<Object> m_ShopEntranceLocationPointList;
    RefList<Object> m_ShopLocationPointList;
    RefList<Object> m_CustomerExitPointList;
    RefList<Object> m_ShopWindowOutsidePointList;
    bool m_IsPausing = false;
    int m_CustomerCountMaxBase = 1;
    int m_PoolCopies = 25; // template copies made when the pool is built
    int m_MaxMaleModelIndex = 23;
    int m_MaxFemaleModelIndex = 12;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override;

    void BuildPool();
    Customer& AddTemplateCopy();
    void ActivateAndSwitchOn(Customer& customer);
    void OnDayStarted();
    void OnDayEnded();
    void SpawnGameStartCustomer(bool isLevelEntry);
    void RestoreSavedCustomers();

    RefList<Customer> m_CustomerList; // in creation order
    RefList<Customer> m_SmellyCustomerList;
    float m_Timer = 0;
    float m_TimePerCustomer = 10;
    int m_TotalCurrentCustomerCount = 0;
    int m_CustomerCountMax = 25;
    int m_SpawnedCustomerCount = 0;
    int m_CustomerExactChangeChance = 0;
    int m_PlayTableSitdownCustomerCount = 0;
    float m_CustomerMaxMoney = 100;
    bool m_IsDayEnded = false;
    bool m_FinishLoading = false;
    std::vector<CustomerSaveData> m_CustomerSaveDataList;
    std::vector<int> m_CustomerMaleModelIndexList;
    std::vector<int> m_CustomerFemaleModelIndexList;
};

} // namespace foil
