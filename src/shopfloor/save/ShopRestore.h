#pragma once

#include "shopfloor/objects/InteractableObject.h"

namespace foil
{

struct CGameData;
struct PackageBoxItemaveData;
struct PlacedObjectSaveData;
class WarehouseShelf;

// Rebuilds a saved shop in three stages, between which the spawned objects need frames to set themselves up.
class ShopRestore
{
public:
    // Spawns every piece and delivery box at its pose. Throws for a record that cannot be built.
    explicit ShopRestore(const CGameData& saved);

    // Fills the shelves, and puts the stored boxes back on their racks.
    void LoadContents() const;
    // Labels the racks, boxes up what was boxed, and makes sure that there is a cash counter.
    void ApplyStates() const;

private:
    template <class Piece, class Record>
    RefList<Piece> SpawnAll(const std::vector<Record>& records, void (Piece::*loadContents)(const Record&),
                            void (Piece::*loadState)(const Record&));
    InteractableObject& Spawn(const PlacedObjectSaveData& record);
    void SpawnBox(const PackageBoxItemaveData& record, const RefList<WarehouseShelf>& racks);

    std::vector<std::function<void()>> m_Contents;
    std::vector<std::function<void()>> m_States;
};

} // namespace foil
