#include "customers/visit/Customer.h"
#include "customers/visit/CustomerManager.h"
#include "drive/Protocol.h"
#include "economy/restock/RestockManager.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/Json.h"
#include "framework/flow/CGameManager.h"
#include "framework/state/CPlayerData.h"
#include "shopfloor/objects/RefLists.h"
#include "shopfloor/objects/ShelfManager.h"
#include "support/PlayTest.h"
#include "ui/tutorial/TutorialManager.h"

#include <nlohmann/json.hpp>

namespace foil
{
namespace
{

using Reply = nlohmann::json;

class DriverPlayTest : public PlayTest
{
protected:
    Reply Ask(std::string_view line) { return Reply::parse(Answer(Play(), line)); }
};

// Mid-visit, with nothing saved since the start, `state` holds the customers where they are and the box that has
// just come, as a save would write them now; asking changes nothing, and the save then written agrees with it.
TEST_F(DriverPlayTest, StateIsWhatASaveWouldWriteNowAndAskingChangesNothing)
{
    constexpr const char* kSavedLists[] = {"m_CustomerSaveDataList",           "m_WorkerSaveDataList",
                                           "m_PackageBoxItemSaveDataList",     "m_ShelfSaveDataList",
                                           "m_InteractableObjectSaveDataList", "m_WarehouseShelfSaveDataList"};
    Start("early");
    CGameData& game = CPlayerData::Data();
    game.m_IsShopOpen = true;
    game.m_IsShopOnceOpen = true;
    RestockManager::SpawnPackageBoxItem(EItemType::BasicCardPack, 8, false);
    Customer& customer = *CustomerManager::Instance()->GetNewCustomer();
    RunSeconds(4);
    ASSERT_TRUE(customer.IsActive());

    const std::string live = Json::Write(CPlayerData::Data());
    const Reply state = Ask("state").at("state");
    EXPECT_EQ(Json::Write(CPlayerData::Data()), live) << "asking for the state changed the game";
    EXPECT_EQ(Ask("state").at("state"), state);
    const auto isVisiting = [](const Customer& visitor) {
        return visitor.IsActive() && visitor.GetState() != ECustomerState::ExitingShop;
    };
    EXPECT_EQ(Count(state.at("m_CustomerSaveDataList")),
              Count(Where(CustomerManager::Instance()->GetCustomerList(), isVisiting)));
    const Vec3 walked = customer.GetObject().Position();
    EXPECT_TRUE(std::ranges::any_of(state.at("m_CustomerSaveDataList"), [walked](const Reply& record) {
        const Reply& at = record.at("pos");
        return Distance(Vec3(at.at("x").get<float>(), at.at("y").get<float>(), at.at("z").get<float>()), walked) <
               1e-3f;
    })) << "the customer is not where it has walked to";

    ShelfManager::Instance()->SaveInteractableObjectData();
    ASSERT_TRUE(CGameManager::Instance()->SaveGameData(true));
    const Reply saved = Reply::parse(DataFiles::Read("savedGames_Release0.json").value());
    for (const char* list : kSavedLists)
        EXPECT_EQ(state.at(list), saved.at(list)) << list;
}

// The early shop is one a player has after the guided first day: the first task reported there shows the checkouts
// still to do, as they stood when the lesson ended, not the first control guide again, and walking changes nothing.
TEST_F(DriverPlayTest, TheEarlyShopTakesUpTheTasksWhereTheLessonLeftThem)
{
    Start("early");
    Play().PickUp(Device::KeyboardAndMouse);
    TutorialManager::AddTaskValue(ETutorialTaskCondition::OpenPack, 1);
    Play().Step(2);
    EXPECT_FALSE(Driver::IsShown("Walk around the shop"));
    EXPECT_TRUE(Driver::IsShown("Check out customers"));
    EXPECT_TRUE(Driver::IsShown("1/5"));

    Play().Send(KeyEvent{Key::W, true});
    Play().Wait(1);
    Play().Send(KeyEvent{Key::W, false});
    EXPECT_TRUE(Driver::IsShown("Check out customers"));
}

} // namespace
} // namespace foil
