#include "cards/world/Card3dUIGroup.h"
#include "cards/world/InteractableCard3d.h"
#include "customers/checkout/InteractableCashierCounter.h"
#include "customers/checkout/InteractableCustomerCash.h"
#include "customers/checkout/InteractableScanItem.h"
#include "customers/visit/Customer.h"
#include "customers/visit/CustomerManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "framework/events/CEventManager.h"
#include "framework/state/CPlayerData.h"
#include "framework/state/GameInstance.h"
#include "scenes/people/People.h"
#include "shopfloor/items/Item.h"
#include "shopfloor/objects/ShelfManager.h"
#include "ui/tutorial/TutorialManager.h"

// The checkout from the customer's side: the queue, laying out, payment and packing up.
namespace foil
{

namespace
{

constexpr float kQueueReach = 0.1f;
constexpr float kQueueReachGrowth = 0.1f; // a second, while the front place stays out of reach
constexpr float kQueueReachGiveUp = 0.4f;
constexpr float kFirstSpillCheck = 2;     // of the three seconds between checks
constexpr float kCounterTopHeight = 0.9f; // below this, goods have fallen off
constexpr int kItemsPerRow = 8;
constexpr int kItemsPerLayer = 16;
constexpr int kHighestLayer = 2;
constexpr float kRowSpacing = 0.1f;
// Goods are stacked flat in a row of piles along the counter, each good on the lowest pile, its long side toward the
// customer. From the cashier's stand the row runs across the view, so that no pile stands behind another or behind
// the till's screen, and the side of every good in a pile faces the cashier: each can be aimed at as it lies. The row
// is as short as keeps the till's screen in view beside whichever good is aimed at, and holds as many piles as the
// widest good allows. A pile rises no higher than a few goods: the rest of a full bag waits in the customer's hands
// and is laid as scanning makes room, rather than rising into towers in front of the customer. Each good is set down
// on the one below and stays there until it is scanned: loose, a pile slides apart and spreads its goods out of the
// cashier's reach.
constexpr float kRowLength = 0.31f; // along the counter, from the place where goods are laid
constexpr float kPileGap = 0.01f;
constexpr int kFewestPiles = 2; // bulky goods may run a little past the row
constexpr int kMostPiles = 3;
constexpr float kHighestPile = 0.3f;
constexpr int kPileTurn = 3;          // degrees either way, so that a pile looks put down by hand
constexpr float kReachSlack = 0.1f;   // how far goods may shift from where they were laid, as they settle
constexpr float kCardOnlyAbove = 500; // a total this large is always paid by card
constexpr float kCardPossibleFrom = 5;
constexpr int kCardChance = 30;
constexpr int kExpPerItem = 4;
constexpr int kExpPerCard = 10;
constexpr float kCardSpacing = 0.035f;
constexpr float kCardLayerHeight = 0.3f;
constexpr float kCardLift = 0.03f; // above the goods, onto which they drop
constexpr float kCardTurn = -90;   // so that the cashier reads them

// What a customer's wallet holds, by how likely it is to be drawn. The markers pay the total, or the next five.
constexpr float kExactTotal = -2;
constexpr float kNextFive = -1;
constexpr std::array<float, 30> kWalletNotes{1, 5,  10, 20, 50, 100, 5,  10, 20, 5, 10, -1, 5,  10, -1,
                                             5, 10, -2, 1,  5,  1,   20, 50, 1,  1, 5,  10, 20, 50, 100};

float CeilTo(float value, float step)
{
    return std::ceil(value / step) * step;
}

// A customer that does not pay exactly hands over a round sum: the next multiple of 50, 20, 10 or 5 above the total,
// by how large a note it reached for.
float TrimTender(float tender, float limit)
{
    if (tender - limit >= 50)
        tender = CeilTo(limit, 50);
    if (tender <= limit)
        return tender;
    if (tender >= 100)
        return CeilTo(limit, 50);
    if (tender >= 50)
        return CeilTo(limit, 20);
    if (tender >= 20)
        return CeilTo(limit, 10);
    if (tender >= 2)
        return CeilTo(limit, 5);
    if (tender >= 1)
        return tender;
    const int coin = Random::Int(0, 5);
    return coin == 0 ? 10.0f : (coin == 1 ? 5.0f : 1.0f);
}

// Where the i-th thing laid on the counter lies: a row along it, a second row behind, then layers on top.
Vec3 LaidDownAt(const Object& place, int i, float spacing, float layerHeight)
{
    const float along = static_cast<float>(i % kItemsPerRow) * -spacing;
    const float across = i < kItemsPerRow ? 0 : kRowSpacing;
    const float up = static_cast<float>(std::min(i / kItemsPerLayer, kHighestLayer)) * layerHeight;
    return place.Position() + place.Forward() * along + place.Right() * across + kUp * up;
}

// How far a thing reaches along a direction, as it is turned now.
float ExtentOf(const Collider& collider, Vec3 direction)
{
    const OrientedBox box = collider.WorldBox();
    float halfExtent = 0;
    for (int axis = 0; axis < 3; ++axis)
    {
        Vec3 side(0);
        side[axis] = 1;
        halfExtent += std::abs(glm::dot(box.rotation * side, direction)) * box.halfSize[axis];
    }
    return 2 * halfExtent;
}

float HeightOf(const Collider& collider)
{
    return ExtentOf(collider, kUp);
}

// Whether goods still lie where the cashier reaches them: on the top, and near the piles and rows they were laid in,
// so that the till's screen stays in view while they are aimed at.
bool IsWithinCashierReach(const Object& place, Vec3 position)
{
    const Vec3 offset = place.ToLocal(position);
    const float along = -offset.z;
    const float rowLength = kRowLength;
    return position.y >= kCounterTopHeight && along >= -kReachSlack && along <= rowLength + kReachSlack &&
           offset.x >= -kReachSlack && offset.x <= kRowSpacing + kReachSlack;
}

} // namespace

void Customer::ThinkWantToPay()
{
    // Nothing to pay for: a saved record may say otherwise, but a customer with an empty bag would hold up the counter.
    if (m_HasCheckedOut || !HasGoods())
        return ExitShop();
    m_CurrentState = ECustomerState::WantToPay;
    AttemptFindQueue();
}

void Customer::AttemptFindQueue()
{
    m_ReachedEndOfPath = false;
    m_CurrentQueueCashierCounter = ShelfManager::Instance()->GetCashierCounter();
    const Ref<Object> slot =
        m_CurrentQueueCashierCounter ? m_CurrentQueueCashierCounter->GetQueuePosition() : Ref<Object>();
    if (slot)
    {
        m_CurrentQueueCashierCounter->AddCustomerToQueue(*this);
        m_TargetTransform = slot;
        RequestPath();
        m_UnableToFindQueue = false;
        m_CurrentState = ECustomerState::QueuingToPay;
        return;
    }
    m_TargetTransform = CustomerManager::GetRandomShopLocationPoint();
    RequestPath();
    m_UnableToFindQueue = true;
}

void Customer::WaypointEndUpdate()
{
    if (m_CurrentState != ECustomerState::QueuingToPay || m_IsAtPayingPosition || m_IsWaitingForPathCallback)
        return;
    if (!m_TargetTransform)
    {
        m_CurrentState = ECustomerState::Idle;
        return;
    }
    InteractableCashierCounter* counter = m_CurrentQueueCashierCounter.Get();
    if (!counter)
        return ThinkWantToPay();

    const Vec3 slot = m_TargetTransform->Position();
    const bool isFront = counter->IsCustomerAtPayingPosition(slot);
    if (Distance(GetObject().Position(), slot) < m_CounterQueueDistanceReducer + kQueueReach)
        m_IsAtPayingPosition = isFront;
    if (m_IsAtPayingPosition)
        return ReachPayingPosition();
    if (!isFront)
        return;
    // The front place stays out of reach: the tolerance widens, and at last the customer queues again.
    m_CounterQueueDistanceReducer += kQueueReachGrowth * Time::Delta();
    if (m_CounterQueueDistanceReducer <= kQueueReachGiveUp)
        return;
    m_CounterQueueDistanceReducer = 0;
    counter->RemoveCustomerFromQueue(*this);
    counter->RemoveCurrentCustomerFromQueue();
    ThinkWantToPay();
}

void Customer::ReachPayingPosition()
{
    InteractableCashierCounter& counter = *m_CurrentQueueCashierCounter;
    m_CounterQueueDistanceReducer = 0;
    FaceTowards(counter.GetObject().Position());
    m_CurrentState = ECustomerState::ReadyToPay;
    ShowBag(false);
    counter.SetPlsaticBagVisibility(true);
    counter.UpdateCashierCounterState(ECashierCounterState::ScanningItem);
    counter.UpdateCurrentCustomer(*this);
    // Everything is scanned anew, whatever was counted before.
    m_ItemScannedCount = 0;
    m_TotalScannedItemCost = 0;
    LayOutGoods();
    m_IsCheckScanItemOutOfBound = true;
    m_CheckScanItemOutOfBoundTimer = kFirstSpillCheck;
}

void Customer::LayOutGoods()
{
    const Object& place = *m_CurrentQueueCashierCounter->m_CustomerPlaceItemPos;
    // Turned as they will lie, the widest good sets how many piles the row holds.
    float widest = 0;
    for (const Ref<Item>& item : m_ItemInBagList)
    {
        const float turn = static_cast<float>(Random::Int(-kPileTurn, kPileTurn));
        item->GetObject().SetRotation(place.Rotation() * Euler(0, 90 + turn, 0) * Euler(90, 0, 0));
        widest = std::max(widest, ExtentOf(*item->m_Collider, place.Forward()));
    }
    m_PilePitch = widest + kPileGap;
    m_PileCount = std::clamp(static_cast<int>(std::ceil(kRowLength / m_PilePitch)), kFewestPiles, kMostPiles);
    m_LaidItemCount = 0;
    LayWaitingGoods();
    LayOutCards();
}

void Customer::LayWaitingGoods()
{
    std::vector<float> tops = SettlePiles();
    while (m_LaidItemCount < Count(m_ItemInBagList))
    {
        const auto lowest = std::ranges::min_element(tops);
        Item& item = *m_ItemInBagList[m_LaidItemCount];
        const float height = HeightOf(*item.m_Collider);
        if (*lowest > 0 && *lowest + height > kHighestPile)
            return;
        LayOnPile(item, static_cast<int>(lowest - tops.begin()), *lowest);
        *lowest += height;
        ++m_LaidItemCount;
    }
}

// Goods were laid on top of each other, so in the order they were laid each comes down onto the one below it that
// is still waiting to be scanned. Returns the top of each pile, above the place where goods are laid.
std::vector<float> Customer::SettlePiles()
{
    const Object& place = *m_CurrentQueueCashierCounter->m_CustomerPlaceItemPos;
    std::vector<float> tops(m_PileCount, 0.0f);
    for (int i = 0; i < m_LaidItemCount; ++i)
    {
        Item& item = *m_ItemInBagList[i];
        if (!item.m_InteractableScanItem || !item.m_InteractableScanItem->IsNotScanned())
            continue;
        Object& object = item.GetObject();
        const float along = -glm::dot(object.Position() - place.Position(), place.Forward());
        const int pile = std::clamp(static_cast<int>(along / m_PilePitch), 0, m_PileCount - 1);
        const float height = HeightOf(*item.m_Collider);
        const float bottom = item.m_Collider->WorldBox().center.y - height / 2;
        object.SetPosition(object.Position() + kUp * (place.Position().y + tops[pile] - bottom));
        tops[pile] += height;
    }
    return tops;
}

void Customer::LayOnPile(Item& item, int pile, float pileTop)
{
    InteractableCashierCounter& counter = *m_CurrentQueueCashierCounter;
    const Object& place = *counter.m_CustomerPlaceItemPos;
    Object& object = item.GetObject();
    item.StopLerp();
    object.SetParent(counter.GetObject());
    const float along = (static_cast<float>(pile) + 0.5f) * m_PilePitch;
    const Vec3 spot = place.Position() - place.Forward() * along + kUp * pileTop;
    object.SetPosition(spot);
    const float height = HeightOf(*item.m_Collider);
    const float bottom = item.m_Collider->WorldBox().center.y - height / 2;
    object.SetPosition(spot + kUp * (spot.y - bottom));
    item.m_Mesh->SetEnabled(true);
    object.SetActive(true);
    item.m_Collider->SetEnabled(true);
    item.m_Rigidbody->SetKinematic(true);
    InteractableScanItem& scan = item.ScanSide();
    scan.SetEnabled(true);
    scan.RegisterScanItem(*this, counter, counter.m_ScannedItemLerpPos.Get());
}

void Customer::LayOutCards()
{
    InteractableCashierCounter& counter = *m_CurrentQueueCashierCounter;
    const Object& place = *counter.m_CustomerPlaceItemPos;
    // Cards are laid in rows over the goods, flat and face up so that the cashier can see what they are.
    const std::vector<float> tops = SettlePiles();
    const float goodsTop = *std::ranges::max_element(tops);
    for (int i = 0; i < Count(m_CardInBagList); ++i)
    {
        InteractableCard3d& card = *m_CardInBagList[i];
        Object& object = card.GetObject();
        card.StopLerpToTransform();
        object.SetParent(counter.GetObject());
        object.SetPosition(LaidDownAt(place, i, kCardSpacing, kCardLayerHeight) + kUp * (goodsTop + kCardLift));
        const float turn = kCardTurn + static_cast<float>(Random::Int(-10, 10));
        object.SetRotation(place.Rotation() * Euler(0, turn, 0) * Euler(90, 0, 0));
        object.SetLocalScale(Vec3(1));
        object.SetActive(true);
        if (const Ref<Card3dUIGroup> face = card.GetCardUI())
            face->GetObject().SetActive(true);
        card.SetTargetRotation(kNoRotation);
        if (card.m_Collider)
            card.m_Collider->SetEnabled(true);
        if (card.m_Rigidbody)
            card.m_Rigidbody->SetKinematic(false);
        card.RegisterScanCard(*this, counter.m_ScannedItemLerpPos.Get());
    }
}

// Goods knocked off the counter, or pushed out of the cashier's reach, are put back where they were laid.
void Customer::CheckItemOutOfCashierBound()
{
    if (!m_CurrentQueueCashierCounter)
        return;
    const Object& place = *m_CurrentQueueCashierCounter->m_CustomerPlaceItemPos;
    for (const Ref<Item>& item : m_ItemInBagList)
    {
        if (!item || !item->m_InteractableScanItem || !item->m_InteractableScanItem->IsNotScanned())
            continue;
        Object& object = item->GetObject();
        if (IsWithinCashierReach(place, object.Position()))
            continue;
        object.SetPosition(place.Position());
        item->m_Rigidbody->SetVelocity(Vec3(0));
    }
    for (const Ref<InteractableCard3d>& card : m_CardInBagList)
    {
        if (!card || !card->IsNotScanned())
            continue;
        Object& object = card->GetObject();
        if (IsWithinCashierReach(place, object.Position()))
            continue;
        object.SetPosition(place.Position() + kUp * kCardLift);
        if (card->m_Rigidbody)
            card->m_Rigidbody->SetVelocity(Vec3(0));
    }
}

void Customer::OnItemScanned(Item& item)
{
    ++m_ItemScannedCount;
    const float price = item.m_CurrentPrice;
    if (m_CurrentQueueCashierCounter)
        m_CurrentQueueCashierCounter->AddScannedItemCostTotal(price, item.GetItemType());
    const double divide = GameInstance::GetCurrencyRoundDivideAmount();
    m_TotalScannedItemCost = static_cast<float>(RoundToInt((m_TotalScannedItemCost + price) * divide) / divide);
    if (m_CurrentQueueCashierCounter)
        LayWaitingGoods();
    EvaluateFinishScanItem();
}

void Customer::EvaluateFinishScanItem()
{
    if (m_ItemScannedCount < Count(m_ItemInBagList) + Count(m_CardInBagList) || !m_CurrentQueueCashierCounter)
        return;
    const float total = m_TotalScannedItemCost;
    const int roll = Random::Int(0, 100);
    const bool isCard = total >= kCardOnlyAbove || (total >= kCardPossibleFrom && roll < kCardChance);
    m_CustomerCash->SetIsCard(isCard);
    m_CustomerCash->GetObject().SetActive(true);
    m_Anim->SetBool(people::kHandingOverCash, true);
    InteractableCashierCounter& counter = *m_CurrentQueueCashierCounter;
    counter.SetCustomerPaidAmount(isCard, GetRandomPayAmount(total));
    counter.UpdateCashierCounterState(ECashierCounterState::TakingCash);
    m_IsCheckScanItemOutOfBound = false;
}

float Customer::GetRandomPayAmount(float limit)
{
    CustomerManager& manager = *CustomerManager::Instance();
    const float total = limit;
    float tender = 0;
    while (tender < limit)
    {
        const float note = Random::Pick(kWalletNotes);
        if (note == kExactTotal)
            tender = total;
        else if (note == kNextFive)
            tender = CeilTo(total, 5);
        else
            tender += note;
    }
    if (Random::Int(0, 100) < manager.GetCustomerExactChangeChance())
        tender = total;

    if (RoundToInt(static_cast<double>(tender) * 100) == RoundToInt(static_cast<double>(total) * 100))
        manager.ResetCustomerExactChangeChance();
    else
    {
        manager.AddCustomerExactChangeChance();
        tender = TrimTender(tender, limit);
    }
    return RoundToCents(tender);
}

void Customer::OnCashTaken(bool /*isCard*/)
{
    m_CustomerCash->GetObject().SetActive(false);
    m_Anim->SetBool(people::kHandingOverCash, false);
    if (!m_CurrentQueueCashierCounter)
        return;
    m_CurrentQueueCashierCounter->StartGivingChange();
    m_CurrentQueueCashierCounter->UpdateCashierCounterState(ECashierCounterState::GivingChange);
}

void Customer::CounterGiveChangeCompleted()
{
    OnPayingDone();
}

void Customer::OnPayingDone()
{
    m_IsAtPayingPosition = false;
    m_HasCheckedOut = true;
    m_Path.clear();
    m_HasPath = false;

    ShowBag(HasGoods());
    m_Anim->SetBool(people::kHoldingBag, true);
    if (m_CurrentQueueCashierCounter)
    {
        InteractableCashierCounter& counter = *m_CurrentQueueCashierCounter;
        counter.SetPlsaticBagVisibility(false);
        counter.UpdateCashierCounterState(ECashierCounterState::Idle);
        counter.UpdateCurrentCustomer({});
        Run(DelayRemoveCustomerFromQueue(Random::Float(0.25f, 1)));
    }
    const float volume = BagVolume();
    PackGoodsIntoBag();
    BookSales();
    DetermineShopAction();
    const int items = Count(m_ItemInBagList);
    const int cards = Count(m_CardInBagList);
    CEventManager::QueueEvent(
        CEventPlayer_AddShopExp{RoundToInt(volume) + kExpPerItem * items + kExpPerCard * cards, false});
}

void Customer::PackGoodsIntoBag()
{
    Object& bag = *m_ShoppingBagTransform;
    for (const Ref<Item>& item : m_ItemInBagList)
    {
        if (!item)
            continue;
        Object& object = item->GetObject();
        item->StopLerp();
        object.SetParent(bag);
        object.MatchPose(bag);
        object.SetActive(false);
        item->m_Collider->SetEnabled(false);
        item->m_Rigidbody->SetKinematic(true);
        if (item->m_InteractableScanItem)
        {
            item->m_InteractableScanItem->Unregister();
            item->m_InteractableScanItem->SetEnabled(false);
        }
    }
    for (const Ref<InteractableCard3d>& card : m_CardInBagList)
    {
        if (!card)
            continue;
        Object& object = card->GetObject();
        card->StopLerpToTransform();
        card->Unregister();
        object.SetParent(bag);
        object.MatchPose(bag);
        if (const Ref<Card3dUIGroup> face = card->GetCardUI())
            face->GetObject().SetActive(false);
        object.SetActive(false);
        if (card->m_Collider)
            card->m_Collider->SetEnabled(false);
        if (card->m_Rigidbody)
            card->m_Rigidbody->SetKinematic(true);
    }
}

// What was paid for is booked as it is paid, in today's record and the whole game's.
void Customer::BookSales() const
{
    if (!HasGoods())
        return;
    float itemEarning = 0;
    for (const Ref<Item>& item : m_ItemInBagList)
        if (item)
            itemEarning += item->m_CurrentPrice;
    float cardEarning = 0;
    for (const Ref<InteractableCard3d>& card : m_CardInBagList)
        if (card)
            cardEarning += card->GetCurrentPrice();
    const int cards = Count(m_CardInBagList);
    for (GameReportDataCollect* report :
         {&CPlayerData::Data().m_GameReportDataCollect, &CPlayerData::Data().m_GameReportDataCollectPermanent})
    {
        if (!m_ItemInBagList.empty())
        {
            ++report->customerBoughtItem;
            report->itemAmountSold += Count(m_ItemInBagList);
            report->totalItemEarning += itemEarning;
        }
        if (cards > 0)
        {
            ++report->customerBoughtCard;
            report->cardAmountSold += cards;
            report->totalCardEarning += cardEarning;
        }
        ++report->checkoutCount;
    }
    if (cards > 0)
        TutorialManager::AddTaskValue(ETutorialTaskCondition::SellCard, static_cast<float>(cards));
}

Sequence Customer::DelayRemoveCustomerFromQueue(float waitTime)
{
    const Ref<InteractableCashierCounter> counter = m_CurrentQueueCashierCounter;
    co_await Seconds(waitTime);
    // The counter may have been cleared meanwhile, at a day start, and have others at its front by now.
    if (!counter || std::ranges::count(counter->GetCustomerListInQueue(), Ref<Customer>(*this)) == 0)
        co_return;
    counter->RemoveCustomerFromQueue(*this);
    counter->RemoveCurrentCustomerFromQueue();
}

void Customer::OnCashierCounterQueueMoved(int index)
{
    Run(DelayQueueMoved(index));
}

Sequence Customer::DelayQueueMoved(int index)
{
    if (index > 0)
        co_await Seconds(Random::Float(0.25f, 0.4f) * static_cast<float>(index));
    m_ReachedEndOfPath = false;
    RequestPath();
}

} // namespace foil
