#pragma once

#include "shopfloor/touch/UIAssetsHolder.h"
#include "ui/tutorial/TutorialUIAssetsManager.h"

namespace foil
{

// Calls `each` with whichever of the two sets of on-screen controls is in use: what a screen does to the thumbs it
// does to the set that the player sees.
template <class F>
void ForShownControlSets(F&& each)
{
    if (const Ref<UIAssetsHolder> normal = UIAssetsHolder::Shown())
        each(*normal);
    if (const Ref<TutorialUIAssetsManager> guided = TutorialUIAssetsManager::Shown())
        each(*guided);
}

// The same for both sets, in use or not: what has to be there when the other set comes back, such as the next-day
// button at the end of a guided day.
template <class F>
void ForEachControlSet(F&& each)
{
    if (const Ref<UIAssetsHolder> normal = UIAssetsHolder::Existing())
        each(*normal);
    if (const Ref<TutorialUIAssetsManager> guided = TutorialUIAssetsManager::Existing())
        each(*guided);
}

} // namespace foil
