#pragma once

#include "engine/core/Enum.h"
#include "engine/storage/Record.h"

namespace foil
{

// What a tutorial task counts. Saves hold these numbers.
FOIL_ENUM(ETutorialTaskCondition, joystick, touchPad, None, RestockItem, PickupBox, PutItemOnShelf, SetItemPrice,
          OpenShop, CheckoutCustomer, ShopLevel, OpenPack, BuyPlayTable, CustomerPlay, BuyCardShelf, PutCardOnShelf,
          SellCard, UnlockBasicCardBox, InteractCashierCounter);

// The saved total of one of those.
struct TutorialData
{
    ETutorialTaskCondition tutorialTaskCondition{};
    float value = 0;

    FOIL_RECORD(TutorialData, tutorialTaskCondition, value);
};

} // namespace foil
