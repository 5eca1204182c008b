#include "cards/ui/CardUI.h"
#include "cards/world/Card3dUIGroup.h"
#include "cards/world/Card3dUISpawner.h"
#include "engine/render/Camera.h"
#include "framework/events/CEventManager.h"
#include "framework/flow/CGameManager.h"
#include "scenes/cards/Card3d.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/player/LookCameraController.h"
#include "shopfloor/shelves/Shelf.h"
#include "support/PlayTest.h"

namespace foil
{
namespace
{

class Card3dPoolTest : public EngineTest
{
protected:
    Card3dPoolTest() { BuildCard3dSpawner(); }

    static Card3dUISpawner& Spawner() { return *Card3dUISpawner::Existing(); }
};

// Thirty spare cards to start with; once they are all out the pool grows, and a card given back is handed out again.
TEST_F(Card3dPoolTest, ThePoolLendsItsSpareCardsAndThenGrows)
{
    ASSERT_EQ(Spawner().Pool().size(), 30u);
    for (const Ref<Card3dUIGroup>& card : Spawner().Pool())
        EXPECT_FALSE(card->GetObject().IsActive());
    RefList<Card3dUIGroup> lent;
    for (int i = 0; i < 31; ++i)
        lent.push_back(Card3dUISpawner::GetCardUI());
    EXPECT_EQ(lent.back()->GetObject().Name(), "Card3dUIGrp_30");
    EXPECT_EQ(Spawner().Pool().size(), 31u);
    EXPECT_TRUE(lent.back()->IsActive() && lent.back()->GetObject().IsActive());

    Object& shelf = Object::Create("Shelf");
    lent[4]->GetObject().SetParent(shelf);
    lent[4]->DisableCard();
    EXPECT_FALSE(lent[4]->IsActive());
    EXPECT_TRUE(lent[4]->GetObject().Parent() == &Spawner().GetObject());
    EXPECT_EQ(Card3dUISpawner::GetCardUI(), lent[4]);

    // Without a player, as on the title, nothing is culled.
    Spawner().CullSlice();
    EXPECT_EQ(Spawner().CullIndex(), 0);
}

TEST_F(Card3dPoolTest, TheSettingsChooseHowFarCardsKeepTheirDetailAndHowWideTheyAreSeen)
{
    EXPECT_FLOAT_EQ(Spawner().m_DotCullLimit, 0.65f);
    CGameManager& settings = *CGameManager::Instance();
    const std::tuple<int, float, float, float> kRows[] = {
        {0, 0, 2.3f, 0.75f}, {1, 1, 1.5f, 0.35f}, {2, 0.5f, 0, 0.55f}, {7, 2, 0, 0.35f}};
    for (const auto& [quality, fieldOfView, distance, limit] : kRows)
    {
        settings.m_QualitySettingIndex = quality;
        settings.m_CameraFOVSlider = fieldOfView;
        CEventManager::QueueEvent(CEventPlayer_OnSettingUpdated{});
        RunFrames();
        EXPECT_FLOAT_EQ(Spawner().m_SimplifyCardDistance, distance) << quality;
        EXPECT_NEAR(Spawner().m_DotCullLimit, limit, 1e-6f) << fieldOfView;
    }
}

// A card glides to its target, and rises a little on the way unless told not to.
TEST_F(Card3dPoolTest, ACardGlidesToItsTargetWithOrWithoutAHop)
{
    Object& shelf = Object::Create("Shelf");
    Object& target = shelf.AddChild("Slot", {1, 0, 0});
    for (const bool ignoreUpForce : {true, false})
    {
        Card3dUIGroup& card = *Card3dUISpawner::GetCardUI();
        card.GetObject().SetPose(Vec3(0), kNoRotation);
        card.SmoothLerpToTransform(target, shelf, ignoreUpForce);
        float highest = 0;
        for (int frame = 0; frame < 60; ++frame)
        {
            RunFrames();
            highest = std::max(highest, card.GetObject().Position().y);
        }
        EXPECT_NEAR(Distance(card.GetObject().Position(), target.Position()), 0, 0.01f) << ignoreUpForce;
        EXPECT_TRUE(card.GetObject().Parent() == &shelf);
        if (ignoreUpForce)
            EXPECT_FLOAT_EQ(highest, 0);
        else
            EXPECT_GT(highest, 0.02f);
    }
}

// The culling looks at fifty cards a frame, round the pool.
class Card3dCullingTest : public PlayTest
{
protected:
    Card3dCullingTest() { Start("early"); }

    static Card3dUISpawner& Spawner() { return *Card3dUISpawner::Existing(); }
    static const Object& Camera() { return InteractionPlayerController::Instance()->m_Cam->GetObject(); }

    // A lent card at that many metres before the eye, turned by `yaw` from facing it.
    static Card3dUIGroup& CardBefore(float metres, float yaw = 0, Vec3 aside = Vec3(0))
    {
        Card3dUIGroup& card = *Card3dUISpawner::GetCardUI();
        const Object& eye = Camera();
        card.GetObject().SetParent({});
        card.GetObject().SetPose(eye.Position() + eye.Forward() * metres + aside, eye.Rotation() * Euler(0, yaw, 0));
        return card;
    }
};

TEST_F(Card3dCullingTest, EachFrameCullsTheNextFiftyCards)
{
    while (Spawner().Pool().size() < 80)
        Card3dUISpawner::GetCardUI();
    ASSERT_EQ(Spawner().Pool().size(), 80u);
    const int start = Spawner().CullIndex();
    for (const int expected : {50, 20, 70})
    {
        Spawner().CullSlice();
        EXPECT_EQ(Spawner().CullIndex(), (start + expected) % 80);
    }
}

// Fifty a frame would leave cards that a quick turn brings into view hidden for several frames: empty slots on a
// showcase that fill in as the player looks at them.
TEST_F(Card3dCullingTest, AQuickTurnCullsTheWholePoolAtOnce)
{
    RefList<Card3dUIGroup> cards;
    while (Spawner().Pool().size() < 120)
        cards.push_back(CardBefore(2, 0, Camera().Right() * (static_cast<float>(cards.size() % 9) * 0.1f - 0.4f)));
    for (size_t i = 0; i < Spawner().Pool().size(); i += 50)
        Spawner().CullSlice();
    const auto shown = [&cards] {
        return std::ranges::count_if(cards,
                                     [](const Ref<Card3dUIGroup>& card) { return card->m_CardUIAnimGrp->IsActive(); });
    };
    ASSERT_EQ(shown(), Count(cards));

    LookCameraController& look = *Scene::Find<LookCameraController>();
    const float yaw = glm::degrees(std::atan2(Camera().Forward().x, Camera().Forward().z));
    look.SetRotationAngles(0, yaw + 180);
    Spawner().CullSlice();
    EXPECT_EQ(shown(), 0) << "all are behind the eye now";
    look.SetRotationAngles(0, yaw);
    Spawner().CullSlice();
    EXPECT_EQ(shown(), Count(cards)) << "all are in view again";
}

TEST_F(Card3dCullingTest, CardsFarAwayBehindOrAsideAreHidden)
{
    Card3dUIGroup& ahead = CardBefore(2);
    Card3dUIGroup& nearBehind = CardBefore(0.5f, 150);
    Card3dUIGroup& nearAside = CardBefore(0.5f, 0, Camera().Right() * 0.7f);
    Card3dUIGroup& farAway = CardBefore(10);
    Card3dUIGroup& farAside = CardBefore(3, 0, Camera().Right() * 6.0f);
    for (size_t i = 0; i < Spawner().Pool().size(); i += 50)
        Spawner().CullSlice();
    EXPECT_TRUE(ahead.m_CardUIAnimGrp->IsActive());
    EXPECT_FALSE(nearBehind.m_CardUIAnimGrp->IsActive());
    EXPECT_TRUE(nearAside.m_CardUIAnimGrp->IsActive()) << "near cards are not culled by direction";
    EXPECT_FALSE(farAway.m_CardUIAnimGrp->IsActive());
    EXPECT_FALSE(farAside.m_CardUIAnimGrp->IsActive());
    EXPECT_TRUE(farAway.m_CardUI->IsFarDistanceCulled());
    EXPECT_FALSE(nearAside.m_CardUI->IsFarDistanceCulled());
}

// Going to the title and back leaves no card of the old shop behind, and nothing is lost from the pool.
TEST_F(Card3dCullingTest, LeavingTheLevelGivesEveryCardBack)
{
    const Ref<Card3dUIGroup> onShelf = Card3dUISpawner::GetCardUI();
    onShelf->GetObject().SetParent(ShelfManager::Instance()->m_ShelfList.at(0)->GetObject());
    const Ref<Card3dUIGroup> held = Card3dUISpawner::GetCardUI(); // still under the pool, but lent
    Scene::Load(CGameManager::kTitleScene);
    RunSeconds(1);
    EXPECT_FALSE(onShelf) << "it went with its shelf";
    ASSERT_TRUE(held);
    EXPECT_FALSE(held->IsActive());
    EXPECT_GE(Spawner().Pool().size(), 30u);
    for (const Ref<Card3dUIGroup>& card : Spawner().Pool())
    {
        ASSERT_TRUE(card);
        EXPECT_FALSE(card->IsActive());
        EXPECT_FALSE(card->GetObject().IsActive());
    }
}

} // namespace
} // namespace foil
