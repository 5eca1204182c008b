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
    Required<Object> m_UseButton{*this, "m_UseButton"};
    Required<Object> m_LeaveCounterButton{*this, "m_LeaveCounterButton"};

private:
    void OnStart() override { OnLateFrame(); }
    void OnLateFrame() override;
};

} // namespace foil
