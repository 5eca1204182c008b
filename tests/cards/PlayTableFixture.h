#pragma once

#include "cards/play/InteractablePlayTable.h"
#include "customers/CheckoutFixture.h"
#include "economy/market/PriceChangeManager.h"
#include "shopfloor/objects/RefLists.h"

#include <cstdlib>

namespace foil
{

inline constexpr Vec3 kTableSpot{4.6f, 0, 7.6f}; // an open patch of the starting shop
inline constexpr float kLongestGame = InteractablePlayTable::kLongestGame;

// The starting shop with a play table placed in it, an event fee at the market's, and nobody about but the customers
// that a test sends to play.
class PlayTableTest : public CheckoutTest
{
protected:
    static EGameEventFormat Format() { return CPlayerData::Data().m_GameEventFormat; }
    static float MarketFee() { return PriceChangeManager::GetGameEventMarketPrice(Format()); }
    static InteractablePlayTable& Table() { return *ShelfManager::Instance()->m_PlayTableList.at(0); }

    static InteractablePlayTable& PlaceTable()
    {
        InteractableObject& piece = ShelfManager::Instance()->SpawnInteractableObject(EObjectType::PlayTable);
        piece.GetObject().SetPosition(kTableSpot);
        piece.Init();
        return dynamic_cast<InteractablePlayTable&>(piece);
    }

    // A customer just inside the door that has decided to play.
    static Customer& SendPlayer()
    {
        Customer& customer = *Customers().GetNewCustomer();
        customer.GetObject().SetPosition(kTableSpot + Vec3(0, 0, -2));
        customer.ThinkWantToPlayTable();
        return customer;
    }

    void RunUntil(const std::function<bool()>& condition, float seconds)
    {
        for (float waited = 0; waited < seconds && !condition(); waited += 0.1f)
            RunSeconds(0.1f);
    }

    static int CountInState(ECustomerState state)
    {
        return Count(Where(Customers().GetCustomerList(), [state](const Customer& customer) {
            return customer.IsActive() && customer.GetState() == state;
        }));
    }

    static float TaskValue(ETutorialTaskCondition condition)
    {
        for (const TutorialData& task : CPlayerData::Data().m_TutorialDataList)
            if (task.tutorialTaskCondition == condition)
                return task.value;
        return 0;
    }

    static bool HasAnyBooking(const InteractablePlayTable& table)
    {
        for (int seat = 0; seat < table.GetMaxSeatCount(); ++seat)
            if (!table.IsQueueEmpty(seat))
                return true;
        return table.HasSeatBooking();
    }

    // Two customers walk to the table, sit and start a game.
    void SeatTwoPlayers()
    {
        EmptyTheShop();
        CPlayerData::Data().m_IsShopOpen = true;
        PriceChangeManager::SetGameEventPrice(Format(), MarketFee());
        SendPlayer();
        SendPlayer();
        RunUntil([] { return Table().GetHasStartPlay(); }, 30);
        ASSERT_TRUE(Table().GetHasStartPlay()) << "the players never sat down";
    }

    // Where a screenshot of the game goes, when asked for.
    static void MaybeShoot(Driver& play, std::string_view name)
    {
        if (const char* folder = std::getenv("FOILHOUSE_SHOTS"))
            play.Shot(std::filesystem::path(folder) / fmt::format("{}.png", name));
    }
};

} // namespace foil
