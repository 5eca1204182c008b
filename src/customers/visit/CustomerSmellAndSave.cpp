/*
 * Handles how a customer smells and reacts to smell, and turns it into a save record and back.
 * Smell lives in a flag, a meter, an effect and the manager's list of smelly customers, which have
 * to agree, so the methods here change them together. Loading puts back the plain fields, the pose
 * and the smell, then the bag, and last restarts the search or payment the saved state stands for,
 * because that choice looks at the bag.
 */
#include "cards/ui/CardUI.h"
#include "cards/world/Card3dUIGroup.h"
#include "cards/world/InteractableCard3d.h"
#include "customers/visit/Customer.h"
#include "customers/visit/CustomerManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/text/Localization.h"
#include "framework/state/CPlayerData.h"
#include "framework/tables/InventoryBase.h"
#include "scenes/people/People.h"
#include "shopfloor/items/Item.h"
#include "shopfloor/items/ItemSpawnManager.h"

// Smell, and the customer's save record.
namespace foil
{

namespace
{

constexpr int kFreshStench = 10;
constexpr int kStenchChancePerSmellyCustomer = 15;
constexpr std::string_view kStenchComplaints[] = {"Ugh, the stench...", "It's too smelly!", "Omg this place stinks!"};

// What a saved state comes back as: a walk or a queue place is not saved, so the customer thinks again.
ECustomerState FoldForSaving(ECustomerState state)
{
    // PlayingAtTable and ExitingShop are written as they are, yet ResumableState turns both into
    // Idle when LoadCustomerSaveData reads them.
    switch (state)
    {
    case ECustomerState::WantToBuyItem:
    case ECustomerState::WantToPay:
    case ECustomerState::ExitingShop:
    case ECustomerState::WantToBuyCard:
    case ECustomerState::WantToPlayGame:
    case ECustomerState::PlayingAtTable:
        return state;
    case ECustomerState::QueuingToPay:
    case ECustomerState::ReadyToPay:
        return ECustomerState::WantToPay;
    default:
        return ECustomerState::Idle;
    }
}

// A state read from a file that a restored customer can resume; anything else starts it idle.
ECustomerState ResumableState(ECustomerState state)
{
    switch (state)
    {
    case ECustomerState::WantToBuyItem:
    case ECustomerState::WantToPay:
    case ECustomerState::WantToBuyCard:
    case ECustomerState::WantToPlayGame:
        return state;
    default:
        return ECustomerState::Idle;
    }
}

bool IsKnownItemType(EItemType type)
{
    // An item number that has no name in this game counts as unknown, so RestoreBag can skip it.
    return type != EItemType::None && !NamesOf(type).NameOf(static_cast<int>(type)).empty();
}

} // namespace

// Smell.

void Customer::SetSmelly()
{
    m_IsSmelly = true;
    m_SmellyMeter = kFreshStench;
    CustomerManager::Instance()->AddToSmellyCustomerList(*this);
    m_SmellyFX->SetActive(true);
}

void Customer::SetClean()
{
    m_SmellyMeter = 0;
    m_SmellyFX->SetActive(false);
    StopBeingSmelly();
}

// Only the flag and the list entry go here; SetClean and DeodorantSprayCheck see to the meter and
// the effect.
void Customer::StopBeingSmelly()
{
    m_IsSmelly = false;
    CustomerManager::Instance()->RemoveFromSmellyCustomerList(*this);
}

void Customer::DeodorantSprayCheck(Vec3 sprayPos, float range, int potency)
{
    // Height is ignored: a customer 3 along x and 4 along z away is at distance 5, and a range of
    // exactly 5 doesn't reach it.
    Vec3 apart = GetObject().Position() - sprayPos;
    apart.y = 0;
    if (glm::length(apart) >= range)
        return;
    // A customer in range reacts whether smelly or not, and a further spray starts the reaction's
    // timer again.
    m_IsBeingSprayed = true;
    m_BeingSprayedResetTimer = 0;
    m_BeingSprayedResetTimeMax = Random::Float(1.5f, 3.5f);
    m_Anim->SetBool(people::kIsBeingSprayed, true);
    if (!m_IsSmelly)
        return;
    // A fresh stench of 10 sprayed with potency 4 goes to 6, 2 and then below zero, so the third
    // spray cleans. m_IsSmelly is then false, which keeps later sprays from counting the same
    // cleaning again.
    m_SmellyMeter -= potency;
    if (m_SmellyMeter > 0)
        return;
    m_SmellyMeter = 0;
    m_SmellyFX->SetActive(false);
    m_CleanFX->SetActive(true);
    StopBeingSmelly();
    ++CPlayerData::Data().m_GameReportDataCollect.smellyCustomerCleaned;
    ++CPlayerData::Data().m_GameReportDataCollectPermanent.smellyCustomerCleaned;
}

bool Customer::StenchLeaveCheck()
{
    if (!m_IsInsideShop || m_IsSmelly)
        return false;
    const CustomerManager& manager = *CustomerManager::Instance();
    const int smelly = manager.GetSmellyCustomerInsideShopCount();
    const int roll = Random::Int(0, 100);
    // Each smelly customer in the shop adds 15 to the chance: two make 30, and from seven on, at
    // 105, every roll passes and only the distance decides.
    if (smelly <= 0 || roll >= kStenchChancePerSmellyCustomer * smelly ||
        !manager.IsWithinSmellyCustomerRange(GetObject().Position()))
        return false;
    std::vector<std::string> lines;
    for (const std::string_view line : kStenchComplaints)
        lines.push_back(Localization::Translate(line));
    PopupText(lines, 100);
    // A seat or queue place has to go back before the customer heads off.
    ReleaseTable();
    if (!m_HasCheckedOut && HasGoods())
        ThinkWantToPay();
    else
        ExitShop();
    return true;
}

// Saving.

CustomerSaveData Customer::GetCustomerSaveData() const
{
    CustomerSaveData data;
    data.currentState = FoldForSaving(m_CurrentState);
    data.hasPlayedGame = m_HasPlayedGame;
    data.hasCheckedOut = m_HasCheckedOut;
    data.hasTookItemFromShelf = m_HasTookItemFromShelf;
    data.hasTookCardFromShelf = m_HasTookCardFromShelf;
    data.isInsideShop = m_IsInsideShop;
    data.isSmelly = m_IsSmelly;
    data.smellyMeter = m_SmellyMeter;
    data.currentCostTotal = m_CurrentCostTotal;
    data.maxMoney = m_MaxMoney;
    data.totalScannedItemCost = m_TotalScannedItemCost;
    data.currentPlayTableFee = m_CurrentPlayTableFee;
    data.pos.SetData(GetObject().Position());
    data.rot.SetData(GetObject().Rotation());
    // After payment the four bag lists stay absent, which differs from the empty lists of a
    // customer with nothing.
    if (m_HasCheckedOut)
        return data;
    data.itemInBagList.emplace();
    data.itemInBagPriceList.emplace();
    for (const Ref<Item>& item : m_ItemInBagList)
    {
        // Kind and price are added together or not at all, since RestoreBag pairs them by
        // position.
        if (!item)
            continue;
        data.itemInBagList->push_back(item->GetItemType());
        data.itemInBagPriceList->push_back(item->m_CurrentPrice);
    }
    data.cardInBagList.emplace();
    data.cardInBagPriceList.emplace();
    for (const Ref<InteractableCard3d>& card : m_CardInBagList)
    {
        if (!card || !card->GetCardUI())
            continue;
        data.cardInBagList->push_back(card->GetCardUI()->m_CardUI->GetCardData());
        data.cardInBagPriceList->push_back(card->GetCurrentPrice());
    }
    return data;
}

void Customer::LoadCustomerSaveData(const CustomerSaveData& data)
{
    m_Timer = 0;
    m_CurrentState = ResumableState(data.currentState);
    m_HasCheckedOut = data.hasCheckedOut;
    m_HasPlayedGame = data.hasPlayedGame;
    m_HasTookCardFromShelf = data.hasTookCardFromShelf;
    m_IsInsideShop = data.isInsideShop;
    m_SmellyMeter = data.smellyMeter;
    m_CurrentCostTotal = data.currentCostTotal;
    m_MaxMoney = data.maxMoney;
    m_CurrentPlayTableFee = data.currentPlayTableFee;
    // Whatever was scanned before the save is scanned again, so the count starts from nothing.
    m_TotalScannedItemCost = 0;

    Object& self = GetObject();
    // A rotation has to be of unit length, which numbers read from a save needn't be.
    self.SetPose(data.pos.Data(), glm::normalize(data.rot.Data()));
    m_LastFramePos = self.Position();
    m_TargetLerpRotation = self.Rotation();

    m_IsSmelly = data.isSmelly;
    m_SmellyFX->SetActive(m_IsSmelly);
    if (m_IsSmelly)
        CustomerManager::Instance()->AddToSmellyCustomerList(*this);
    else
        CustomerManager::Instance()->RemoveFromSmellyCustomerList(*this);

    // A customer that has paid has no bag lists saved, so the bag is only shown.
    if (m_HasCheckedOut)
    {
        ShowBag(true);
        return;
    }
    // The bag is filled before the state resumes, as ThinkWantToPay depends on what is in it.
    RestoreBag(data);
    if (m_CurrentState == ECustomerState::WantToPay)
        ThinkWantToPay(); // an empty bag has nothing to pay for, and leaves
    else if (m_CurrentState == ECustomerState::WantToBuyItem)
        AttemptFindShelf();
    else if (m_CurrentState == ECustomerState::WantToBuyCard)
        AttemptFindCardShelf();
    else if (m_CurrentState == ECustomerState::WantToPlayGame)
        AttemptFindPlayTable();
}

// Goods come back hidden in the bag. A kind this game does not know, or one without a price, is left out.
void Customer::RestoreBag(const CustomerSaveData& data)
{
    const std::vector<EItemType> noTypes;
    const std::vector<float> noPrices;
    const std::vector<EItemType>& types = data.itemInBagList ? *data.itemInBagList : noTypes;
    const std::vector<float>& prices = data.itemInBagPriceList ? *data.itemInBagPriceList : noPrices;
    // Lists of unequal length are read up to the shorter: three kinds and two prices give back two
    // items at most.
    const int count = std::min(Count(types), Count(prices));
    for (int i = 0; i < count; ++i)
    {
        if (!IsKnownItemType(types[i]))
            continue;
        Item& item = ItemSpawnManager::GetItem(*m_ShoppingBagTransform);
        item.SetMesh(types[i]);
        PutInBag(item, prices[i]);
    }
    RestoreCards(data);
    ShowBag(HasGoods());
}

void Customer::PutInBag(Item& item, float price)
{
    Object& object = item.GetObject();
    // As a child of the bag the item follows it, unseen. With the collider off and the body
    // kinematic, physics neither hits nor moves it.
    object.SetParent(m_ShoppingBagTransform.Get());
    object.MatchPose(*m_ShoppingBagTransform);
    object.SetActive(false);
    item.m_CurrentPrice = price;
    item.m_Collider->SetEnabled(false);
    item.m_Rigidbody->SetKinematic(true);
    m_ItemInBagList.emplace_back(item);
}

} // namespace foil
