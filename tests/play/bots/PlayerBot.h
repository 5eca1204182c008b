#pragma once

#include "drive/Driver.h"
#include "play/bots/ShopWatch.h"
#include "shopfloor/items/EItemType.h"

#include <functional>
#include <string>
#include <vector>

namespace foil
{

class InteractablePackagingBox_Item;
class ShelfCompartment;

// A player who runs the shop day after day with the keyboard and mouse, through the driver's input only. It reads the
// screen and the shop as a player sees them, and acts by walking, aiming, clicking and pressing keys. Each morning it
// pays the bills, hires and expands when it can afford to, orders stock on the phone, shelves the boxes, prices the
// goods and opens a pack; then it opens the shop and serves at the counter, or leaves that to the cashier it hired,
// until the day ends.
class PlayerBot
{
public:
    // What a day came to, as the player sees it in the corner of the screen and on the shelves.
    struct DayRecord
    {
        int day = 0;
        float coins = 0;
        int level = 0; // as shown
        int stock = 0; // goods on the shelves and in boxes
        int sold = 0;  // that day
        int checkouts = 0;
        int shelves = 0;
        int rooms = 0; // bought beyond the starting shop
        int workers = 0;
        float paid = 0;   // in bills that morning
        float owed = 0;   // at closing
        int stumbles = 0; // actions that did not work out and were given up
        float booked = 0; // the profit the day report shows
        float earned = 0; // what the coins did from the last report to this one
    };

    explicit PlayerBot(Driver& play) : m_Play(play) {}

    // From the morning to the next morning.
    DayRecord PlayDay();

    // Lines that say what went wrong, for a failing test to show.
    const std::vector<std::string>& Stumbles() const { return m_Stumbles; }
    // What the shop's watch found wrong while it played: never the bot's clumsiness, always the game's.
    const std::vector<std::string>& Problems() const { return m_Problems; }

private:
    // The morning.
    void PayBills();
    void HireCashier();
    void UnlockRoom();
    void BuyShelf();
    std::vector<Vec3> ShelfSpots() const;
    static Vec3 WallBehind(Vec3 spot);
    void OrderStock();
    void ShelveDeliveries();
    void SetPrices();
    void OpenAPack();
    void OpenShop();

    // The day, and its end.
    void ServeUntilClosing();
    void ServeFrontCustomer();
    void TakePayment();
    void CountOutChange(float change);
    void GoToNextDay(DayRecord& record);

    // Helpers.
    void Watch();
    bool Try(std::string_view what, const std::function<void()>& action);
    void OpenApp(std::string_view app);
    void ClosePhone();
    void PressInRow(std::string_view rowText, std::string_view button);
    void WalkTo(const Object& target);
    void Use();
    void TakeTheCounter();
    void LeaveTheCounter();
    bool ShelveBox(InteractablePackagingBox_Item& box);
    ShelfCompartment* CompartmentFor(EItemType itemType) const;
    int FreeSpaceFor(EItemType itemType) const;
    static int Stock();
    static int SoldToday();

    Driver& m_Play;
    ShopWatch m_Watch;
    std::vector<std::string> m_Problems;
    std::vector<std::string> m_Stumbles;
    int m_StumblesToday = 0;
    bool m_HasCashier = false;
    int m_LeftAtClosing = 0;
    float m_PaidToday = 0;
    bool m_WereShelvesFull = false;
    int m_ShelvesBought = 0;
    int m_CashCheckouts = 0;
    float m_CoinsAtLastReport = 0;
    bool m_HasSeenAReport = false;
};

} // namespace foil
