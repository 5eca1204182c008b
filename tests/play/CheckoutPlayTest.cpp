#include "play/CheckoutPlay.h"
#include "customers/checkout/UI_CashCounterScreen.h"
#include "customers/checkout/UI_CreditCardScreen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "framework/flow/CGameManager.h"
#include "framework/state/CPlayerData.h"
#include "framework/state/GameInstance.h"
#include "framework/tables/InventoryBase.h"
#include "shopfloor/Layers.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/touch/CounterUiManager.h"
#include "support/DevicePress.h"
#include "support/Legibility.h"
#include "support/PadMenus.h"
#include "support/ShownText.h"
#include "ui/hud/NotEnoughResourceTextPopup.h"

namespace foil
{
namespace
{

using Reason = ENotEnoughResourceText;

constexpr Press kLeave{Key::F, PadButton::East, "Leave Counter"};

class CheckoutPlayTest : public CheckoutPlay, public testing::WithParamInterface<Device>
{
protected:
    CheckoutPlayTest() { StartWith(GetParam()); }
};

TEST_P(CheckoutPlayTest, APlayerScansGoodsAndTakesCashAndACard)
{
    TakeTheCounter();
    const float start = Coins();
    const int experience = CPlayerData::Data().m_ShopExpPoint;

    // Cash: 20.00 for 15.00. Done with nothing handed back is refused; one note of 5 closes it.
    const RefList<Item> goods = LayGoods({{EItemType::BasicCardPack, 10}, {EItemType::RareCardPack, 5}});
    ScanAndTakePayment(goods, false, 20);
    ASSERT_TRUE(CounterUiManager::Existing()->IsShown());
    PressDone("Done");
    EXPECT_EQ(NotEnoughResourceTextPopup::CurrentReason(), Reason::WrongCounterChangeAmount);
    ExpectToast(Reason::WrongCounterChangeAmount);
    if (IsPad()) // the frame shows on the note that the south button hands back
        ChooseWithPad(Play(), "Money2");
    else
        Play().Press("Money2");
    RunSeconds(0.5f);
    PressDone("Done");
    RunSeconds(0.5f);
    EXPECT_FALSE(Counter().HasStartedGivingChange());
    EXPECT_FALSE(CounterUiManager::Existing()->IsShown());
    EXPECT_NEAR(Coins() - start, 15, 0.001f);
    EXPECT_TRUE(IsReadable(GameInstance::GetPriceString(Coins()))) << "the wallet shows the takings";
    EXPECT_EQ(CPlayerData::Data().m_ShopExpPoint - experience, 2 + 2 * 4); // a volume of 1 and 4 for each pack
    StepAway();

    // A card for 1.00: confirming nothing is refused, then 1 is typed and confirmed.
    const RefList<Item> pack = LayGoods({{EItemType::BasicCardPack, 1}});
    ScanAndTakePayment(pack, true, 1);
    UI_CreditCardScreen& keypad = *Counter().m_UICreditCardScreen;
    ASSERT_TRUE(keypad.IsCreditCardMode());
    PressDone("Confirm");
    EXPECT_EQ(NotEnoughResourceTextPopup::CurrentReason(), Reason::WrongCounterCardAmount);
    ExpectToast(Reason::WrongCounterCardAmount);
    if (IsPad()) // the selection starts on the 1
        ChooseWithPad(Play(), "Key1");
    else
        Do({Key::Digit1, PadButton::South, "Key1"});
    RunFrames(2);
    EXPECT_EQ(keypad.GetTypedAmount(), 1);
    EXPECT_TRUE(IsReadable("$1.00")) << "on the keypad, beside the screen's total";
    if (m_Device == Device::KeyboardAndMouse)
        Play().Tap(Key::Return);
    else
        PressDone("Confirm");
    RunSeconds(0.5f);
    EXPECT_FALSE(keypad.IsCreditCardMode());
    EXPECT_NEAR(Coins() - start, 16, 0.001f);
    EXPECT_TRUE(IsReadable(GameInstance::GetPriceString(Coins())));
    StepAway();

    Do(kLeave);
    RunFrames(3);
    EXPECT_FALSE(Counter().IsMannedByPlayer());
    EXPECT_EQ(InteractionPlayerController::Instance()->m_CurrentGameState, EGameState::DefaultState);
}

INSTANTIATE_TEST_SUITE_P(EveryDevice, CheckoutPlayTest,
                         testing::Values(Device::KeyboardAndMouse, Device::Touch, Device::Gamepad), DeviceName);

// The screen's shape, the device, and the view-width setting from narrowest (0) to widest (1).
using ShapeAndDevice = std::tuple<Int2, Device, float>;

// The amounts of a payment stay in view, uncut and uncovered, from when the payment is taken until it is done.
class CheckoutReadingPlayTest : public CheckoutPlay, public testing::WithParamInterface<ShapeAndDevice>
{
protected:
    static constexpr float kViewTurn = 0.3f; // the view swings to the drawer or the keypad
    static constexpr float kHudFade = 0.6f;
    static constexpr int kFramesBetweenLooks = 6;

    CheckoutReadingPlayTest()
    {
        Application::SetScreenSize(std::get<Int2>(GetParam()));
        StartWith(std::get<Device>(GetParam()));
        CGameManager::Instance()->m_CameraFOVSlider = std::get<float>(GetParam());
    }

    // Runs a little, looking all the while.
    void ExpectReadableFor(float seconds, const std::vector<std::string>& texts)
    {
        for (int frame = 0; frame < RoundToInt(seconds / kFrameTime); frame += kFramesBetweenLooks)
        {
            for (const std::string& text : texts)
                EXPECT_TRUE(IsReadable(text)) << "at " << frame * kFrameTime << " s";
            RunFrames(kFramesBetweenLooks);
        }
    }
};

TEST_P(CheckoutReadingPlayTest, PaidDueAndGivenAndTheCardAmountStayReadable)
{
    TakeTheCounter();
    const RefList<Item> goods = LayGoods({{EItemType::BasicCardPack, 10}, {EItemType::RareCardPack, 5}});
    // Taking the counter faces the till's screen, with the goods beside it, and the task list fades away from it.
    RunSeconds(kHudFade);
    for (const char* text : {"Checkout", "Total", "$0.00"})
        EXPECT_TRUE(IsReadable(text));

    // Cash: 20.00 for 15.00; one note of 5 is handed back on the drawer panel.
    ScanAndTakePayment(goods, false, 20);
    RunSeconds(kViewTurn);
    const std::vector<std::string> amounts = {"Paid", "$20.00", "Total", "$15.00", "Change Due", "Change Given"};
    ExpectReadableFor(0.5f, amounts);
    EXPECT_TRUE(IsReadable("$0.00")) << "nothing given yet";
    // Done too soon: the toast says why, beside the figures it speaks of rather than over them.
    PressDone("Done");
    EXPECT_TRUE(Counter().HasStartedGivingChange());
    ExpectToast(ENotEnoughResourceText::WrongCounterChangeAmount);
    ExpectReadableFor(0.5f, amounts);
    EXPECT_EQ(CoverOverInWorld(Counter().m_UICashCounterScreen->GetObject()), "");
    if (IsPad())
    {
        StepRight();
        Play().Tap(PadButton::South);
    }
    else
        Play().Press("Money2");
    ExpectReadableFor(0.5f, amounts);
    EXPECT_TRUE(IsReadable("$5.00")) << "due and given";
    PressDone("Done");
    ASSERT_FALSE(Counter().HasStartedGivingChange());
    StepAway();

    // A card for 1.00: the keypad's amount stands beside the screen's total while it is typed.
    ScanAndTakePayment(LayGoods({{EItemType::BasicCardPack, 1}}), true, 1);
    RunSeconds(kViewTurn);
    ExpectReadableFor(0.5f, {"Card Amount", "$0.00", "Total", "$1.00"});
    Do({Key::Digit1, PadButton::South, "Key1"});
    ExpectReadableFor(0.5f, {"Card Amount", "Total", "$1.00"});
    PressDone("Confirm");
    EXPECT_FALSE(Counter().m_UICreditCardScreen->IsCreditCardMode());
}

// Every good of a full bag is aimed at and scanned in turn, from where the cashier stands on taking the counter and,
// for the next customer, from where the change was given: the screen's title, lines and total stay readable all the
// while, wherever the view turns for a good.
TEST_P(CheckoutReadingPlayTest, TheScreenStaysReadableWhileEachGoodIsAimedAt)
{
    constexpr int kGoods = 16;
    constexpr EItemType kKinds[] = {EItemType::BasicCardPack, EItemType::RareCardPack, EItemType::EpicCardPack};
    std::vector<Good> bag;
    float total = 0;
    for (int i = 0; i < kGoods; ++i)
    {
        bag.push_back({kKinds[i % std::size(kKinds)], static_cast<float>(i % std::size(kKinds) + 1)});
        total += bag.back().price;
    }
    const UI_CashCounterScreen& screen = *Counter().m_UICashCounterScreen;
    const auto expectReadable = [&](std::string_view when) {
        std::vector<std::string> texts = {"Checkout", "Total",
                                          GameInstance::GetPriceString(Counter().GetTotalScannedItemCost())};
        for (int line = 0; line < screen.GetActiveBarCount(); ++line)
            for (const UI_CheckoutItemBar& bar = *screen.m_CheckoutItemBarList.at(line);
                 const ui::Label* label : {&*bar.m_NameText, &*bar.m_UnitText, &*bar.m_TotalText})
                texts.push_back(label->Text());
        for (const std::string& text : texts)
            EXPECT_TRUE(IsReadable(text)) << when;
    };
    const auto scanEach = [&](const RefList<Item>& goods, std::string_view from) {
        RunSeconds(kHudFade);
        // The goods are piled: the last laid lie on top, and go first.
        for (int i = Count(goods) - 1; i >= 0; --i)
        {
            if (!goods[i]->m_InteractableScanItem->IsNotScanned())
                continue; // it lay in the way of one aimed at before, and went first
            Play().Aim(goods[i]->GetObject());
            expectReadable(fmt::format("aiming at good {} from {}", i, from));
            Scan(*goods[i]);
            expectReadable(fmt::format("having scanned good {} from {}", i, from));
        }
        EXPECT_FALSE(Counter().GetFirstNotScannedItem());
    };

    TakeTheCounter();
    const RefList<Item> goods = LayGoods(bag);
    scanEach(goods, "the stand");
    ScanAndTakePayment(goods, false, total); // exact, with no change to give
    PressDone("Done");
    ASSERT_FALSE(Counter().HasStartedGivingChange());
    StepAway();
    scanEach(LayGoods(bag), "the drawer");
}

// The bags that pile highest: the most goods a customer carries, of the smallest kind and of the bulkiest.
struct FullBag
{
    const char* name;
    std::vector<EItemType> kinds;
};

const FullBag kFullBags[] = {
    {"Packs", {EItemType::BasicCardPack, EItemType::RareCardPack, EItemType::EpicCardPack}},
    {"BoxesAndFigurines",
     {EItemType::BasicCardBox, EItemType::Toy_PiggyB, EItemType::BinderBook, EItemType::Toy_PiggyA,
      EItemType::PreconDeck_Fire, EItemType::Playmat1}},
};

void PrintTo(const FullBag& bag, std::ostream* out)
{
    *out << bag.name;
}

using ShapeAndBag = std::tuple<Int2, FullBag>;

class LaidGoodsPlayTest : public CheckoutPlay, public testing::WithParamInterface<ShapeAndBag>
{
protected:
    LaidGoodsPlayTest()
    {
        Application::SetScreenSize(std::get<Int2>(GetParam()));
        StartWith(Device::KeyboardAndMouse);
    }

    // Goods of those kinds, taken in turn, up to the volume at which a customer stops shopping.
    static std::vector<Good> FillBag(const FullBag& bag)
    {
        constexpr float kCustomersBagVolume = 50;
        std::vector<Good> goods;
        float volume = 0;
        for (size_t i = 0; volume < kCustomersBagVolume; ++i)
        {
            const EItemType kind = bag.kinds[i % bag.kinds.size()];
            goods.push_back({kind, 1});
            volume += InventoryBase::GetItemData(kind).GetItemVolume();
        }
        return goods;
    }

    // A point of the good that the aim's ray, cast from the eye, meets before anything else it can meet.
    static std::optional<Vec3> AimablePoint(const Item& good, Vec3 eye)
    {
        constexpr int kSteps = 2; // either way from the middle, on each axis of the good
        constexpr float kInset = 0.8f;
        const OrientedBox box = good.m_Collider->WorldBox();
        for (int x = -kSteps; x <= kSteps; ++x)
            for (int y = -kSteps; y <= kSteps; ++y)
                for (int z = -kSteps; z <= kSteps; ++z)
                {
                    const Vec3 share = Vec3(x, y, z) * (kInset / kSteps);
                    const Vec3 point = box.center + box.rotation * (box.halfSize * share);
                    const std::optional<RayHit> hit =
                        Physics::Raycast({eye, glm::normalize(point - eye)}, kAimReach, {layers::kItem, Layer::UI});
                    if (hit && hit->collider.Get() == good.m_Collider.Get())
                        return point;
                }
        return {};
    }

    static constexpr float kAimReach = 5; // the player's
};

// Whatever a customer lays on the counter, each good can be aimed at from the cashier's stand as it lies, before any
// other is scanned out of its way, on every screen shape: none stands behind another, behind the till's screen or out
// of the view's reach. A full bag is laid as scanning makes room, in piles that stay below the customer's chest; the
// player aims at each good in turn and scans it.
TEST_P(LaidGoodsPlayTest, EveryGoodCanBeAimedAtAsItLies)
{
    constexpr float kLowPile = 0.35f; // above the top: a tower above it stands in front of the customer
    TakeTheCounter();
    const RefList<Item> goods = LayGoods(FillBag(std::get<FullBag>(GetParam())));
    RunSeconds(0.5f); // the goods settle on the top
    const InteractionPlayerController& player = *InteractionPlayerController::Instance();
    const float top = Counter().m_CustomerPlaceItemPos->Position().y;
    const auto isLaid = [](const Item& good) {
        return good.m_InteractableScanItem && good.m_InteractableScanItem->IsNotScanned();
    };
    for (int scanned = 0; scanned < Count(goods); ++scanned)
    {
        const Vec3 eye = player.m_Cam->GetObject().Position();
        std::optional<std::pair<int, Vec3>> next; // the first good laid, and where it is aimed at
        for (int i = 0; i < Count(goods); ++i)
        {
            if (!isLaid(*goods[i]))
                continue;
            const std::optional<Vec3> point = AimablePoint(*goods[i], eye);
            ASSERT_TRUE(point) << "good " << i << " of " << goods.size() << " is hidden from the cashier's stand";
            EXPECT_LT(goods[i]->m_Collider->WorldBox().GetBounds().max.y - top, kLowPile) << "good " << i << " towers";
            if (!next)
                next = {i, *point};
        }
        ASSERT_TRUE(next) << "after " << scanned << " of " << goods.size() << " goods, nothing is left to scan";
        const Item& good = *goods[next->first];
        Play().Aim(next->second);
        RunFrames(1);
        EXPECT_EQ(player.m_CurrentRaycastObject.Get(), good.m_InteractableScanItem.Get())
            << "aiming at good " << next->first;
        Do(kScan);
        RunFrames(2);
        ASSERT_FALSE(isLaid(good)) << "good " << next->first << " was not scanned";
    }
    EXPECT_FALSE(Counter().GetFirstNotScannedItem());
}

std::string ShapeAndBagName(const testing::TestParamInfo<ShapeAndBag>& info)
{
    const auto [size, bag] = info.param;
    return fmt::format("{}x{}{}", size.x, size.y, bag.name);
}

INSTANTIATE_TEST_SUITE_P(EveryShape, LaidGoodsPlayTest,
                         testing::Combine(testing::Values(Int2(1024, 768), Int2(1280, 720), Int2(2400, 1080),
                                                          Int2(1600, 1200), Int2(2560, 1080)),
                                          testing::ValuesIn(kFullBags)),
                         ShapeAndBagName);

// A customer's cash, in a display currency: the payment and what its note states.
struct Tender
{
    const char* name;
    EMoneyCurrencyType currency;
    float total;
    float paid; // in dollars
};

const Tender kTenders[] = {
    {"TenInDollars", EMoneyCurrencyType::USD, 7.5f, 10},       {"FortyInDollars", EMoneyCurrencyType::USD, 31, 40},
    {"ExactInDollars", EMoneyCurrencyType::USD, 44.1f, 44.1f}, {"FortyInEuro", EMoneyCurrencyType::Euro, 31, 40},
    {"TwentyInYen", EMoneyCurrencyType::Yen, 12.5f, 20},       {"ExactInYuan", EMoneyCurrencyType::CNY, 44.1f, 44.1f},
};

void PrintTo(const Tender& tender, std::ostream* out)
{
    *out << tender.name;
}

class TenderPlayTest : public CheckoutPlay, public testing::WithParamInterface<Tender>
{
protected:
    TenderPlayTest() { StartWith(Device::KeyboardAndMouse); }
};

// The note a customer holds out states what is paid, in the currency shown, as the cashier sees it over the counter;
// a card states nothing.
TEST_P(TenderPlayTest, TheNoteHeldOutStatesThePaidAmount)
{
    const Tender& tender = GetParam();
    SetCurrency(tender.currency);
    TakeTheCounter();
    LayGoods({{EItemType::BasicCardPack, tender.total}});
    ScanAll();
    InteractableCustomerCash& payment = HandOverPayment(false, tender.paid);
    RunSeconds(1);                         // the customer's arm comes up with it
    constexpr float kToTheEmblem = 0.035f; // from the middle of the note, so that the aim's dot leaves the figure clear
    const Object& note = *payment.m_CashModel;
    Play().Aim(note.Position() - note.Right() * kToTheEmblem);
    RunFrames(2);
    EXPECT_EQ(ShownBy("TenderFigure"), GameInstance::GetPriceString(tender.paid)) << AllShownTexts();
    EXPECT_TRUE(IsReadable(GameInstance::GetPriceString(tender.paid)));

    HoldOutPayment(true, tender.total);
    RunFrames(2);
    EXPECT_EQ(ShownBy("TenderFigure"), std::nullopt) << "on a card";
}

INSTANTIATE_TEST_SUITE_P(Payments, TenderPlayTest, testing::ValuesIn(kTenders),
                         [](const testing::TestParamInfo<Tender>& info) { return std::string(info.param.name); });

std::string ShapeAndDeviceName(const testing::TestParamInfo<ShapeAndDevice>& info)
{
    const auto [size, device, viewWidth] = info.param;
    return fmt::format("{}x{}{}View{}", size.x, size.y, DeviceName({device, info.index}), RoundToInt(viewWidth * 100));
}

const auto kScreenShapes = testing::Values(Int2(1024, 768), Int2(1280, 720), Int2(2400, 1080));
constexpr float kViewWidthAsShipped = 0.5f;

INSTANTIATE_TEST_SUITE_P(EveryDevice, CheckoutReadingPlayTest,
                         testing::Combine(kScreenShapes,
                                          testing::Values(Device::KeyboardAndMouse, Device::Touch, Device::Gamepad),
                                          testing::Values(kViewWidthAsShipped)),
                         ShapeAndDeviceName);
INSTANTIATE_TEST_SUITE_P(ViewWidths, CheckoutReadingPlayTest,
                         testing::Combine(kScreenShapes, testing::Values(Device::KeyboardAndMouse),
                                          testing::Values(0.0f, 1.0f)),
                         ShapeAndDeviceName);

} // namespace
} // namespace foil
