#include "ui/tutorial/TutorialHandler.h"
#include "economy/phone/PhoneManager.h"
#include "economy/report/EndOfDayReportScreen.h"
#include "engine/physics/Collider.h"
#include "engine/storage/StoredSettings.h"
#include "framework/events/CEventManager.h"
#include "framework/events/Events.h"
#include "framework/flow/CGameManager.h"
#include "framework/flow/LoadingScreen.h"
#include "framework/state/CPlayerData.h"
#include "shopfloor/daylight/LightManager.h"
#include "shopfloor/signs/InteractableOpenCloseSign.h"
#include "shopfloor/touch/UIAssetsHolder.h"
#include "support/PlayTest.h"
#include "ui/tutorial/TutorialManager.h"

namespace foil
{
namespace
{

using enum ETutorialTaskCondition;

struct TutorialHandlerTest : PlayTest
{
    // A shop saved with this setting, at this tutorial position and shop level, and continued.
    void ContinueShop(int setting, int position, int level, std::vector<TutorialData> totals = {})
    {
        Start("early");
        CGameData& game = CPlayerData::Data();
        game.m_TutorialIndex = position;
        game.m_ShopLevel = level;
        game.m_TutorialDataList = std::move(totals);
        StoredSettings::SetInt("EasyTutorial", setting);
        QuitAndContinue();
        Play().PickUp(Device::KeyboardAndMouse);
    }

    static int Position() { return CPlayerData::Data().m_TutorialIndex; }
    static const Object& Bin() { return *TutorialHandler::Existing()->trashObject; }
    static bool IsSignOn()
    {
        return Scene::Find<InteractableOpenCloseSign>()->GetObject().Get<Collider>()->IsEnabled();
    }
};

struct Gating
{
    int setting;
    int position;
    int level;
    bool isGuided;
};

class ShopGatingTest : public TutorialHandlerTest, public testing::WithParamInterface<Gating>
{
};

// Only the guides lift the first lock of a new shop, so a shop that has not got past them is guided even after a
// guided day has ended once; and any shop is guided while no guided day has ended yet.
TEST_P(ShopGatingTest, AShopIsGuidedUntilItsGuidesAreDoneOrWhileNoLessonHasEnded)
{
    const Gating gating = GetParam();
    ContinueShop(gating.setting, gating.position, gating.level);
    Play().Step(2);

    EXPECT_EQ(TutorialHandler::IsGuiding(), gating.isGuided);
    EXPECT_GE(Position(), 1) << "the shop can be played";
    EXPECT_EQ(static_cast<bool>(UIAssetsHolder::Shown()), !gating.isGuided) << "the normal thumbs";
    EXPECT_EQ(Bin().IsActive(), !gating.isGuided);
    EXPECT_EQ(IsSignOn(), !gating.isGuided);
}

std::string GatingName(const testing::TestParamInfo<Gating>& info)
{
    const Gating& gating = info.param;
    return fmt::format("{}AtPosition{}Level{}", gating.setting == 1 ? "AfterALesson" : "BeforeAnyLesson",
                       gating.position, gating.level);
}

INSTANTIATE_TEST_SUITE_P(Saves, ShopGatingTest,
                         testing::Values(Gating{1, 1, 0, true}, Gating{1, 2, 0, true}, Gating{1, 5, 0, false},
                                         Gating{1, 2, 3, false}, Gating{0, 40, 3, true}),
                         GatingName);

TEST_F(TutorialHandlerTest, AnEmptySlotStartsAGuidedShopAfterAGuidedDayHasEnded)
{
    Start("title");
    StoredSettings::SetInt("EasyTutorial", 1);
    CGameManager& game = *CGameManager::Instance();
    game.m_CurrentSaveLoadSlotSelectedIndex = 2;
    game.LoadMainLevelAsync(CGameManager::kShopScene, CGameManager::kSavedGame);
    WaitForLoadingScreen(Play());
    Play().Step(2);

    EXPECT_TRUE(TutorialHandler::IsGuiding());
    EXPECT_EQ(Position(), 1) << "the walking guide has begun";
}

// The order is the one step that keeps the phone up, and only a paid order moves the lesson on.
TEST_F(TutorialHandlerTest, ThePhoneStaysUpUntilTheOrderIsPaid)
{
    ContinueShop(0, 3, 0, {{joystick, 1}, {touchPad, 1}});
    Play().Step(2);
    ASSERT_EQ(Position(), TutorialHandler::kOrderingPosition);
    CEventManager::QueueEvent(CEventPlayer_SetCoin{0});
    Play().Tap(Key::Tab);
    Play().Wait(1);
    ASSERT_TRUE(PhoneManager::IsPhoneMode());
    Play().Tap(Key::Tab);
    Play().Wait(1);
    EXPECT_TRUE(PhoneManager::IsPhoneMode()) << "the order comes first";

    for (const char* button : {"Restock", "Add", "Add to Cart", "Cart", "Pay"})
        Play().Press(button);
    Play().Wait(1);
    EXPECT_EQ(Position(), TutorialHandler::kOrderingPosition) << "nothing was paid";
    EXPECT_FALSE(Driver::IsShown("Pick up the delivered box"));
}

// A phone taken out by its key at any other step of the lesson is put away by it again.
TEST_F(TutorialHandlerTest, APhoneTakenOutAwayFromTheOrderIsPutAwayAgain)
{
    ContinueShop(0, 5, 0, {{joystick, 1}, {touchPad, 1}, {RestockItem, 1}, {PickupBox, 1}});
    Play().Step(2);
    Play().Tap(Key::Tab);
    Play().Wait(1);
    ASSERT_TRUE(PhoneManager::IsPhoneMode());
    Play().Tap(Key::Tab);
    Play().Wait(1);
    EXPECT_FALSE(PhoneManager::IsPhoneMode());
}

// The HUD's next-day button belongs to whichever thumbs are shown, so a guided day without a sale still ends by touch.
TEST_F(TutorialHandlerTest, AGuidedDayEndsByTouchToo)
{
    ContinueShop(0, 9, 0);
    Play().PickUp(Device::Touch);
    RunToClosingTime();
    Play().Step(3);
    ASSERT_TRUE(TutorialHandler::IsGuiding());
    Play().Press("Next Day");
    Play().Step(2);
    EXPECT_TRUE(EndOfDayReportScreen::IsActive());
}

} // namespace
} // namespace foil
