#pragma once

#include "framework/events/Events.h"
#include "framework/save/CGameData.h"
#include "framework/singletons/CSingleton.h"

namespace foil
{

// The live game, and the rules for changing it. The state lasts the whole run. The component, which the shop's scene
// holds exactly once, resets it when created and applies the events that change money, fame and experience.
class CPlayerData : public CSingleton<CPlayerData>
{
public:
    // To charge the player, compare with m_CoinAmount and queue CEventPlayer_ReduceCoin. Never write it directly.
    static CGameData& Data();

    // Starts a new game with the scene's furniture. The save counters and the values only carried along survive it.
    static void CreateDefaultData();
    static void ResetData(); // and queues CEventPlayer_ChangeScene

    // Levels and rooms, all counted from 0.
    static int GetExpRequiredToLevelUp();
    static int GetExpRequiredToLevelUpAtLevel(int shopLevel);
    static float GetUnlockShopRoomCost(int level);
    static float GetUnlockWarehouseRoomCost(int level);

    // Licences by catalogue row, and workers by profile.
    static bool GetIsItemLicenseUnlocked(int index);
    static void SetUnlockItemLicense(int index);
    static bool GetIsWorkerHired(int index);
    static void SetIsWorkerHired(int index, bool isHired);

    // Bills. Only GetBill opens one; the other two do nothing for a bill that has never been asked for.
    static BillData GetBill(EBillType billType);
    static void UpdateBill(EBillType billType, int dueDayChange, float amountToPayChange);
    static void SetBill(EBillType billType, int dayPassed, float amountToPay);

    // Goods: how many the shop owns and what they cost it. Every getter answers None with 0.
    static int GetCurrentTotalItemCount(EItemType itemType);
    static void AddCurrentTotalItemCount(EItemType itemType, int amount);
    static float GetAverageItemCost(EItemType itemType);
    static void SetAverageItemCost(EItemType itemType, float cost);
    static void UpdateAverageItemCost(EItemType itemType, int addItemCount, float unitCost); // also adds the units

    // Goods: the player's price. One that is not set is 0, or with `preventZero` the cost or else the market price.
    static float GetItemPrice(EItemType itemType, bool preventZero = false);
    static void SetItemPrice(EItemType itemType, float price);

    // Goods: the market, in whole cents.
    static float GetItemCost(EItemType itemType);
    static float GetItemMarketPrice(EItemType itemType);
    static float GetItemMarketPriceCustomPercent(EItemType itemType, float percent);
    static void AddItemPricePercentChange(EItemType itemType, float percentChange);
    static void UpdateItemPricePercentChange(); // adds today's moves to the histories

    // Cards: the save index. Each creature of an expansion's shown list has a block of places, first the borders
    // without foil and then with. `isDestiny` tells black Ghost cards from white and means nothing in other expansions.
    static int GetCardSaveIndex(const CardData& cardData);
    static CardData GetCardData(int index, ECardExpansionType expansion, bool isDestiny);
    static EMonsterType GetMonsterTypeFromCardSaveIndex(int index, ECardExpansionType expansion);
    static ECardBorderType GetCardBorderType(int index, ECardExpansionType expansion); // as shown
    static int GetCardAmountPerMonsterType(ECardExpansionType expansion, bool includeFoilCount = true);
    static constexpr int GetCardCollectionDataCount() { return 2000; } // no card list is shorter

    // Cards: the collection. Here and below, an expansion without lists reads as 0 or empty and ignores changes.
    static int GetCardAmount(const CardData& cardData);
    static int GetCardAmountByIndex(int index, ECardExpansionType expansion, bool isDestiny);
    static bool IsCardUnlocked(ECardExpansionType expansion, int index, bool isDestiny);
    static bool HasEnoughCardAmount(ECardExpansionType expansion, int index, int amount, bool isDestiny);
    static void AddCard(const CardData& cardData, int addAmount);
    static void SetCard(const CardData& cardData, int amount);
    static void ReduceCard(const CardData& cardData, int reduceAmount);
    static void ReduceCardUsingIndex(int index, ECardExpansionType expansion, bool isDestiny, int reduceAmount);
    static const std::vector<int>& GetCardCollectedList(ECardExpansionType expansion, bool isDestiny);
    static const std::vector<bool>& GetIsCardCollectedList(ECardExpansionType expansion, bool isDestiny);
    static int GetCardCollectedAmount(ECardExpansionType expansion, bool isDestiny); // different cards held
    static int GetTotalCardCollectedAmount();
    static float GetCardAlbumTotalValue(ECardExpansionType expansion, bool isDestiny);
    static void AddChampionCard(EMonsterType monsterType);
    static void AddSpecialEventCard(EMonsterType monsterType);

    // Cards: the player's price, 0 while not set.
    static float GetCardPrice(const CardData& cardData);
    static float GetCardPriceUsingIndex(int index, ECardExpansionType expansion, bool isDestiny);
    static void SetCardPrice(const CardData& cardData, float priceSet);

    // Cards: the market.
    static float GetCardMarketPrice(const CardData& cardData);
    static float GetCardMarketPrice(int index, ECardExpansionType expansion, bool isDestiny);
    static float GetCardMarketPriceCustomPercent(int index, ECardExpansionType expansion, bool isDestiny,
                                                 float percent);
    static void SetCardGeneratedMarketPrice(int index, ECardExpansionType expansion, bool isDestiny, float price);
    static float GetCardPricePercentChange(int index, ECardExpansionType expansion, bool isDestiny);
    static void AddCardPricePercentChange(int index, ECardExpansionType expansion, bool isDestiny, float percentChange);
    static std::vector<float> GetPastCardPricePercentChange(int index, ECardExpansionType expansion, bool isDestiny);
    static void UpdatePastCardPricePercentChange(); // adds today's moves to the histories

    // Cards: what a face says, in the player's language.
    static std::string GetCardBorderName(ECardBorderType border);
    static std::string GetFullCardTypeName(const CardData& cardData, bool ignoreRarity = false);
    static int GetCardFameAmount(const CardData& cardData);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CPlayer_OnSetCoin(const CEventPlayer_SetCoin& event);
    void CPlayer_OnAddCoin(const CEventPlayer_AddCoin& event);
    void CPlayer_OnReduceCoin(const CEventPlayer_ReduceCoin& event);
    void CPlayer_OnAddFame(const CEventPlayer_AddFame& event);
    void CPlayer_OnSetFame(const CEventPlayer_SetFame& event);
    void CPlayer_OnAddShopExp(const CEventPlayer_AddShopExp& event);
    void CPlayer_OnSetShopExp(const CEventPlayer_SetShopExp& event);

    // What goods and cards share.
    static void MoveMarket(float& percent, float percentChange);
    static void AddToHistory(std::vector<float>& history, float percent);
};

} // namespace foil
