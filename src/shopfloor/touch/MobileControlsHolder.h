#pragma once

#include "engine/ui/Group.h"

namespace foil
{

// Shows the on-screen controls while touch is the last device used, and keeps a way to act and to leave a counter on
// the screen even when the key hints are not.
class MobileControlsHolder : public Component
{
public:
    RefList<Object> m_TouchGroups; // a second set of controls adds its own
    Required<ui::Group> m_HintGroup{*this, "m_HintGroup"};
    RefList<Object> m_UseButtons;          // one for each set of controls
    RefList<Object> m_LeaveCounterButtons; // likewise

private:
    void OnStart() override { OnLateFrame(); }
    void OnLateFrame() override;
};

} // namespace foil
