/*
 * Keeps the game data of the run and changes it when player events arrive. Static functions give
 * prices, level costs, licenses, workers and bills, while the handlers, subscribed while the
 * component is enabled, apply coins, fame and experience. Everything works on the one CGameData
 * behind Data(), so a new game replaces its contents in place. Experience is turned into levels
 * one at a time, and the shop's new level is announced once at the end.
 */
#include "framework/state/CPlayerData.h"

#include "framework/events/CEventManager.h"
#include "mobile/calling/MyGlobalAdsHandler.h"
#include "shopfloor/objects/ShelfManager.h"
#include "ui/tutorial/TutorialManager.h"

namespace foil
{

namespace
{

constexpr int kMostFame = 99'999'999;
constexpr float kDeepestDebt = -100'000'000;

struct LiveGame
{
    CGameData data = CGameData::NewGame();
};

// Stops at the ends of int, which a number from a file may be close to.
void Increase(int& total, int amount)
{
    // The sum is made in double, which holds it exactly, because adding the ints directly could
    // overflow.
    total = TruncateToInt(static_cast<double>(total) + amount);
}

// Turns experience into one level, if there is enough.
bool TryLevelUp()
{
    CGameData& game = CPlayerData::Data();
    // The price is read before the level rises. With 800 points at level 0, the first level costs
    // 250 and the next 460, which leaves 90 at level 2, where 690 are needed.
    const int needed = CPlayerData::GetExpRequiredToLevelUp();
    if (game.m_ShopExpPoint < needed)
        return false;
    Increase(game.m_ShopExpPoint, -needed);
    Increase(game.m_ShopLevel, 1);
    return true;
}

void AnnounceLevelsSince(int formerLevel)
{
    // A gain of several levels queues one event, which carries the last of them.
    if (CPlayerData::Data().m_ShopLevel > formerLevel)
        CEventManager::QueueEvent(CEventPlayer_ShopLeveledUp{CPlayerData::Data().m_ShopLevel});
}

BillData* FindBill(EBillType billType)
{
    // The pointer returned leads into this vector and must not be kept across GetBill(), which may
    // add to the list.
    std::vector<BillData>& bills = CPlayerData::Data().m_BillList;
    const auto found = std::ranges::find(bills, billType, &BillData::billType);
    return found == bills.end() ? nullptr : &*found;
}

} // namespace

CGameData& CPlayerData::Data()
{
    return PerRun<LiveGame>().data;
}

void CPlayerData::CreateDefaultData()
{
    CGameData& game = Data();
    const CGameData former = std::exchange(game, CGameData::NewGame());
    // These values outlast the old game. Any other field that should survive a restart must be
    // copied here too.
    game.m_SaveIndex = former.m_SaveIndex;
    game.m_SaveCycle = former.m_SaveCycle;
    game.m_LastLoginAccountID = former.m_LastLoginAccountID;
    game.m_CloudSaveCountdown = former.m_CloudSaveCountdown;
    game.m_MusicVolumeDecrease = former.m_MusicVolumeDecrease;
    game.m_SoundVolumeDecrease = former.m_SoundVolumeDecrease;
    game.m_DebugString = former.m_DebugString;
    game.m_DebugString2 = former.m_DebugString2;
    game.m_LastLocalExitTime = DateTime::UtcNow();

    // Coins and fame were replaced directly, so their listeners are told here. The handlers below
    // write the same numbers again.
    CEventManager::QueueEvent(CEventPlayer_SetCoin{game.m_CoinAmount});
    CEventManager::QueueEvent(CEventPlayer_SetFame{game.m_FamePoint});
    if (const Ref<ShelfManager> furniture = ShelfManager::Existing())
        furniture->SaveInteractableObjectData(true);
}

void CPlayerData::ResetData()
{
    CreateDefaultData();
    CEventManager::QueueEvent(CEventPlayer_ChangeScene{ELevelName::Start});
}

int CPlayerData::GetExpRequiredToLevelUp()
{
    return GetExpRequiredToLevelUpAtLevel(Data().m_ShopLevel);
}

int CPlayerData::GetExpRequiredToLevelUpAtLevel(int shopLevel)
{
    // Worked out in double because int would overflow: at level 15,000 the result is
    // 2,253,000,250.
    return TruncateToInt((10.0 * shopLevel + 200) * shopLevel + 250);
}

// The step from one room's price to the next grows after every fourth shop room and every second warehouse room.
float CPlayerData::GetUnlockShopRoomCost(int level)
{
    // The integer division makes the price jump: level 3 costs 100 * 3 + 300 = 600, level 4 costs
    // 150 * 4 + 300 = 900 and level 5 costs 1050.
    return static_cast<float>((level / 4 * 50 + 100) * level + 300);
}

float CPlayerData::GetUnlockWarehouseRoomCost(int level)
{
    // Level 1 costs 1500, level 2 costs 700 * 2 + 1000 = 2400 and level 3 costs 3100.
    return static_cast<float>((level / 2 * 200 + 500) * level + 1000);
}

bool CPlayerData::GetIsItemLicenseUnlocked(int index)
{
    return Data().m_IsItemLicenseUnlocked.at(index);
}

void CPlayerData::SetUnlockItemLicense(int index)
{
    Data().m_IsItemLicenseUnlocked.at(index) = true;
}

bool CPlayerData::GetIsWorkerHired(int index)
{
    return Data().m_IsWorkerHired.at(index);
}

void CPlayerData::SetIsWorkerHired(int index, bool isHired)
{
    Data().m_IsWorkerHired.at(index) = isHired;
}

BillData CPlayerData::GetBill(EBillType billType)
{
    const BillData* bill = FindBill(billType);
    // A missing bill is added here, and UpdateBill() and SetBill() ignore a type that has none.
    // The caller gets a copy, so changes to it do not reach the list.
    return bill ? *bill : Data().m_BillList.emplace_back(BillData{billType});
}

void CPlayerData::UpdateBill(EBillType billType, int dueDayChange, float amountToPayChange)
{
    BillData* bill = FindBill(billType);
    // With 0 days passed, a change of 1 day and 0 to pay is ignored, while 1 day and 50 to pay
    // starts the bill again.
    if (bill && (amountToPayChange > 0 || bill->billDayPassed > 0)) // a settled bill does not age
    {
        Increase(bill->billDayPassed, dueDayChange);
        bill->amountToPay += amountToPayChange;
    }
}

void CPlayerData::SetBill(EBillType billType, int dayPassed, float amountToPay)
{
    if (BillData* bill = FindBill(billType))
        *bill = {billType, dayPassed, amountToPay};
}

void CPlayerData::OnCreate()
{
    CEventManager::AddListener(*this, &CPlayerData::CPlayer_OnSetCoin);
    CreateDefaultData();
}

void CPlayerData::OnEnable()
{
    CEventManager::AddListener(*this, &CPlayerData::CPlayer_OnSetCoin);
    CEventManager::AddListener(*this, &CPlayerData::CPlayer_OnAddCoin);
    CEventManager::AddListener(*this, &CPlayerData::CPlayer_OnReduceCoin);
    CEventManager::AddListener(*this, &CPlayerData::CPlayer_OnAddFame);
    CEventManager::AddListener(*this, &CPlayerData::CPlayer_OnSetFame);
    CEventManager::AddListener(*this, &CPlayerData::CPlayer_OnAddShopExp);
    CEventManager::AddListener(*this, &CPlayerData::CPlayer_OnSetShopExp);
}

void CPlayerData::OnDisable()
{
    CEventManager::RemoveListeners(*this);
}

void CPlayerData::CPlayer_OnSetCoin(const CEventPlayer_SetCoin& event)
{
    Data().m_CoinAmount = event.m_CoinValue;
}

void CPlayerData::CPlayer_OnAddCoin(const CEventPlayer_AddCoin& event)
{
    Data().m_CoinAmount += event.m_CoinValue;
    // Coins may go below zero, but a debt deeper than 100,000,000 is wiped. The event tells the
    // other listeners, who know only the amount added.
    if (Data().m_CoinAmount < kDeepestDebt)
    {
        Data().m_CoinAmount = 0;
        CEventManager::QueueEvent(CEventPlayer_SetCoin{0});
    }
}

void CPlayerData::CPlayer_OnReduceCoin(const CEventPlayer_ReduceCoin& event)
{
    Data().m_CoinAmount -= event.m_CoinValue;
}

void CPlayerData::CPlayer_OnAddFame(const CEventPlayer_AddFame& event)
{
    CGameData& game = Data();
    Increase(game.m_FamePoint, event.m_FameValue);
    game.m_FamePoint = Clamp(game.m_FamePoint, 0, kMostFame);
    // The total takes the full amount even where the fame is capped: 50 added to 99,999,990 gives
    // 99,999,999, but the total grows by 50.
    Increase(game.m_TotalFameAdd, event.m_FameValue);
}

void CPlayerData::CPlayer_OnSetFame(const CEventPlayer_SetFame& event)
{
    Data().m_FamePoint = Clamp(event.m_FameValue, 0, kMostFame);
}

void CPlayerData::CPlayer_OnAddShopExp(const CEventPlayer_AddShopExp& event)
{
    CGameData& game = Data();
    Increase(game.m_ShopExpPoint, event.m_ExpValue);
    Increase(game.m_GameReportDataCollect.storeExpGained, event.m_ExpValue);
    Increase(game.m_GameReportDataCollectPermanent.storeExpGained, event.m_ExpValue);

    const int formerLevel = game.m_ShopLevel;
    while (TryLevelUp())
    {
        // The level has already risen here, and its name is one higher still: going from 0 to 1
        // reports Shop_level_2.
        if (const Ref<MyGlobalAdsHandler> adverts = MyGlobalAdsHandler::instance())
            adverts->CustomEvent(fmt::format("Shop_level_{}", game.m_ShopLevel + 1));
        Increase(game.m_GameReportDataCollect.storeLevelGained, 1);
        Increase(game.m_GameReportDataCollectPermanent.storeLevelGained, 1);
        TutorialManager::AddTaskValue(ETutorialTaskCondition::ShopLevel, 1);
    }
    AnnounceLevelsSince(formerLevel);
}

void CPlayerData::CPlayer_OnSetShopExp(const CEventPlayer_SetShopExp& event)
{
    Data().m_ShopExpPoint = event.m_ExpValue;
    const int formerLevel = Data().m_ShopLevel;
    // Levels gained by setting the points count towards neither the reports nor the tutorial,
    // unlike those from CPlayer_OnAddShopExp().
    while (TryLevelUp())
        continue;
    AnnounceLevelsSince(formerLevel);
}

} // namespace foil
