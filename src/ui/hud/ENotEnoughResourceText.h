#pragma once

#include "engine/core/Enum.h"

namespace foil
{

// Why the game refused something.
FOIL_ENUM(ENotEnoughResourceText, None = -1, Money, AlreadyPurchased, ShopLevelNotEnough, CustomerPlayNotEnough,
          GenericNoSlot, ShelfNoItem, ShelfNoSlot, ShelfWrongItemType, BoxNoItem, BoxNoSlot, BoxWrongItemType, HandFull,
          NoItemOnHand, NothingInCart, WrongCounterChangeAmount, WrongCounterCardAmount,
          CannotMoveCounterCustomerInQueue, CanOnlyPutItemOnThisShelf, CanOnlyStoreBoxOnThisShelf, CannotStoreEmptyBox,
          CannotMixDifferentBoxSizes, UnlockPreviousRoomExpansionFirst, CannotOpenShopYet, NeedAtLeastOneCashierCounter,
          NotEnoughCardForBundle, TooMuchCounterChangeAmount, CartTooManyItem, AutoCleanserNoSlot,
          AutoCleanserOnlyAllowCleanser, AutoCleanserRefill, CantSellLastCashierCounter, NoSpaceToStartBundle,
          ShelfDataNotLoadedCorrectly, CanOnlyPutBulkBox);

} // namespace foil
