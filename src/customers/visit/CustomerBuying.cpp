/*
 * Takes a customer from the search for a shelf to goods in the bag, and voices its opinion of the
 * prices. AttemptFindShelf picks a target and starts the walk, OnReachedShelf judges what is there
 * on arrival, and TakeItemFromShelf buys. Each take ends by starting a delayed decision, which
 * either sends the customer on to more shopping or to pay. Failed searches and refusals add to a
 * shared failure count, while the running cost total is held against the money cap across shelves.
 * PopupText and the delayed sequences also serve the buying of cards.
 */
#include "customers/visit/Customer.h"
#include "customers/visit/CustomerManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/text/Localization.h"
#include "framework/state/CPlayerData.h"
#include "framework/tables/InventoryBase.h"
#include "scenes/people/People.h"
#include "shopfloor/items/Item.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/shelves/Shelf.h"
#include "shopfloor/tags/PricePopupSpawner.h"

// Buying stock: finding a shelf, judging each price, filling the bag, and saying what the customer thinks.
namespace foil
{

namespace
{

// Tested between shelves and not while taking, so a single shelf can carry the bag past it; the
// customer then goes to pay.
constexpr float kBagVolumeLimit = 50;
constexpr int kKeepShoppingChance = 50;
constexpr int kWishComplaintChance = 80;
constexpr int kPriceSpeechChance = 15;
constexpr float kFinishShoppingDelay = 1.5f;
constexpr float kLeaveAfterLostShelves = 2;
constexpr float kPriceWorthSaying = 2; // cheaper prices are not named

// Lines by how likely the price makes a purchase. Each is a translation key; XXX stands for a name or a price.
struct SpeechBand
{
    // The smallest chance that belongs to the band. The first match wins, so the bands must stay
    // sorted from high to low.
    int lowestChance;
    std::vector<std::pair<std::string_view, char>> lines; // 'n' name, 'p' price, 0 neither
};

// The bands from the likeliest purchase down; every line is a translation key.
const std::vector<SpeechBand>& ItemSpeech()
{
    static const std::vector<SpeechBand> bands = {
        {100, {{"Buy buy buy!!", 0}, {"Wow this is the cheapest I've seen!", 0}, {"What a steal!", 0}}},
        {90, {{"Cheap XXX. What a bargain!", 'n'}, {"This is tempting!", 0}, {"Wow so cheap!", 0}}},
        {70, {{"XXX bucks for this is fair.", 'p'}, {"Good price!", 0}, {"Wow, gotta take one of these.", 0}}},
        {50,
         {{"Fair price for a XXX.", 'n'},
          {"Not a bad price really.", 0},
          {"Fair price I'd say.", 0},
          {"This is fine.", 0}}},
        {30,
         {{"XXX is a little expensive, hmm...", 'n'},
          {"Can't decide if I really want this.", 0},
          {"It's pricey, I need to think a little.", 0}}},
        {1, {{"This cost XXX bucks!?", 'p'}, {"Man, XXX sure is expensive!", 'n'}, {"God, so expensive.", 0}}},
        {std::numeric_limits<int>::min(),
         {{"Ridiculous. XXX bucks for this!?", 'p'},
          {"Crazy. Who's gonna buy XXX at this price!?", 'n'},
          {"This is a scam!", 0}}},
    };
    return bands;
}

// The third line is there twice, as it is said twice as often.
constexpr std::string_view kWishComplaints[] = {
    "I can't find XXX.",     "Where is XXX?", "No XXX here.", "I need XXX.", "Why can't I get XXX in this shop!?",
    "I am looking for XXX.", "No XXX here.",
};

std::string Fill(std::string_view key, std::string_view value)
{
    std::string text = Localization::Translate(key);
    // Replaces the first XXX and no later one. A text without the mark comes back as translated,
    // so lines that name nothing can go through here too.
    if (const size_t at = text.find("XXX"); at != std::string::npos)
        text.replace(at, 3, value);
    return text;
}

// Some shelf stocks what the customer wants, other than the one it is at.
bool IsWishStockedElsewhere(const std::vector<EItemType>& wishes)
{
    // The list takes in the shelf the customer stands at, but OnReachedShelf asks after that one
    // has failed the same wish test, so a match means another shelf.
    for (const Ref<Shelf>& shelf : ShelfManager::Instance()->m_ShelfList)
        if (shelf->IsValidObject() && !shelf->m_ItemNotForSale && shelf->HasItemOnShelf() &&
            shelf->HasItemTypeOnShelf(wishes))
            return true;
    return false;
}

} // namespace

// Without a shelf the customer still walks, to a random point in the shop, and OnReachedShelf
// deals with the missing shelf on arrival. A shelf that offers no compartment leaves the target
// empty, which ends the search here with the state unchanged.
void Customer::AttemptFindShelf()
{
    m_ReachedEndOfPath = false;
    m_CurrentShelf = ShelfManager::Instance()->GetShelfToBuyItem(m_TargetBuyItemList, 0);
    m_CurrentItemCompartment = {};
    if (m_CurrentShelf)
    {
        m_CurrentItemCompartment = m_CurrentShelf->GetCustomerTargetItemCompartment(m_TargetBuyItemList);
        m_TargetTransform = m_CurrentItemCompartment ? m_CurrentItemCompartment->m_CustomerStandLoc : Ref<Object>();
    }
    else
        m_TargetTransform = CustomerManager::GetRandomShopLocationPoint();

    if (!m_TargetTransform)
    {
        m_UnableToFindQueue = true;
        Log::Info("{} unable to find shelf", GetObject().Name());
        return;
    }
    RequestPath();
    m_UnableToFindQueue = false;
    m_CurrentState = ECustomerState::WalkToShelf;
}

// Decides on arrival whether to start taking. A missing shelf means either that none was found at
// the start or that it went away during the walk; both lead to a new search or to leaving.
void Customer::OnReachedShelf()
{
    if (!m_CurrentShelf)
    {
        CustomerConfused();
        // The count goes up after the roll, so the first two such arrivals (counts 0 and 1) can't
        // end the visit, as the lowest roll is 1. From a count of 6 it ends for certain.
        if (Random::Int(1, 5) < m_FailFindShelfAttemptCount)
            Run(DelayExitShop(kLeaveAfterLostShelves));
        else
            AttemptFindShelf();
        ++m_FailFindShelfAttemptCount;
        return;
    }
    const Shelf& shelf = *m_CurrentShelf;
    if (m_CurrentItemCompartment)
        FaceTowards(m_CurrentItemCompartment->GetObject().Position());

    const bool isStocked = m_CurrentItemCompartment && m_CurrentItemCompartment->GetItemCount() > 0;
    if (isStocked && shelf.IsValidObject())
    {
        if (shelf.HasItemTypeOnShelf(m_TargetBuyItemList))
        {
            m_CurrentState = ECustomerState::TakingItemFromShelf;
            return;
        }
        // The complaint is kept for goods that no usable shelf holds. If another shelf has them,
        // the customer shakes its head and looks again from Idle.
        if (!IsWishStockedElsewhere(m_TargetBuyItemList))
            ComplainAboutWishList();
    }
    CustomerConfused();
    ++m_FailFindItemAttemptCount;
    m_CurrentState = ECustomerState::Idle;
}

void Customer::ComplainAboutWishList()
{
    if (m_TargetBuyItemList.empty())
        return;
    const EItemType wanted = Random::Pick(m_TargetBuyItemList);
    const std::string name = InventoryBase::GetItemData(wanted).GetName();
    std::vector<std::string> lines;
    for (const std::string_view line : kWishComplaints)
        lines.push_back(Fill(line, name));
    PopupText(lines, kWishComplaintChance);
}

// Checks shelf and stock again, because both may have changed since OnReachedShelf chose this
// state. Buying nothing still leads to the delayed decision, so the customer doesn't get stuck at
// the shelf.
void Customer::TakeItemFromShelf()
{
    m_IsInsideShop = true;
    if (!m_CurrentShelf)
    {
        m_CurrentState = ECustomerState::Idle;
        return;
    }
    const bool isStocked = m_CurrentItemCompartment && m_CurrentItemCompartment->GetItemCount() > 0;
    if (!isStocked || !m_CurrentShelf->IsValidObject())
    {
        CustomerConfused();
        m_HasTookItemFromShelf = false;
        ++m_FailFindItemAttemptCount;
        m_CurrentState = ECustomerState::Idle;
        return;
    }

    const int considered = CountItemsToConsider(*m_CurrentItemCompartment->GetLastItem());
    // The number considered can exceed the stock, since a nearly empty compartment is topped up in
    // the count, so it is cut to what is there. Zero rounds count as a failed attempt.
    const int rounds = std::min(considered, m_CurrentItemCompartment->GetItemCount());
    if (rounds < 1)
        ++m_FailFindItemAttemptCount;
    else
        BuyFromCompartment(rounds, Random::Int(1, 60));
    RestartDecideIfFinishShopping();
}

// How many of the compartment's goods the customer looks at: more of small things and of a nearly empty compartment,
// fewer of anything but packs, and of deodorant none when it needs some itself.
int Customer::CountItemsToConsider(const Item& last) const
{
    const ItemData& data = InventoryBase::GetItemData(last.GetItemType());
    // For a volume of 10 this gives (50 - 10) / 10 = 4. With 3 items left, amount becomes 7 and
    // the roll below runs from 0 to Clamp(8, 4, 14) = 8.
    const int extra = RoundToInt((kBagVolumeLimit - data.GetItemVolume()) / 10.0);
    int amount = m_CurrentItemCompartment->GetItemCount();
    if (amount < 4 && extra > 0)
        amount += extra;
    int considered = Random::Int(0, Clamp(amount + 1, 4, 14));
    // Halving rounds down, so 5 becomes 2. A roll of 0 or 1 is mostly set to 1, which makes a look
    // at nothing rarer.
    if (data.isNotBoosterPack)
    {
        if (considered >= 2)
            considered /= 2;
        else if (Random::Int(0, 100) <= 74)
            considered = 1;
    }
    // Replaces the number worked out above, whatever it was.
    if (last.GetItemType() == EItemType::Deodorant)
        considered = m_IsSmelly ? 0 : Random::Int(0, 4);
    return considered;
}

// Judges the last item once per round, with a fresh roll each time, so an item refused in one
// round may be bought in the next. The volume budget covers this one call, while the money cap is
// held against the total of the whole visit.
void Customer::BuyFromCompartment(int rounds, int volumeBudget)
{
    ShelfCompartment& compartment = *m_CurrentItemCompartment;
    const std::string& name = InventoryBase::GetItemData(compartment.GetLastItem()->GetItemType()).name;
    float volume = 0;
    bool hasSpoken = false;
    for (int i = 0; i < rounds; ++i)
    {
        const Ref<Item> item = compartment.GetLastItem();
        if (!item)
            break;
        const EItemType type = item->GetItemType();
        const float price = CPlayerData::GetItemPrice(type, true);
        const int chance = CustomerManager::GetCustomerBuyItemChance(price, CPlayerData::GetItemMarketPrice(type));
        const int roll = Random::Int(0, 100);
        // Stays false while no line has appeared, so each round tries again until one does; after
        // that the customer is quiet for the rest of this call.
        if (!hasSpoken)
            hasSpoken = BuyItemSpeechPopup(chance, price, name);
        if (roll >= chance)
            continue; // refused; the same item is judged again next round

        compartment.RemoveItem(*item);
        item->m_Mesh->SetEnabled(true);
        m_ItemInBagList.emplace_back(item);
        // The item keeps the very price that goes into the cost total, so the two agree even if
        // the shop's price changes later.
        item->m_CurrentPrice = price;
        item->LerpToTransform(m_ShoppingBagTransform.Get(), m_ShoppingBagTransform.Get());
        item->SetHideItemAfterFinishLerp();
        m_CurrentCostTotal += price;
        volume += item->GetItemVolume();
        // With a budget of 10 and items of volume 4, the sums run 4, 8, 12, and buying stops after
        // the third.
        if (volume >= static_cast<float>(volumeBudget) || m_CurrentCostTotal >= m_MaxMoney)
            break; // the item that reaches the cap is still taken
    }
    // Volume grows with purchases alone, so zero means that every round was refused. This relies
    // on goods having a volume above zero.
    if (volume <= 0)
    {
        ++m_FailFindItemAttemptCount;
        return;
    }
    ShowBag(true);
    m_Anim->SetTrigger(people::kGrabItem);
}

bool Customer::BuyItemSpeechPopup(int chance, float price, const std::string& itemName)
{
    const std::vector<SpeechBand>& bands = ItemSpeech();
    // A chance of 75 misses 100 and 90 and lands in the band of 70. The last band starts at the
    // lowest int, so the search always finds one.
    const auto band = std::ranges::find_if(bands, [chance](const SpeechBand& b) { return chance >= b.lowestChance; });
    const std::string priceText = fmt::format("{}", RoundToInt(price));
    std::vector<std::string> lines;
    for (const auto& [key, filler] : band->lines)
    {
        if (filler == 'p' && price < kPriceWorthSaying)
            continue;
        lines.push_back(filler == 'n' ? Fill(key, itemName) : Fill(key, priceText));
    }
    return PopupText(lines, kPriceSpeechChance);
}

bool Customer::PopupText(const std::vector<std::string>& lines, int appearChance)
{
    // A chatty customer rolls 0, which passes any chance above zero. True means the roll passed,
    // even if there is no spawner to show the line.
    const int roll = m_IsChattyCustomer ? 0 : Random::Int(0, 100);
    if (roll >= appearChance || lines.empty())
        return false;
    if (const Ref<PricePopupSpawner> popups = PricePopupSpawner::Existing())
        popups->ShowTextPopup(Random::Pick(lines), kSpeechHeight, GetObject());
    return true;
}

void Customer::ShowBag(bool isShown)
{
    m_ShoppingBagModel->SetActive(isShown);
    m_Anim->SetBool(people::kHoldingBag, isShown);
}

float Customer::BagVolume() const
{
    float volume = 0;
    for (const Ref<Item>& item : m_ItemInBagList)
        if (item)
            volume += item->GetItemVolume();
    return volume;
}

void Customer::RestartDecideIfFinishShopping()
{
    // Stops the pending decision first, so that two of them can't send the customer two ways; the
    // pause starts anew with each take.
    m_DecideFinishShopping.Stop();
    m_DecideFinishShopping = Run(DecideIfFinishShopping());
}

Sequence Customer::DecideIfFinishShopping()
{
    co_await Seconds(kFinishShoppingDelay);
    m_HasTookItemFromShelf = false;
    m_HasTookCardFromShelf = false;
    const bool hasRoom =
        BagVolume() < kBagVolumeLimit && Random::Int(0, 100) < kKeepShoppingChance && m_CurrentCostTotal < m_MaxMoney;
    // An empty bag sends the customer on shopping whatever the rolls and the money say, as there
    // is nothing to pay for.
    if (hasRoom || !HasGoods())
        DetermineShopAction();
    else
        ThinkWantToPay();
}

Sequence Customer::DelayExitShop(float delayTime)
{
    co_await Seconds(delayTime);
    // Judged after the wait, with the bag as it is by then. Goods not yet paid for send the
    // customer to pay instead of out of the door.
    if (m_HasCheckedOut || !HasGoods())
        ExitShop();
    else
        ThinkWantToPay();
}

} // namespace foil
