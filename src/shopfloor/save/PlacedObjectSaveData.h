#pragma once

#include "framework/save/QuaternionSerializer.h"
#include "framework/save/Vector3Serializer.h"
#include "shopfloor/items/ItemTypeAmount.h"
#include "shopfloor/objects/EObjectType.h"

#include <vector>

namespace foil
{

// What every piece of furniture saves. Poses are in the world.
struct PlacedObjectSaveData
{
    Vector3Serializer pos;
    QuaternionSerializer rot;
    bool isBoxed = false; // packed in a furniture box, or being moved when saved
    Vector3Serializer boxedPackagePos;
    QuaternionSerializer boxedPackageRot;
    EObjectType objectType{};
};

// A piece with no contents of its own, such as a cash counter.
struct InteractableObjectSaveData : PlacedObjectSaveData
{
    FOIL_RECORD(InteractableObjectSaveData, pos, rot, isBoxed, boxedPackagePos, boxedPackageRot, objectType);
};

// A sales shelf.
struct ShelfSaveData : PlacedObjectSaveData
{
    std::vector<ItemTypeAmount> itemTypeAmountList; // by compartment

    FOIL_RECORD(ShelfSaveData, itemTypeAmountList, pos, rot, isBoxed, boxedPackagePos, boxedPackageRot, objectType);
};

// A storage rack. Its boxes have records of their own.
struct WarehouseShelfSaveData : PlacedObjectSaveData
{
    std::vector<EItemType> compartmentItemType; // each compartment's label

    FOIL_RECORD(WarehouseShelfSaveData, pos, rot, isBoxed, boxedPackagePos, boxedPackageRot, objectType,
                compartmentItemType);
};

// An auto-cleanser and its refill cans.
struct AutoCleanserSaveData : PlacedObjectSaveData
{
    bool isNeedRefill = false;
    bool isTurnedOn = false;
    int itemAmount = 0;
    std::vector<float> contentFillList; // by can

    FOIL_RECORD(AutoCleanserSaveData, isNeedRefill, isTurnedOn, itemAmount, contentFillList, pos, rot, isBoxed,
                boxedPackagePos, boxedPackageRot, objectType);
};

// A workbench and the items lying on it.
struct WorkbenchSaveData : PlacedObjectSaveData
{
    std::vector<EItemType> itemTypeList;

    FOIL_RECORD(WorkbenchSaveData, itemTypeList, pos, rot, isBoxed, boxedPackagePos, boxedPackageRot, objectType);
};

// A play table and its running game. The lists go by seat.
struct PlayTableSaveData : PlacedObjectSaveData
{
    bool hasStartPlay = false;
    std::vector<bool> isSeatOccupied;
    std::vector<bool> isCustomerSmelly;
    int currentPlayerCount = 0;
    float currentPlayTime = 0;
    float currentPlayTimeMax = 0;
    std::vector<float> playTableFee;

    FOIL_RECORD(PlayTableSaveData, pos, rot, isBoxed, boxedPackagePos, boxedPackageRot, objectType, hasStartPlay,
                isSeatOccupied, isCustomerSmelly, currentPlayerCount, currentPlayTime, currentPlayTimeMax,
                playTableFee);
};

// A delivery box. The spelling of the name is part of the save format.
struct PackageBoxItemaveData
{
    ItemTypeAmount itemTypeAmount;
    bool isBigBox = false;
    bool isStored = false; // in the rack and compartment below
    int storedWarehouseShelfIndex = 0;
    int storageCompartmentIndex = 0;
    Vector3Serializer pos;
    QuaternionSerializer rot;

    FOIL_RECORD(PackageBoxItemaveData, itemTypeAmount, isBigBox, isStored, storedWarehouseShelfIndex,
                storageCompartmentIndex, pos, rot);
};

} // namespace foil
