#pragma once

#include "engine/scene/Template.h"
#include "framework/singletons/CSingleton.h"
#include "shopfloor/items/Item.h"

#include <set>

namespace foil
{

// The pool that all stock is borrowed from. It grows as needed, and every holder must return what it drops.
class ItemSpawnManager : public CSingleton<ItemSpawnManager>
{
public:
    // A free item under `parent`, still switched off and not yet dressed.
    static Item& GetItem(Object& parent);
    // The same, dressed as a kind and shown with the pose and scale of `place`.
    static Item& SpawnItemAt(EItemType itemType, const Object& place, Object& parent);
    static void DisableItem(Item& item);

    int LentCount() const { return Count(m_ItemList) - Count(m_FreeIndices); }

    Template<Item> m_ItemTemplate;
    Required<Object> m_ItemParentGrp{*this, "m_ItemParentGrp"};

private:
    void AddItemFromTemplate();

    RefList<Item> m_ItemList;
    std::set<int> m_FreeIndices;
};

} // namespace foil
