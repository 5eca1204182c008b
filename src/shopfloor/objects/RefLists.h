#pragma once

#include "engine/core/Random.h"
#include "engine/core/Ref.h"

#include <functional>
#include <ranges>

// What the shop's registries do with their lists.
namespace foil
{

// The entries that still exist and pass the test, in order.
template <class T, class Test>
RefList<T> Where(const RefList<T>& list, Test test)
{
    RefList<T> passed;
    for (const Ref<T>& entry : list)
        if (entry && std::invoke(test, *entry))
            passed.push_back(entry);
    return passed;
}

template <class T, class Test>
Ref<T> FirstWhere(const RefList<T>& list, Test test)
{
    for (const Ref<T>& entry : list)
        if (entry && std::invoke(test, *entry))
            return entry;
    return {};
}

template <class T>
Ref<T> PickOrNone(const RefList<T>& list)
{
    return list.empty() ? Ref<T>() : Random::Pick(list);
}

// From last to first. It takes a copy, since each entry leaves the list it is in.
template <class T>
void DestroyEach(RefList<T> list)
{
    for (const Ref<T>& entry : list | std::views::reverse)
        if (entry)
            entry->OnDestroyed();
}

} // namespace foil
