/*
 * Gathers the canvases and layouts below its object at the start, then switches those canvases on
 * and off together and turns the layouts off on request.
 */
#include "shopfloor/input/RaycasterManager.h"

namespace foil
{

void RaycasterManager::SetUIRaycastEnabled(bool isEnabled)
{
    const Ref<RaycasterManager> manager = Existing();
    if (!manager)
        return;
    for (const Ref<ui::Canvas>& canvas : manager->m_RaycasterList)
        if (canvas)
            canvas->SetRaycastEnabled(isEnabled);
}

Sequence RaycasterManager::DisableLayoutGrp()
{
    co_await Seconds(1);
    for (const Ref<ui::Layout>& layout : m_LayoutGrpList)
        if (layout)
        {
            layout->GetBox().Settle();
            layout->SetEnabled(false);
        }
}

void RaycasterManager::OnStart()
{
    m_RaycasterList = GetObject().GetAllInChildren<ui::Canvas>(Search::Everything);
    // Canvases that are off at the start are dropped, so that a later switch does not wake them.
    // The custom ones join after this filter, whatever their state.
    std::erase_if(m_RaycasterList, [](const Ref<ui::Canvas>& canvas) { return !canvas->IsRaycastEnabled(); });
    m_RaycasterList.insert(m_RaycasterList.end(), m_CustomRaycasterList.begin(), m_CustomRaycasterList.end());

    m_LayoutGrpList = GetObject().GetAllInChildren<ui::Layout>(Search::Everything);
    // Grids and the listed exceptions are left out, so DisableLayoutGrp does not touch them.
    std::erase_if(m_LayoutGrpList, [this](const Ref<ui::Layout>& layout) {
        return layout->GetFlow() == ui::Flow::Grid || std::ranges::count(m_HLayoutGrpExceptionList, layout) > 0;
    });
}

} // namespace foil
