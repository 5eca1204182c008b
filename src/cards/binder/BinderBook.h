#pragma once

#include "cards/data/CardData.h"
#include "engine/core/Enum.h"

#include <vector>

namespace foil
{

FOIL_ENUM(ECollectionSortingType, Default, Amount, Price, Type, Rarity, DuplicatePrice, TotalValue, MAX);

// The places of one expansion in the binder. Each shown creature has a block of places, the borders without foil and
// then with; Ghost follows its white cards with the black ones, so its book is twice as long.
struct BinderBook
{
    static constexpr int kCardsPerPage = 12;

    ECardExpansionType expansion = ECardExpansionType::Brinzolt;
    int shownMonsters = 0; // s
    int perMonster = 0;    // k

    static BinderBook Of(ECardExpansionType expansion);

    bool HasBlackHalf() const { return expansion == ECardExpansionType::Ghost; }
    int HalfSize() const { return shownMonsters * perMonster; }
    int Size() const { return HasBlackHalf() ? 2 * HalfSize() : HalfSize(); }
    int PageCount() const { return (Size() + kCardsPerPage - 1) / kCardsPerPage; }

    // A place of the book, and how many copies the collection holds of it.
    CardData CardAt(int binderIndex) const;
    int CountAt(int binderIndex) const;

    // The book order: entry p is the place shown at book position p.
    std::vector<int> Sorted(ECollectionSortingType order) const;
};

// A stored order that is not one of the seven is read as Price.
ECollectionSortingType SortingTypeFromSave(int stored);

} // namespace foil
