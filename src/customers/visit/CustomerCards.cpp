/*
 * Handles single cards from the search for a card shelf to the scan at the counter, and puts them
 * back in the bag after a load. ThinkWantToBuyCard starts the search, OnReachedCardShelf checks
 * the slot, and TakeCardFromShelf judges one card and then hands over to the same delayed decision
 * that follows the taking of items. Cards share the cost total, the money cap and the failure
 * counts with items. A card's data is read through the face attached to it, so a card needs its
 * face before it can be priced or recorded at the counter.
 */
#include "cards/shelves/CardShelf.h"
#include "cards/shelves/InteractableCardCompartment.h"
#include "cards/ui/CardUI.h"
#include "cards/world/Card3dUIGroup.h"
#include "cards/world/Card3dUISpawner.h"
#include "cards/world/InteractableCard3d.h"
#include "customers/checkout/InteractableCashierCounter.h"
#include "customers/visit/Customer.h"
#include "customers/visit/CustomerManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/text/Localization.h"
#include "framework/state/CPlayerData.h"
#include "framework/state/GameInstance.h"
#include "scenes/people/People.h"
#include "shopfloor/objects/ShelfManager.h"

// Buying single cards: finding a card shelf and a slot, judging the card's price, and the cards in the bag.
namespace foil
{

namespace
{

constexpr float kLeaveAfterLostShelves = 2;
constexpr float kPriceWorthSaying = 2; // cheaper prices are not named
constexpr int kPriceSpeechChance = 15;
constexpr int kBrokeSpeechChance = 70;
// Matches the lowest band that has broke lines. Set below 50, it would pick empty lists, and
// PopupText says nothing for those.
constexpr int kBrokeFromChance = 50; // a card less tempting than this is not worth a complaint about money

// Lines by how likely the price makes a purchase, with what a customer says who cannot afford it. Each is a
// translation key; a line with XXX names the price.
struct CardSpeechBand
{
    int lowestChance;
    std::vector<std::string_view> lines;
    std::vector<std::string_view> brokeLines;
};

const std::vector<CardSpeechBand>& CardSpeech()
{
    static const std::vector<CardSpeechBand> bands = {
        {100,
         {"Buy buy buy!!", "Wow this is the cheapest I've seen!", "What a steal!"},
         {"I want this, but I am broke.", "This is a steal, but I don't have enough money.",
          "I would so buy this if I have enough money", "This is the cheapest I've seen, but I am broke."}},
        {90,
         {"Cheap card. What a bargain!", "This is tempting!", "Wow so cheap!"},
         {"So tempting, but I am broke.", "Tempting, but I don't have enough money.",
          "Wow, if only I have enough money."}},
        {70,
         {"XXX bucks for this is fair.", "Good price!", "Wow, gotta take one of these."},
         {"Good price, but I am broke.", "Seems fair, but I don't have enough money.",
          "Wow, if only I have enough money."}},
        {50,
         {"Not a bad price really.", "Fair price I'd say.", "This is fine."},
         {"Not a bad price, but I am broke.", "Fair price, but I don't have enough money.",
          "Maybe if I have enough money."}},
        {30,
         {"It's a little expensive, hmm...", "Can't decide if I really want this.",
          "It's pricey, I need to think a little."},
         {}},
        {1, {"This cost XXX bucks!?", "Man, this is expensive!", "God, so expensive."}, {}},
        {std::numeric_limits<int>::min(),
         {"Ridiculous. XXX bucks!?", "Crazy. Who's gonna buy at this price!?", "This is a scam!",
          "This card is way overpriced!"},
         {}},
    };
    return bands;
}

// The data sits on the face and not on the card itself, so a card without a face yields nothing
// and callers must handle that.
std::optional<CardData> CardDataOf(const InteractableCard3d& card)
{
    if (!card.GetCardUI())
        return std::nullopt;
    return card.GetCardUI()->m_CardUI->GetCardData();
}

} // namespace

void Customer::ThinkWantToBuyCard()
{
    // With no failure or one, the roll can't fall below the count, so the customer goes on. From 6
    // failures it gives up for certain, paying first if it holds goods.
    if (Random::Int(1, 5) < m_FailFindItemAttemptCount)
        return HasGoods() ? ThinkWantToPay() : ExitShop();
    m_CurrentState = ECustomerState::WantToBuyCard;
    AttemptFindCardShelf();
}

// Picks a shelf, then a slot on it, and walks to the slot's stand point. Unlike the search for
// items, finding no shelf is a failure at once: a path to a random point is requested, but the
// customer chooses its next action right away and doesn't enter the walking state.
void Customer::AttemptFindCardShelf()
{
    m_ReachedEndOfPath = false;
    m_CurrentCardShelf = ShelfManager::Instance()->GetCardShelfToBuyCard();
    m_CurrentCardCompartment = {};
    if (m_CurrentCardShelf)
    {
        m_CurrentCardCompartment = m_CurrentCardShelf->GetCustomerTargetCardCompartment();
        m_TargetTransform = m_CurrentCardCompartment ? m_CurrentCardCompartment->m_CustomerStandLoc : Ref<Object>();
    }
    else
        m_TargetTransform = CustomerManager::GetRandomShopLocationPoint();
    if (m_TargetTransform)
        RequestPath();

    if (!m_CurrentCardShelf || !m_TargetTransform)
    {
        m_UnableToFindQueue = true;
        // Raised before the new choice, so that if cards are chosen again, ThinkWantToBuyCard is
        // more likely to end the search.
        ++m_FailFindItemAttemptCount;
        Log::Info("{} unable to find card shelf", GetObject().Name());
        return DetermineShopAction();
    }
    m_UnableToFindQueue = false;
    m_CurrentState = ECustomerState::WalkToCardShelf;
}

// The walking state is entered with a shelf in hand, so a missing one here has gone during the
// walk. No wish list is consulted for cards: one in the slot of a valid shelf is enough to go on.
void Customer::OnReachedCardShelf()
{
    if (!m_CurrentCardShelf)
    {
        CustomerConfused();
        // Rolled against the count before this arrival is added, so the first two lost shelves
        // lead to another search.
        if (Random::Int(1, 5) < m_FailFindShelfAttemptCount)
            Run(DelayExitShop(kLeaveAfterLostShelves));
        else
            AttemptFindCardShelf();
        ++m_FailFindShelfAttemptCount;
        return;
    }
    if (m_CurrentCardCompartment)
        FaceTowards(m_CurrentCardCompartment->GetObject().Position());
    const bool hasCard = m_CurrentCardCompartment && m_CurrentCardCompartment->GetCard();
    if (hasCard && m_CurrentCardShelf->IsValidObject())
    {
        m_CurrentState = ECustomerState::TakingItemFromCardShelf;
        return;
    }
    CustomerConfused();
    ++m_FailFindItemAttemptCount;
    m_CurrentState = ECustomerState::Idle;
}

// Considers the one card in the slot, once, where items get several rounds. Slot and shelf are
// checked again, as they may have changed since arrival.
void Customer::TakeCardFromShelf()
{
    m_IsInsideShop = true;
    if (!m_CurrentCardShelf)
    {
        m_CurrentState = ECustomerState::Idle;
        return;
    }
    const Ref<InteractableCard3d> card = m_CurrentCardCompartment ? m_CurrentCardCompartment->GetCard() : nullptr;
    const std::optional<CardData> cardData = card ? CardDataOf(*card) : std::nullopt;
    if (!cardData || !m_CurrentCardShelf->IsValidObject())
    {
        CustomerConfused();
        m_HasTookItemFromShelf = false;
        m_HasTookCardFromShelf = false;
        ++m_FailFindItemAttemptCount;
        m_CurrentState = ECustomerState::Idle;
        return;
    }

    const float price = CPlayerData::GetCardPrice(*cardData);
    const int chance = CustomerManager::GetCustomerBuyItemChance(price, CPlayerData::GetCardMarketPrice(*cardData));
    const bool isRefused = Random::Int(0, 100) >= chance;
    // Refusing the price counts towards giving up, whether or not the customer could have paid.
    if (isRefused)
        ++m_FailFindItemAttemptCount;
    // The card must fit under the cap in full, while an item may overshoot it. With a cap of 30
    // and 22 already spent, a card at 8 fits and one at 9 doesn't.
    const bool isAffordable = m_MaxMoney >= price + m_CurrentCostTotal;
    // Spoken before the outcome and chosen by the chance, not the roll, so a customer may praise a
    // price and still leave the card.
    BuyCardSpeechPopup(chance, price, isAffordable);

    // A card without a price, or beyond the money, stays where it is, and that is no failure of the shop's.
    if (price > 0 && !isRefused && isAffordable && card->IsDisplayedOnShelf())
    {
        m_CurrentCardCompartment->RemoveCardFromShelf(m_ShoppingBagTransform.Get(), m_ShoppingBagTransform.Get());
        m_CardInBagList.emplace_back(card);
        card->SetCurrentPrice(price);
        card->SetHideItemAfterFinishLerp();
        m_CurrentCostTotal += price;
        ShowBag(true);
        m_Anim->SetTrigger(people::kGrabItem);
    }
    // Runs after a refusal as well, so the customer moves on either way.
    RestartDecideIfFinishShopping();
}

// Picks the band as for items, then swaps in the lines about lacking money when the card was
// tempting but out of reach. Those come up far more often, at 70 against 15.
bool Customer::BuyCardSpeechPopup(int randomBuyItemChance, float cardPrice, bool hasEnoughMoney)
{
    const std::vector<CardSpeechBand>& bands = CardSpeech();
    const auto band = std::ranges::find_if(
        bands, [randomBuyItemChance](const CardSpeechBand& b) { return randomBuyItemChance >= b.lowestChance; });
    const bool isBroke = !hasEnoughMoney && randomBuyItemChance >= kBrokeFromChance;
    const std::string priceText = fmt::format("{}", RoundToInt(cardPrice));
    std::vector<std::string> lines;
    for (const std::string_view key : isBroke ? band->brokeLines : band->lines)
    {
        std::string text = Localization::Translate(key);
        // Looked for in the translated text, so a translation must keep the mark for the price to
        // appear. Below a price of 2 such lines are dropped, and the others remain to choose from.
        const size_t at = text.find("XXX");
        if (at == std::string::npos)
            lines.push_back(std::move(text));
        else if (cardPrice >= kPriceWorthSaying)
            lines.push_back(text.replace(at, 3, priceText));
    }
    return PopupText(lines, isBroke ? kBrokeSpeechChance : kPriceSpeechChance);
}

// Counts the card and adds its stored price, not the shop's present one. The counter's record
// needs both a counter and card data, but the customer's own count and total move in any case.
void Customer::OnCardScanned(InteractableCard3d& card)
{
    ++m_ItemScannedCount;
    const float price = card.GetCurrentPrice();
    const std::optional<CardData> cardData = CardDataOf(card);
    if (m_CurrentQueueCashierCounter && cardData)
        m_CurrentQueueCashierCounter->AddScannedCardCostTotal(price, *cardData);
    const double divide = GameInstance::GetCurrencyRoundDivideAmount();
    // Rounds after each card, so that small float errors don't build up over a long bag. If the
    // divide amount is 100, 0.20 + 0.126 becomes 32.6, then 33, then 0.33.
    m_TotalScannedItemCost = static_cast<float>(RoundToInt((m_TotalScannedItemCost + price) * divide) / divide);
    // Comes last, when the count and the total already include this card.
    EvaluateFinishScanItem();
}

// Attaches the card to the bag and hides it with no flight. The face is switched off separately
// from the card's own object. The cost total and the bag model are left untouched, so the caller
// must see to those.
void Customer::PutCardInBag(InteractableCard3d& card, float price)
{
    Object& object = card.GetObject();
    object.SetParent(m_ShoppingBagTransform.Get());
    object.MatchPose(*m_ShoppingBagTransform);
    card.SetCurrentPrice(price);
    card.SetEnableCollision(false);
    if (const Ref<Card3dUIGroup> face = card.GetCardUI())
        face->GetObject().SetActive(false);
    object.SetActive(false);
    m_CardInBagList.emplace_back(card);
}

// Each saved card comes back on a face from the pool and a new card that carries it, hidden in the bag. A card this
// game does not know is left out.
void Customer::RestoreCards(const CustomerSaveData& data)
{
    if (!data.cardInBagList || !data.cardInBagPriceList)
        return;
    const std::vector<CardData>& cards = *data.cardInBagList;
    const std::vector<float>& prices = *data.cardInBagPriceList;
    // The lists are paired by index, so the shorter one sets the limit: 5 cards with 4 prices
    // bring back 4.
    const int count = std::min(Count(cards), Count(prices));
    for (int i = 0; i < count; ++i)
    {
        // Skipping moves on in both lists together, so later cards keep their own prices.
        if (!cards[i].IsValid())
            continue;
        const Ref<Card3dUIGroup> face = Card3dUISpawner::GetCardUI();
        // With no face to be had, the remaining cards are left out too, while those already
        // restored stay in the bag.
        if (!face)
            return;
        Ref<InteractableCard3d> card = InteractableCard3d::Spawn();
        face->m_CardUI->SetCardUI(cards[i]);
        face->SetCardCountTextVisibility(false);
        // Must come before PutCardInBag, which finds the face through the card in order to hide
        // it.
        card->SetCardUIFollow(face);
        PutCardInBag(*card, prices[i]);
    }
}

} // namespace foil
