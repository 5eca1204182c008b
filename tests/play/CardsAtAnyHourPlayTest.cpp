#include "bench/Sweep.h"
#include "cards/binder/CollectionBinderFlipAnimCtrl.h"
#include "cards/opening/CardOpeningSequence.h"
#include "cards/ui/CardUI.h"
#include "cards/world/Card3dUIGroup.h"
#include "cards/world/Card3dUISpawner.h"
#include "cards/world/InteractableCard3d.h"
#include "engine/physics/Walker.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "framework/state/CPlayerData.h"
#include "scenes/shop/place/FloorPlan.h"
#include "shopfloor/daylight/LightManager.h"
#include "shopfloor/items/ItemSpawnManager.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/player/LookCameraController.h"
#include "support/KeyHints.h"
#include "support/PlayTest.h"

#include <fstream>

// The cards are what the game is played for: held up to be looked at, they read the same at any hour, whether the
// shop's lamps are on or off. Their brightness and contrast are measured on the screen, on the cards' own faces.
namespace foil
{
namespace
{

constexpr float kAlike = 0.1f;      // of the morning's brightness and contrast
constexpr float kFaceInset = 0.12f; // of the face on each side, clear of its rounded corners and of the card stock

enum class View
{
    PackReveal,
    PackSummary,
    HeldCards,
    CloseUp,
    Album,
};

struct Look
{
    float brightness; // mean luma, 0..255
    float contrast;   // its standard deviation
};

InteractionPlayerController& Player()
{
    return *InteractionPlayerController::Instance();
}

CardOpeningSequence& Opening()
{
    return *CardOpeningSequence::Existing();
}

CollectionBinderFlipAnimCtrl& Binder()
{
    return *Player().m_CollectionBinderFlipAnimCtrl;
}

// Where a card's face is on the screen, without its edge: pixels from the top left, cut to the screen.
std::optional<Rect> FaceOnScreen(const Card3dUIGroup& card, Int2 screen)
{
    const Ref<ui::Canvas> face = card.m_CardFrontMeshPos->Get<ui::Canvas>();
    const Rect whole = face->GetBox().LocalRect();
    const Vec2 inset = whole.Size() * kFaceInset;
    const std::optional<Rect> seen = face->ToScreen({whole.min + inset, whole.max - inset});
    if (!seen)
        return {};
    const Vec2 size = screen;
    const Rect fromTop{{seen->min.x, size.y - seen->max.y}, {seen->max.x, size.y - seen->min.y}};
    const Rect cut{glm::max(fromTop.min, Vec2(0)), glm::min(fromTop.max, size)};
    if (cut.Size().x < 8 || cut.Size().y < 8)
        return {};
    return cut;
}

float Luma(Pixel pixel)
{
    return 0.299f * static_cast<float>(pixel.r) + 0.587f * static_cast<float>(pixel.g) +
           0.114f * static_cast<float>(pixel.b);
}

Look LookOf(const Bitmap& picture, const std::vector<Rect>& faces)
{
    double sum = 0;
    double squares = 0;
    double count = 0;
    for (const Rect& face : faces)
        for (int y = static_cast<int>(face.min.y); y < static_cast<int>(face.max.y); ++y)
            for (int x = static_cast<int>(face.min.x); x < static_cast<int>(face.max.x); ++x)
            {
                const double luma = Luma(picture.At(x, y));
                sum += luma;
                squares += luma * luma;
                ++count;
            }
    const double mean = sum / std::max(count, 1.0);
    return {static_cast<float>(mean), static_cast<float>(std::sqrt(std::max(0.0, squares / count - mean * mean)))};
}

std::string ViewName(const testing::TestParamInfo<View>& info)
{
    constexpr const char* kNames[] = {"PackReveal", "PackSummary", "HeldCards", "CloseUp", "Album"};
    return kNames[static_cast<int>(info.param)];
}

// A shop in the morning, which the clock can take to nine in the evening.
class EveningTest : public PlayTest
{
protected:
    // The night's light, a moment before closing: at 21:00 the next-day prompt comes up over the held cards.
    void RunToNine()
    {
        constexpr float kNearlyNine = 20 + 58.0f / 60;
        CPlayerData::Data().m_IsShopOnceOpen = true;
        LightManager& clock = *LightManager::Instance();
        clock.m_TimerLerpSpeed = 60;
        Play().WaitUntil([&clock] { return clock.GetHour() >= kNearlyNine; }, 30, "nine in the evening");
        clock.m_TimerLerpSpeed = 0;
        Play().Wait(0.2f);
    }

    static void Keep(const Bitmap& picture, const std::string& name)
    {
        if (const char* folder = std::getenv("FOILHOUSE_SHOTS"))
            std::ofstream(std::filesystem::path(folder) / (name + ".png"), std::ios::binary) << EncodePng(picture);
    }
};

class CardsAtAnyHourPlayTest : public EveningTest, public testing::WithParamInterface<View>
{
protected:
    CardsAtAnyHourPlayTest() { Start("early"); }

    // The first creature in all twelve looks, two copies each, in the binder's own order.
    static void FillFirstPage()
    {
        CPlayerData::Data().m_CollectionSortingMethodIndexList.at(0) =
            static_cast<int>(ECollectionSortingType::Default);
        for (int i = 0; i < 12; ++i)
            CPlayerData::SetCard(BinderBook::Of(ECardExpansionType::Brinzolt).CardAt(i), 2);
    }

    void OpenAlbum()
    {
        FillFirstPage();
        Play().Tap(Key::C);
        Play().WaitUntil([] { return Binder().IsBookOpen(); }, 2, "the binder to open");
        Play().Wait(1.2f); // past the flip lock
    }

    void AimAtPocket(int pocket)
    {
        Play().Aim(Binder().m_InteractableCard3dList.at(pocket)->GetObject());
        Play().Wait(0.2f);
    }

    void ReadyPack()
    {
        InteractionPlayerController& player = Player();
        player.AddHoldItemToFront(
            ItemSpawnManager::SpawnItemAt(EItemType::BasicCardPack, player.GetObject(), player.GetObject()));
        Play().Tap(Key::R);
        Play().Wait(0.6f);
        for (int tap = 0; tap < 120 && Opening().StateIndex() < 2; ++tap)
            Play().Tap(kUse.key);
        ASSERT_GE(Opening().StateIndex(), 2) << "the pack would not tear";
    }

    void WaitForState(int state)
    {
        Play().WaitUntil([state] { return Opening().StateIndex() == state; }, 4, "the opening to wait");
    }

    // Brings the view up, and says which cards to look at.
    std::vector<Ref<Card3dUIGroup>> BringUp(View view)
    {
        switch (view)
        {
        case View::PackReveal:
            ReadyPack();
            WaitForState(5);
            Play().Wait(0.5f);
            return {Opening().m_Card3dUIList.at(Opening().CurrentOpenedCardIndex())};
        case View::PackSummary:
            ReadyPack();
            for (int tap = 0; tap < 12 && Opening().StateIndex() != 10; ++tap)
            {
                Play().WaitUntil([] { return Opening().StateIndex() == 5 || Opening().StateIndex() == 10; }, 4,
                                 "the next card");
                if (Opening().StateIndex() == 5)
                    Play().Tap(kUse.key);
                Play().Wait(0.1f);
            }
            Play().Wait(2.2f); // the total has counted up
            return {Opening().m_Card3dUIList.begin(), Opening().m_Card3dUIList.end()};
        case View::HeldCards:
            OpenAlbum();
            AimAtPocket(4);
            Play().Tap(kTakeCard.key);
            Play().Wait(0.6f);
            Play().Tap(Key::C);
            Play().Wait(1.5f);
            return {Player().m_CurrentHoldingCard3dList.at(0)->GetCardUI()};
        case View::CloseUp:
            OpenAlbum();
            AimAtPocket(4);
            Play().Tap(kViewCard.key);
            Play().Wait(1.5f);
            return {Binder().CloseUpCard()->GetCardUI()};
        case View::Album:
            OpenAlbum();
            std::vector<Ref<Card3dUIGroup>> pockets;
            for (const Ref<InteractableCard3d>& pocket : Binder().m_InteractableCard3dList)
                pockets.push_back(pocket->GetCardUI());
            return pockets;
        }
        return {};
    }

    Look Shoot(const std::vector<Ref<Card3dUIGroup>>& cards, std::string_view hour)
    {
        const Bitmap picture = Renderer::Capture();
        std::vector<Rect> faces;
        for (const Ref<Card3dUIGroup>& card : cards)
            if (card && card->GetObject().IsActiveInScene())
                if (const std::optional<Rect> face = FaceOnScreen(*card, picture.Size()))
                    faces.push_back(*face);
        EXPECT_FALSE(faces.empty()) << "no card in view " << hour;
        Keep(picture, fmt::format("{}-{}", ViewName({GetParam(), 0}), hour));
        return LookOf(picture, faces);
    }
};

testing::AssertionResult IsAlike(const Look& seen, const Look& morning)
{
    const float brightness = seen.brightness / morning.brightness;
    const float contrast = seen.contrast / morning.contrast;
    if (std::abs(brightness - 1) <= kAlike && std::abs(contrast - 1) <= kAlike)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("brightness {:.0f}% and contrast {:.0f}% of the morning's",
                                                      brightness * 100, contrast * 100);
}

// In the morning, then at nine in the evening with the lamps off, as a new player has them, and on.
TEST_P(CardsAtAnyHourPlayTest, CardsOnViewReadAsInTheMorningAtNineWithTheLampsOffOrOn)
{
    const std::vector<Ref<Card3dUIGroup>> cards = BringUp(GetParam());
    ASSERT_FALSE(HasFailure());
    const Look morning = Shoot(cards, "morning");
    ASSERT_GT(morning.contrast, 10) << "the faces hardly show in the morning";

    RunToNine();
    ASSERT_FALSE(LightManager::Instance()->IsShopLightOn());
    const Look dark = Shoot(cards, "night-lamps-off");
    LightManager::Instance()->ToggleShopLight();
    Play().Wait(0.1f);
    const Look lit = Shoot(cards, "night-lamps-on");

    EXPECT_TRUE(IsAlike(dark, morning)) << "with the lamps off";
    EXPECT_TRUE(IsAlike(lit, morning)) << "with the lamps on";
}

INSTANTIATE_TEST_SUITE_P(Views, CardsAtAnyHourPlayTest,
                         testing::Values(View::PackReveal, View::PackSummary, View::HeldCards, View::CloseUp,
                                         View::Album),
                         ViewName);

class CardsInTheWorldPlayTest : public EveningTest
{
protected:
    CardsInTheWorldPlayTest() { Start("early"); }
};

// Cards in the world keep the night's dimming: a card put down from the hands, even right before the eye, is dim at
// night with the lamps off, and bright again once taken up.
TEST_F(CardsInTheWorldPlayTest, ACardPutDownFromTheHandsTakesTheNightAgain)
{
    RunToNine();
    const Ref<Card3dUIGroup> card = Card3dUISpawner::GetCardUI();
    card->m_CardUI->SetCardUI(BinderBook::Of(ECardExpansionType::Brinzolt).CardAt(0));
    const Object& eye = Camera::Main()->GetObject();
    Object& table = Object::Create("Table");
    table.SetPose(eye.Position() + eye.Forward() * 0.35f, eye.Rotation());
    Object& hand = *Player().m_HoldCardPosList.at(0);
    const auto brightnessAt = [&](Object& place) {
        card->SmoothLerpToTransform(place, place, true);
        Play().Wait(1.5f);
        card->GetObject().SetPose(table.Position(), table.Rotation()); // the same pixels, held or not
        const Bitmap picture = Renderer::Capture();
        return LookOf(picture, {*FaceOnScreen(*card, picture.Size())}).brightness;
    };

    const float held = brightnessAt(hand);
    const float putDown = brightnessAt(table);
    EXPECT_LT(putDown, held / 2);
    EXPECT_NEAR(brightnessAt(hand), held, held * kAlike);
}

// The starting shop, where a new player spends the first evenings. (In the late shop, the crowd walks into so many
// views that it decides their brightness more than the light does.)
class ShopAtNightPlayTest : public EveningTest
{
protected:
    ShopAtNightPlayTest() { Start("early"); }

    // The brightness of every view, in order.
    std::vector<float> LookAround(std::span<const bench::SweepView> views, std::string_view hour)
    {
        Walker& walker = *Scene::Find<Walker>();
        LookCameraController& look = *Scene::Find<LookCameraController>();
        std::vector<float> brightness;
        for (const bench::SweepView& view : views)
        {
            walker.GetObject().SetPosition(view.feet);
            look.SetRotationAngles(view.pitch, view.yaw);
            Play().Step(2);
            const Bitmap picture = Renderer::Capture();
            Keep(picture, fmt::format("Shop-{}-{}", hour, brightness.size()));
            brightness.push_back(LookOf(picture, {Rect{{0, 0}, Vec2(picture.Size())}}).brightness);
        }
        return brightness;
    }
};

// The shop's lamps make up for the sun: from anywhere in the shop, looking in from its glass front, which shows the
// street, the shop with its lamps on at nine is as bright as in the morning sun with them off.
TEST_F(ShopAtNightPlayTest, WithItsLampsOnAtNineTheShopIsAsBrightAsInTheMorning)
{
    constexpr float kSpacing = 1.5f;
    constexpr float kPitch = 10;
    constexpr float kInward[] = {225, 270, 315};
    const std::vector<Vec3> points =
        bench::StandablePoints(std::array{plan::kStartingShop}, kSpacing, Scene::Find<Walker>()->GetCollider());
    ASSERT_GT(points.size(), 8u);
    std::vector<bench::SweepView> views;
    for (const Vec3& feet : points)
        for (const float yaw : kInward)
            views.push_back({feet, yaw, kPitch});

    const std::vector<float> morning = LookAround(views, "morning");
    RunToNine();
    LightManager::Instance()->ToggleShopLight();
    const std::vector<float> night = LookAround(views, "night-lamps-on");
    std::vector<float> shares;
    for (size_t i = 0; i < views.size(); ++i)
        shares.push_back(night[i] / morning[i]);
    const auto [least, most] = std::ranges::minmax_element(shares);
    const bench::SweepView& darkest = views[least - shares.begin()];
    RecordProperty("least", fmt::format("{:.2f}", *least));
    RecordProperty("most", fmt::format("{:.2f}", *most));
    EXPECT_GE(*least, 1 - kAlike) << "at " << darkest.feet.x << ", " << darkest.feet.z << " looking " << darkest.yaw;
    EXPECT_LE(*most, 1 + kAlike);
}

} // namespace
} // namespace foil
