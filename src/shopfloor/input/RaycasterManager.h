#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "framework/singletons/CSingleton.h"

namespace foil
{

// Sits above the screens with lists, and keeps presses from their canvases while a drag runs, so that dragging a list
// does not click its buttons.
class RaycasterManager : public CSingleton<RaycasterManager>
{
public:
    RefList<ui::Canvas> m_CustomRaycasterList; // besides those below its object
    RefList<ui::Layout> m_HLayoutGrpExceptionList;

    // Does nothing in a scene without one.
    static void SetUIRaycastEnabled(bool isEnabled);
    // After a second, freezes the rows and columns below it as they are.
    Sequence DisableLayoutGrp();

    void OnStart() override;

private:
    RefList<ui::Canvas> m_RaycasterList;
    RefList<ui::Layout> m_LayoutGrpList;
};

} // namespace foil
