/*
 * Maps places in the binder to cards and works out the order in which a book shows them. A place
 * is a plain index from 0 to Size() - 1, and Sorted returns a list of such indices for the pages
 * to look up. The value orders turn each place into a whole-number key and share one stable sort,
 * while Type and Rarity build their lists by nested loops. Nothing is cached here: counts, prices
 * and card data are asked for again on each call.
 */
#include "cards/binder/BinderBook.h"

#include "cards/data/MonsterData.h"
#include "framework/state/CPlayerData.h"
#include "framework/tables/InventoryBase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace foil
{

namespace
{

using Key = std::int32_t;

// Prices are compared as whole numbers of a scale, rounded half to even; what does not fit saturates.
Key ScaledPrice(double value)
{
    const double rounded = std::nearbyint(value);
    // The limits are tested before the cast, because converting a double outside the range of Key
    // is undefined.
    if (rounded >= static_cast<double>(std::numeric_limits<Key>::max()))
        return std::numeric_limits<Key>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<Key>::min()))
        return std::numeric_limits<Key>::min();
    return static_cast<Key>(rounded);
}

Key Cents(float price)
{
    return ScaledPrice(static_cast<double>(price) * 100);
}

// The highest key first; equal keys keep the order of the places.
std::vector<int> ByKeyDescending(int size, const std::function<Key(int)>& keyOf)
{
    std::vector<std::pair<Key, int>> keyed;
    keyed.reserve(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i)
        keyed.emplace_back(keyOf(i), i);
    // The sort is stable and compares the key alone, so keys 5, 9, 5 give the order 1, 0, 2.
    std::ranges::stable_sort(keyed, std::ranges::greater{}, &std::pair<Key, int>::first);
    std::vector<int> order;
    order.reserve(keyed.size());
    for (const auto& [key, index] : keyed)
        order.push_back(index);
    return order;
}

// Every creature's first place, then every creature's second, and so on; each half on its own.
std::vector<int> ByPlaceThenCreature(const BinderBook& book)
{
    std::vector<int> sorted;
    for (int half = 0; half < book.Size(); half += book.HalfSize())
        for (int place = 0; place < book.perMonster; ++place)
            for (int monster = 0; monster < book.shownMonsters; ++monster)
                sorted.push_back(half + monster * book.perMonster + place);
    return sorted;
}

// Four rarities: a creature of any other has no place in this order.
std::vector<int> ByRarity(const BinderBook& book)
{
    std::vector<int> sorted;
    for (int half = 0; half < book.Size(); half += book.HalfSize())
        for (const ERarity rarity : {ERarity::Common, ERarity::Rare, ERarity::Epic, ERarity::Legendary})
            for (int i = half; i < half + book.HalfSize(); ++i)
            {
                // Places without monster data are left out as well, so this list can be shorter
                // than Size(). The pages show positions past its end as empty pockets.
                const MonsterData* monster = InventoryBase::GetMonsterData(book.CardAt(i).monsterType);
                if (monster && monster->Rarity == rarity)
                    sorted.push_back(i);
            }
    return sorted;
}

} // namespace

BinderBook BinderBook::Of(ECardExpansionType expansion)
{
    return {.expansion = expansion,
            .shownMonsters = Count(InventoryBase::GetShownMonsterList(expansion)),
            .perMonster = CPlayerData::GetCardAmountPerMonsterType(expansion, true)};
}

CardData BinderBook::CardAt(int binderIndex) const
{
    // The black half repeats the numbering of the white one: with a HalfSize() of 60, place 75 is
    // black card 15.
    const bool isBlack = HasBlackHalf() && binderIndex >= HalfSize();
    CardData card = CPlayerData::GetCardData(isBlack ? binderIndex - HalfSize() : binderIndex, expansion, isBlack);
    card.isDestiny = isBlack;
    card.isNew = false;
    return card;
}

int BinderBook::CountAt(int binderIndex) const
{
    const bool isBlack = HasBlackHalf() && binderIndex >= HalfSize();
    return CPlayerData::GetCardAmountByIndex(isBlack ? binderIndex - HalfSize() : binderIndex, expansion, isBlack);
}

std::vector<int> BinderBook::Sorted(ECollectionSortingType order) const
{
    const int size = Size();
    if (size == 0)
        return {};
    const auto owned = [this](int i) { return CountAt(i) > 0; };
    const auto price = [this](int i) { return CPlayerData::GetCardMarketPrice(CardAt(i)); };
    using enum ECollectionSortingType;
    switch (order)
    {
    case Amount:
        return ByKeyDescending(size, [this](int i) { return CountAt(i); });
    case Price:
        // Places with no copy get key 0 and stay in book order among themselves.
        return ByKeyDescending(size, [&](int i) { return owned(i) ? Cents(price(i)) : 0; });
    case DuplicatePrice:
        return ByKeyDescending(size, [&](int i) {
            const int copies = CountAt(i);
            if (copies >= 2)
                return ScaledPrice(static_cast<double>(price(i)) * 100000);
            return copies == 1 ? ScaledPrice(price(i)) : 0;
        });
    case TotalValue:
        return ByKeyDescending(
            size, [&](int i) { return owned(i) ? ScaledPrice(static_cast<double>(CountAt(i)) * Cents(price(i))) : 0; });
    case Type:
        return ByPlaceThenCreature(*this);
    case Rarity:
        return ByRarity(*this);
    default: {
        std::vector<int> sorted(static_cast<std::size_t>(size));
        std::iota(sorted.begin(), sorted.end(), 0);
        return sorted;
    }
    }
}

ECollectionSortingType SortingTypeFromSave(int stored)
{
    // MAX is refused along with everything beyond it, as it marks the end and is no order.
    if (stored < 0 || stored >= static_cast<int>(ECollectionSortingType::MAX))
        return ECollectionSortingType::Price;
    return static_cast<ECollectionSortingType>(stored);
}

} // namespace foil
