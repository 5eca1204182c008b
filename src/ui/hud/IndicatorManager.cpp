/*
 * An inactive or empty slot is free; showing an arrow hangs it on its target, and OnFrame takes it
 * back when the target is hidden. Frames are requested only while an arrow is on show.
 */
#include "ui/hud/IndicatorManager.h"

namespace foil
{

void IndicatorManager::ShowArrowIndicator(Object& parent, float posYOffset, float scale)
{
    const Ref<IndicatorManager> manager = Existing();
    if (!manager)
        return;
    for (Ref<ArrowIndicatorUI>& arrow : manager->m_ArrowIndicatorUIList)
    {
        if (arrow && arrow->GetObject().IsActive())
            continue;
        // A slot is empty before its first use, and again after its arrow was destroyed with a
        // target.
        if (!arrow)
            arrow = manager->m_ArrowTemplate.Spawn(manager->GetObject());
        arrow->SetPosY(posYOffset);
        arrow->SetScale(scale);
        arrow->GetObject().SetParent(parent);
        arrow->GetObject().SetLocalPosition({});
        arrow->GetObject().SetActive(true);
        return manager->SetWantsFrames(true);
    }
}

void IndicatorManager::HideAllIndicator()
{
    if (const Ref<IndicatorManager> manager = Existing())
        for (const Ref<ArrowIndicatorUI>& arrow : manager->m_ArrowIndicatorUIList)
            if (arrow)
                manager->TakeBack(*arrow);
}

void IndicatorManager::OnFrame()
{
    bool isAnyShown = false;
    for (const Ref<ArrowIndicatorUI>& arrow : m_ArrowIndicatorUIList)
    {
        if (!arrow || !arrow->GetObject().IsActive())
            continue;
        // An arrow that is active itself but not in the scene has a hidden parent.
        if (arrow->GetObject().IsActiveInScene())
            isAnyShown = true;
        else
            TakeBack(*arrow);
    }
    SetWantsFrames(isAnyShown);
}

void IndicatorManager::TakeBack(ArrowIndicatorUI& arrow)
{
    arrow.GetObject().SetActive(false);
    // Back under the manager, the arrow no longer shares its former target's fate.
    arrow.GetObject().SetParent(GetObject());
}

} // namespace foil
