#include "cards/binder/BinderBook.h"
#include "cards/binder/CollectionBinderFlipAnimCtrl.h"
#include "cards/shelves/CardShelf.h"
#include "cards/shelves/InteractableCardCompartment.h"
#include "cards/shelves/InteractableCardPriceTag.h"
#include "cards/ui/CardUI.h"
#include "cards/world/Card3dUIGroup.h"
#include "cards/world/InteractableCard3d.h"
#include "customers/CheckoutFixture.h"
#include "economy/prices/SetItemPriceScreen.h"
#include "shopfloor/boxes/InteractablePackagingBox_Shelf.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "support/DevicePress.h"
#include "support/KeyHints.h"
#include "support/ShownText.h"
#include "support/Staff.h"

namespace foil
{
namespace
{

constexpr auto kBrinzolt = ECardExpansionType::Brinzolt;

// A card table against the back wall of the starting shop, beside the shelf, and cards of the first creature.
class CardShelfTest : public CheckoutTest
{
protected:
    static constexpr Vec3 kTablePlace{2.45f, 0, 8.8f};

    static InteractionPlayerController& Player() { return *InteractionPlayerController::Instance(); }
    static CollectionBinderFlipAnimCtrl& Binder() { return *Player().m_CollectionBinderFlipAnimCtrl; }
    static CardData CardAt(int index) { return BinderBook::Of(kBrinzolt).CardAt(index); }

    static CardShelf& PlaceCardShelf(EObjectType kind = EObjectType::CardShelf, Vec3 place = kTablePlace)
    {
        InteractableObject& piece = ShelfManager::Instance()->SpawnInteractableObject(kind);
        piece.GetObject().SetPose(place, Euler(0, -90, 0));
        return *piece.GetObject().Get<CardShelf>();
    }

    // The first creature in its twelve looks, one copy each, in the collection's own order.
    static void OwnFirstCreature(int copies = 1)
    {
        CPlayerData::Data().m_CollectionSortingMethodIndexList.at(0) =
            static_cast<int>(ECollectionSortingType::Default);
        for (int i = 0; i < 12; ++i)
            CPlayerData::SetCard(CardAt(i), copies);
    }

    static InteractableCardCompartment& SlotOf(const CardShelf& shelf, int index)
    {
        return *shelf.GetCardCompartment(index);
    }

    static std::optional<CardData> Shown(const CardShelf& shelf, int index)
    {
        return SlotOf(shelf, index).GetCardData();
    }

    // Nobody else comes in afterwards either.
    void SaveAndContinue()
    {
        QuitAndContinue();
        Customers().m_IsPausing = true;
        Play().Wait(1);
    }
};

// Everything the player can do at a card shelf, with each device: an empty slot is filled straight from the album,
// the card is priced at its tag, taken back into the hand and put on another slot.
class CardShelfPlayTest : public CardShelfTest, public testing::WithParamInterface<Device>
{
protected:
    void Do(const Press& press) { foil::Do(Play(), GetParam(), press); }
};

constexpr Press kFillFromAlbum{Key::Mouse0, PadButton::RightTrigger, "Put Card"};
constexpr Press kSetPrice{Key::Mouse0, PadButton::RightTrigger, "Set Price"};
constexpr Press kScan{Key::Mouse0, PadButton::RightTrigger, "Scan"};

TEST_P(CardShelfPlayTest, APlayerFillsASlotFromTheAlbumPricesTheCardAndMovesIt)
{
    Start("early");
    OwnFirstCreature();
    CardShelf& table = PlaceCardShelf();
    Play().PickUp(GetParam());
    Play().Wait(0.3f);
    InteractableCardCompartment& first = SlotOf(table, 0);
    Play().Walk(*first.m_CustomerStandLoc);

    // An empty slot opens the album; the card looked at goes onto the slot, and the hands stay empty.
    Play().Aim(*first.m_PutCardLocation);
    Play().Wait(0.2f);
    Do(kFillFromAlbum);
    Play().WaitUntil([] { return Binder().IsBookOpen(); }, 2, "the binder to open");
    Play().Wait(1.2f);
    Play().Aim(Binder().m_InteractableCard3dList.at(3)->GetObject());
    Play().Wait(0.2f);
    Do(kViewCard);
    Play().WaitUntil([&] { return first.GetCard() != nullptr; }, 3, "the card to reach the slot");
    Play().Wait(1);
    EXPECT_EQ(Shown(table, 0), CardAt(3));
    EXPECT_EQ(CPlayerData::GetCardAmount(CardAt(3)), 0);
    EXPECT_TRUE(Player().m_CurrentHoldingCard3dList.empty());
    EXPECT_EQ(Player().m_CurrentGameState, EGameState::DefaultState);
    EXPECT_FALSE(Player().m_IsPuttingCardOnDisplay);

    // Its tag opens the price dialog for that card, and shows the price set there.
    InteractableCardPriceTag& tag = *first.m_InteractablePriceTagList.at(0);
    ASSERT_TRUE(tag.GetObject().IsActive());
    Play().Aim(tag.GetObject());
    Play().Wait(0.2f);
    Do(kSetPrice);
    Play().Wait(0.3f);
    SetItemPriceScreen& dialog = *SetItemPriceScreen::Instance();
    ASSERT_TRUE(dialog.GetObject().IsActive());
    dialog.UpdateTheValue(4);
    dialog.OnPressConfirm();
    Play().Wait(0.5f);
    EXPECT_EQ(CPlayerData::GetCardPrice(CardAt(3)), 4);
    EXPECT_EQ(tag.GetPriceTagUI()->m_PriceText->Text(), "$4.00");

    // Taken back into the hand, and put down on the next slot.
    Play().Aim(*first.m_PutCardLocation);
    Play().Wait(0.2f);
    Do(kTakeCard);
    Play().Wait(0.6f);
    ASSERT_EQ(Player().m_CurrentHoldingCard3dList.size(), 1u);
    EXPECT_EQ(Player().m_CurrentGameState, EGameState::HoldingCardState);
    EXPECT_FALSE(first.GetCard());
    EXPECT_FALSE(tag.GetObject().IsActive());
    EXPECT_EQ(CPlayerData::Data().m_HoldCardDataList, std::vector{CardAt(3)});
    const Ref<Card3dUIGroup> face = Player().m_CurrentHoldingCard3dList.front()->GetCardUI();
    EXPECT_TRUE(face->m_IgnoreCulling); // the pool never hides a card in the hand

    InteractableCardCompartment& second = SlotOf(table, 1);
    Play().Aim(*second.m_PutCardLocation);
    Play().Wait(0.2f);
    Do(kPutCard);
    Play().Wait(1);
    EXPECT_EQ(Shown(table, 1), CardAt(3));
    EXPECT_FALSE(face->m_IgnoreCulling);
    EXPECT_TRUE(Player().m_CurrentHoldingCard3dList.empty());
    EXPECT_EQ(Player().m_CurrentGameState, EGameState::DefaultState);
    EXPECT_NEAR(second.GetCurrentPrice(), 4, 1e-4f);
}

// A customer walks to the table, takes the priced card into its bag, queues, and the player scans it and is paid.
TEST_P(CardShelfPlayTest, ACustomerBuysAShelvedCardAndThePlayerSellsItAtTheCounter)
{
    Start("early");
    EmptyTheShop();
    CardShelf& table = PlaceCardShelf();
    Play().PickUp(GetParam());
    Play().Wait(0.3f);
    const CardData card = CardAt(5);
    const int index = CPlayerData::GetCardSaveIndex(card);
    CPlayerData::SetCardGeneratedMarketPrice(index, kBrinzolt, false, 6);
    CPlayerData::SetCardPrice(card, 5);
    table.LoadCardCompartment({std::nullopt, card});
    const float coins = CPlayerData::Data().m_CoinAmount;
    const int sold = CPlayerData::Data().m_GameReportDataCollect.cardAmountSold;

    Customer& customer = *Customers().GetNewCustomer();
    customer.GetObject().SetPosition({5, 0, 8.5f});
    customer.ThinkWantToBuyCard();
    EXPECT_EQ(customer.GetState(), ECustomerState::WalkToCardShelf);
    Play().WaitUntil([&] { return !customer.GetCardInBagList().empty(); }, 20, "the customer to take the card");
    EXPECT_FALSE(SlotOf(table, 1).GetCard());
    EXPECT_NEAR(customer.GetCurrentCostTotal(), 5, 1e-4f);
    Play().Wait(1.6f); // it makes up its mind, and is sent to pay unless it chose that
    if (customer.GetState() != ECustomerState::QueuingToPay)
        customer.ThinkWantToPay();

    Play().Walk(Counter().GetObject());
    Do(kUse);
    Play().Wait(0.1f);
    ASSERT_TRUE(Counter().IsMannedByPlayer());
    Play().WaitUntil([&] { return Counter().GetCurrentCustomer().Get() == &customer; }, 30, "the customer to pay");
    Play().Wait(1); // the card settles on the top
    InteractableCard3d& laid = *customer.GetCardInBagList().at(0);
    ASSERT_TRUE(laid.IsNotScanned());
    EXPECT_GT(laid.GetObject().Position().y, 0.9f);
    Play().Aim(laid.GetObject());
    Play().Wait(0.1f);
    Do(kScan);
    Play().Wait(0.5f);
    EXPECT_FALSE(laid.IsNotScanned());
    ASSERT_EQ(Counter().GetCashierCounterState(), ECashierCounterState::TakingCash);

    const InteractableCustomerCash& payment = HandOverPayment(false, 5);
    Play().Wait(1);
    Play().Aim(payment.GetObject());
    Do(kUse);
    Play().Wait(0.3f);
    if (GetParam() == Device::Gamepad)
        Play().Tap(PadButton::North);
    else
        Play().Press("Done");
    Play().Wait(1);
    EXPECT_NEAR(CPlayerData::Data().m_CoinAmount - coins, 5, 1e-3f);
    EXPECT_EQ(CPlayerData::Data().m_GameReportDataCollect.cardAmountSold - sold, 1);
    EXPECT_TRUE(customer.HasCheckedOut());
}

INSTANTIATE_TEST_SUITE_P(EveryDevice, CardShelfPlayTest,
                         testing::Values(Device::KeyboardAndMouse, Device::Touch, Device::Gamepad), DeviceName);

// A slot holds one card and the hands so many: a card put on a taken slot, or taken into full hands, stays where it
// is, and the player is told why.
TEST_F(CardShelfTest, ATakenSlotAndFullHandsRefuseACardAndSayWhy)
{
    Start("early");
    OwnFirstCreature(2);
    CardShelf& table = PlaceCardShelf();
    Play().PickUp(Device::KeyboardAndMouse);
    Play().Wait(0.3f);
    InteractableCardCompartment& slot = SlotOf(table, 0);
    Play().Walk(*slot.m_CustomerStandLoc);
    Play().Aim(*slot.m_PutCardLocation);
    Play().Wait(0.2f);
    Play().Tap(Key::Mouse0); // the album opens for the empty slot
    Play().WaitUntil([] { return Binder().IsBookOpen(); }, 2, "the binder to open");
    Play().Wait(1.2f);
    Play().Aim(Binder().m_InteractableCard3dList.at(0)->GetObject());
    Play().Wait(0.2f);
    Play().Tap(Key::Mouse0);
    Play().WaitUntil([&] { return slot.GetCard() != nullptr; }, 3, "the card to reach the slot");
    Play().Wait(1);

    Play().Tap(Key::C);
    Play().WaitUntil([] { return Binder().IsBookOpen(); }, 2, "the binder to open");
    Play().Wait(1.2f);
    for (int pocket = 1; pocket <= InteractionPlayerController::kHandPlaces; ++pocket)
    {
        Play().Aim(Binder().m_InteractableCard3dList.at(pocket)->GetObject());
        Play().Wait(0.2f);
        Play().Tap(Key::Mouse1);
        Play().Wait(0.6f);
    }
    Play().Tap(Key::C);
    Play().Wait(1);
    ASSERT_EQ(Count(Player().m_CurrentHoldingCard3dList), InteractionPlayerController::kHandPlaces);

    Play().Aim(*slot.m_PutCardLocation);
    Play().Wait(0.2f);
    Play().Tap(Key::Mouse0);
    Play().Step(3);
    ExpectToast(ENotEnoughResourceText::GenericNoSlot);
    Play().Tap(Key::Mouse1);
    Play().Step(3);
    ExpectToast(ENotEnoughResourceText::HandFull);
    EXPECT_TRUE(slot.GetCard());
    EXPECT_EQ(Count(Player().m_CurrentHoldingCard3dList), InteractionPlayerController::kHandPlaces);
}

// A worker at the counter scans a customer's card after the items, as the player would, and the sale is booked.
TEST_F(CardShelfTest, AWorkerAtTheCounterSellsAShelvedCard)
{
    Start("early");
    EmptyTheShop();
    CardShelf& table = PlaceCardShelf();
    Play().Wait(0.3f);
    const CardData card = CardAt(5);
    CPlayerData::SetCardGeneratedMarketPrice(CPlayerData::GetCardSaveIndex(card), kBrinzolt, false, 6);
    CPlayerData::SetCardPrice(card, 5);
    table.LoadCardCompartment({std::nullopt, card});
    const int sold = CPlayerData::Data().m_GameReportDataCollect.cardAmountSold;
    Customer& customer = *Customers().GetNewCustomer();
    customer.GetObject().SetPosition({5, 0, 8.5f});
    customer.ThinkWantToBuyCard();
    Play().WaitUntil([&] { return !customer.GetCardInBagList().empty(); }, 20, "the customer to take the card");

    CPlayerData::Data().m_ShopLevel = 60;
    staff::GiveTask(staff::Hire(Play(), 1), EWorkerTask::ManCounter);
    Play().WaitUntil([&] { return Counter().IsMannedByNPC(); }, 40, "the worker at the counter");
    if (customer.GetState() != ECustomerState::QueuingToPay)
        customer.ThinkWantToPay();
    Play().WaitUntil([&] { return customer.HasCheckedOut(); }, 60, "the worker to serve the customer");
    EXPECT_EQ(CPlayerData::Data().m_GameReportDataCollect.cardAmountSold - sold, 1);
}

// What a saved list puts on a shelf: only real cards, as far as both the list and the slots go.
TEST_F(CardShelfTest, ASavedListFillsOnlyTheSlotsWithRealCards)
{
    Start("early");
    CardShelf& table = PlaceCardShelf();
    Play().Wait(0.3f);
    const int slots = Count(table.GetCardCompartmentList());
    std::vector<std::optional<CardData>> saved{CardAt(0), std::nullopt, CardData{}, CardAt(3)};
    saved.resize(static_cast<std::size_t>(slots + 3), CardAt(7));
    table.LoadCardCompartment(saved);
    EXPECT_EQ(Shown(table, 0), CardAt(0));
    EXPECT_FALSE(Shown(table, 1));
    EXPECT_FALSE(Shown(table, 2)); // a card of no creature
    EXPECT_EQ(Shown(table, 3), CardAt(3));
    EXPECT_EQ(Shown(table, slots - 1), CardAt(7));
    EXPECT_EQ(Count(Driver::FindByClass("InteractableCard3d")), slots - 2 + Count(Player().m_CurrentHoldingCard3dList));

    // A customer is sent to a slot with a card, whichever of them.
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(table.GetCustomerTargetCardCompartment()->GetCard());
}

// A shelf that only decorates has no labels and is never offered to customers, but shows cards all the same.
TEST_F(CardShelfTest, AShelfNotForSaleShowsCardsWithoutTags)
{
    Start("early");
    CardShelf& shelf = PlaceCardShelf();
    shelf.m_ItemNotForSale = true; // before it sets itself up
    Play().Wait(0.3f);
    shelf.LoadCardCompartment({CardAt(0)});
    EXPECT_EQ(Shown(shelf, 0), CardAt(0));
    for (const Ref<InteractableCardCompartment>& slot : shelf.GetCardCompartmentList())
        for (const Ref<InteractableCardPriceTag>& tag : slot->m_InteractablePriceTagList)
        {
            EXPECT_FALSE(tag->GetPriceTagUI());
            EXPECT_FALSE(tag->GetObject().IsActive());
        }
    EXPECT_FALSE(ShelfManager::Instance()->GetCardShelfToBuyCard());
}

// A tag follows the price of its own card, not that of the same creature in another expansion.
TEST_F(CardShelfTest, ATagFollowsOnlyItsOwnCardsPrice)
{
    Start("early");
    CardShelf& table = PlaceCardShelf();
    Play().Wait(0.3f);
    CardData destiny = CardAt(0);
    destiny.expansionType = ECardExpansionType::Destiny;
    CPlayerData::SetCardPrice(CardAt(0), 2);
    table.LoadCardCompartment({CardAt(0), destiny});
    const auto label = [&](int slot) {
        return SlotOf(table, slot).m_InteractablePriceTagList.at(0)->GetPriceTagUI()->m_PriceText->Text();
    };
    EXPECT_EQ(label(0), "$2.00");
    CPlayerData::SetCardPrice(destiny, 9);
    Play().Wait(0.1f);
    EXPECT_EQ(label(0), "$2.00");
    EXPECT_EQ(label(1), "$9.00");
    EXPECT_NEAR(SlotOf(table, 1).GetCurrentPrice(), 0, 1e-6f); // as it was when the card was put down
}

// Boxed up, a shelf keeps its cards out of sight and out of the customers' reach; a shelf saved while being moved
// comes back boxed where it stood, with its cards.
TEST_F(CardShelfTest, BoxingAndMovingKeepTheCards)
{
    Start("early");
    CardShelf& table = PlaceCardShelf();
    Play().Wait(0.3f);
    table.LoadCardCompartment({CardAt(1), CardAt(2)});
    ASSERT_EQ(ShelfManager::Instance()->GetCardShelfToBuyCard().Get(), &table);
    table.BoxUpObject(false);
    Play().Wait(0.1f);
    EXPECT_FALSE(ShelfManager::Instance()->GetCardShelfToBuyCard());
    EXPECT_FALSE(SlotOf(table, 0).GetCard()->GetCardUI()->GetObject().IsActiveInScene());
    EXPECT_EQ(Shown(table, 1), CardAt(2));

    SaveAndContinue();
    CardShelf& restored = *ShelfManager::Instance()->m_CardShelfList.at(0);
    EXPECT_TRUE(restored.GetIsBoxedUp());
    EXPECT_EQ(Shown(restored, 0), CardAt(1));
    EXPECT_EQ(Shown(restored, 1), CardAt(2));

    CardShelf& other = PlaceCardShelf(EObjectType::DisplayCardShelfA, {2.45f, 0, 7.6f});
    Play().Wait(0.3f);
    other.LoadCardCompartment({CardAt(4)});
    other.StartMoveObject();
    other.SetTargetMovePosition({4, 0, 7});
    Play().Wait(0.5f);
    const Vec3 place = other.GetObject().Position();
    SaveAndContinue();
    const auto moved = std::ranges::find_if(ShelfManager::Instance()->m_CardShelfList, [](const Ref<CardShelf>& shelf) {
        return shelf->m_ObjectType == EObjectType::DisplayCardShelfA;
    });
    ASSERT_NE(moved, ShelfManager::Instance()->m_CardShelfList.end());
    EXPECT_TRUE((*moved)->GetIsBoxedUp());
    EXPECT_LT(Distance((*moved)->GetPackagingBoxShelf()->GetObject().Position() * Vec3(1, 0, 1), place * Vec3(1, 0, 1)),
              0.01f);
    EXPECT_EQ(Shown(**moved, 0), CardAt(4));
}

// A customer leaves a card without a price, or one it cannot pay for, where it is; of two customers sent to the same
// card, the second finds the slot empty.
TEST_F(CardShelfTest, CustomersTakeOnlyCardsTheyCanBuy)
{
    Start("early");
    EmptyTheShop();
    CardShelf& table = PlaceCardShelf();
    Play().Wait(0.3f);
    const CardData card = CardAt(6);
    CPlayerData::SetCardGeneratedMarketPrice(CPlayerData::GetCardSaveIndex(card), kBrinzolt, false, 20);
    table.LoadCardCompartment({card});

    const auto visit = [&](float price, float money) {
        CPlayerData::SetCardPrice(card, price);
        Customer& customer = *Customers().GetNewCustomer();
        CustomerSaveData record = customer.GetCustomerSaveData();
        record.maxMoney = money;
        record.pos.SetData({5, 0, 8.5f});
        customer.LoadCustomerSaveData(record);
        customer.ThinkWantToBuyCard();
        return Ref<Customer>(customer);
    };
    for (const auto [price, money] : {std::pair(0.0f, 100.0f), std::pair(10.0f, 5.0f)})
    {
        const Ref<Customer> customer = visit(price, money);
        Play().WaitUntil([&] { return customer->GetState() == ECustomerState::TakingItemFromCardShelf; }, 20,
                         "the customer to reach the card");
        Play().Wait(1.5f);
        EXPECT_TRUE(customer->GetCardInBagList().empty()) << price;
        EXPECT_EQ(Shown(table, 0), card) << price;
        customer->DeactivateCustomer();
    }

    const Ref<Customer> first = visit(10, 100);
    Play().Wait(0.5f);
    const Ref<Customer> second = visit(10, 100);
    Play().WaitUntil([&] { return !first->GetCardInBagList().empty(); }, 20, "the first to take the card");
    Play().WaitUntil([&] { return second->GetState() != ECustomerState::WalkToCardShelf; }, 20, "the second to arrive");
    Play().Wait(1.2f);
    EXPECT_TRUE(second->GetCardInBagList().empty());
    EXPECT_EQ(Count(first->GetCardInBagList()), 1);
}

// A saved bag brings back each real card that has a price, hidden, and nothing for an unknown creature.
TEST_F(CardShelfTest, ARestoredBagHoldsOnlyRealCards)
{
    Start("early");
    EmptyTheShop();
    CardData unknown = CardAt(0);
    unknown.monsterType = static_cast<EMonsterType>(100000);
    Customer& customer = *Customers().GetNewCustomer();
    CustomerSaveData record = customer.GetCustomerSaveData();
    record.currentState = ECustomerState::Idle;
    record.cardInBagList = {unknown, CardAt(1), CardAt(2)};
    record.cardInBagPriceList = {1, 2}; // the third has lost its price
    customer.LoadCustomerSaveData(record);
    ASSERT_EQ(Count(customer.GetCardInBagList()), 1);
    const InteractableCard3d& card = *customer.GetCardInBagList().at(0);
    EXPECT_EQ(card.GetCardUI()->m_CardUI->GetCardData(), CardAt(1));
    EXPECT_NEAR(card.GetCurrentPrice(), 2, 1e-6f);
    EXPECT_FALSE(card.GetObject().IsActive());
    EXPECT_FALSE(card.GetCardUI()->GetObject().IsActive());
}

// A card is in the collection, in the hand, on a shelf or in a customer's bag, and a save at any of those moments
// keeps exactly one of it, until it is sold.
class CardSaveTest : public CardShelfTest
{
protected:
    static int CopiesOf(const CardData& card)
    {
        int copies = CPlayerData::GetCardAmount(card);
        for (const Ref<InteractableCard3d>& held : Player().m_CurrentHoldingCard3dList)
            copies += held->GetCardUI()->m_CardUI->GetCardData() == card ? 1 : 0;
        for (const Ref<CardShelf>& shelf : ShelfManager::Instance()->m_CardShelfList)
            for (const Ref<InteractableCardCompartment>& slot : shelf->GetCardCompartmentList())
                copies += slot->GetCardData() == card ? 1 : 0;
        for (const Ref<Customer>& customer : Customers().GetCustomerList())
            if (customer->IsActive())
                for (const Ref<InteractableCard3d>& bagged : customer->GetCardInBagList())
                    copies += bagged->GetCardUI()->m_CardUI->GetCardData() == card ? 1 : 0;
        return copies;
    }

    static CardShelf& Table() { return *ShelfManager::Instance()->m_CardShelfList.at(0); }

    static Customer& Buyer()
    {
        for (const Ref<Customer>& customer : Customers().GetCustomerList())
            if (customer->IsActive() && !customer->GetCardInBagList().empty())
                return *customer;
        throw std::logic_error("nobody carries the card");
    }

    void AimAtSlot(int index)
    {
        Play().Aim(*SlotOf(Table(), index).m_PutCardLocation);
        Play().Wait(0.2f);
    }
};

TEST_F(CardSaveTest, NoCardIsLostOrDoubledBySavingWhereverItIs)
{
    Start("early");
    EmptyTheShop();
    const CardData card = CardAt(2);
    CPlayerData::SetCard(card, 1);
    CPlayerData::SetCardPrice(card, 3);
    CPlayerData::SetCardGeneratedMarketPrice(CPlayerData::GetCardSaveIndex(card), kBrinzolt, false, 4);
    PlaceCardShelf();
    Play().Wait(0.3f);
    Play().Walk(*SlotOf(Table(), 0).m_CustomerStandLoc);

    // Into the hand from the binder, then onto the shelf.
    AimAtSlot(0);
    Play().Tap(Key::Mouse0);
    Play().WaitUntil([] { return Binder().IsBookOpen(); }, 2, "the binder to open");
    Play().Wait(1.2f);
    const auto pocket = std::ranges::find_if(Binder().m_InteractableCard3dList, [&](const auto& candidate) {
        return candidate->GetObject().IsActive() && candidate->GetCardUI() &&
               candidate->GetCardUI()->m_CardUI->GetCardData() == card;
    });
    ASSERT_NE(pocket, Binder().m_InteractableCard3dList.end());
    Play().Aim((*pocket)->GetObject());
    Play().Wait(0.2f);
    Play().Tap(Key::Mouse0);
    Play().WaitUntil([] { return SlotOf(Table(), 0).GetCard() != nullptr; }, 3, "the card to reach the slot");
    ASSERT_EQ(CopiesOf(card), 1);
    SaveAndContinue();
    EXPECT_EQ(Shown(Table(), 0), card);
    EXPECT_EQ(CopiesOf(card), 1);

    // Back in the hand.
    Play().Walk(*SlotOf(Table(), 0).m_CustomerStandLoc);
    AimAtSlot(0);
    Play().Tap(Key::Mouse1);
    Play().Wait(0.5f);
    ASSERT_EQ(Player().m_CurrentHoldingCard3dList.size(), 1u);
    SaveAndContinue();
    EXPECT_EQ(Player().m_CurrentHoldingCard3dList.size(), 1u);
    EXPECT_FALSE(SlotOf(Table(), 0).GetCard());
    EXPECT_EQ(CopiesOf(card), 1);

    // On the shelf again, and taken by a customer, still on its way into the bag.
    Play().Walk(*SlotOf(Table(), 0).m_CustomerStandLoc);
    AimAtSlot(0);
    Play().Tap(Key::Mouse0);
    Play().Wait(1);
    ASSERT_TRUE(SlotOf(Table(), 0).GetCard());
    Customer& shopper = *Customers().GetNewCustomer();
    shopper.GetObject().SetPosition({5, 0, 8.5f});
    shopper.ThinkWantToBuyCard();
    Play().WaitUntil([&] { return !shopper.GetCardInBagList().empty(); }, 20, "the customer to take the card");
    SaveAndContinue();
    EXPECT_EQ(CopiesOf(card), 1);
    EXPECT_FALSE(SlotOf(Table(), 0).GetCard());
    EXPECT_NEAR(Buyer().GetCardInBagList().at(0)->GetCurrentPrice(), 3, 1e-4f);

    // Laid on the counter, and then scanned.
    Play().Walk(Counter().GetObject());
    Play().Tap(Key::Mouse0);
    Play().Wait(0.1f);
    if (Buyer().GetState() != ECustomerState::QueuingToPay && Buyer().GetState() != ECustomerState::ReadyToPay)
        Buyer().ThinkWantToPay();
    Play().WaitUntil([] { return Counter().GetCurrentCustomer().Get() == &Buyer(); }, 30, "the customer to pay");
    Play().Wait(1);
    SaveAndContinue();
    EXPECT_EQ(CopiesOf(card), 1);

    Play().Walk(Counter().GetObject());
    Play().Tap(Key::Mouse0);
    Play().WaitUntil([] { return Counter().GetCurrentCustomer().Get() == &Buyer(); }, 30, "the customer to pay again");
    Play().Wait(1);
    InteractableCard3d& laid = *Buyer().GetCardInBagList().at(0);
    Play().Aim(laid.GetObject());
    Play().Wait(0.1f);
    Play().Tap(Key::Mouse0);
    Play().Wait(0.5f);
    ASSERT_FALSE(laid.IsNotScanned());
    SaveAndContinue();
    EXPECT_EQ(CopiesOf(card), 1);
    EXPECT_EQ(Buyer().GetTotalScannedItemCost(), 0); // scanned again at the counter
}

} // namespace
} // namespace foil
