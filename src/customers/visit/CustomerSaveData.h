#pragma once

#include "cards/data/CardData.h"
#include "customers/visit/ECustomerState.h"
#include "framework/save/QuaternionSerializer.h"
#include "framework/save/Vector3Serializer.h"
#include "shopfloor/items/EItemType.h"

#include <optional>
#include <vector>

namespace foil
{

// A customer as a save holds one.
struct CustomerSaveData
{
    ECustomerState currentState = ECustomerState::Idle;
    bool hasPlayedGame = false;
    bool hasCheckedOut = false;
    bool hasTookItemFromShelf = false;
    bool hasTookCardFromShelf = false;
    bool isInsideShop = false;
    bool isSmelly = false;
    int smellyMeter = 0;
    float currentCostTotal = 0;
    float maxMoney = 0;
    float totalScannedItemCost = 0;
    float currentPlayTableFee = 0;
    Vector3Serializer pos;
    QuaternionSerializer rot;

    // The bag, each list with the prices taken at. All four are absent once the customer has paid.
    std::optional<std::vector<EItemType>> itemInBagList;
    std::optional<std::vector<float>> itemInBagPriceList;
    std::optional<std::vector<CardData>> cardInBagList;
    std::optional<std::vector<float>> cardInBagPriceList;

    FOIL_RECORD(CustomerSaveData, currentState, hasPlayedGame, hasCheckedOut, hasTookItemFromShelf,
                hasTookCardFromShelf, isInsideShop, isSmelly, smellyMeter, currentCostTotal, maxMoney,
                totalScannedItemCost, currentPlayTableFee, pos, rot, itemInBagList, itemInBagPriceList, cardInBagList,
                cardInBagPriceList);
};

} // namespace foil
