#pragma once

#include "engine/scene/Object.h"

namespace foil
{

// The base of one entry in a screen's list.
class UIElementBase : public Component
{
public:
    Required<Object> m_TopUIGrp{*this, "m_TopUIGrp"}; // shown and hidden with the entry
    Ref<Object> m_UIGrp;                              // its content

    // Bound to the entry's button. An entry overrides it to tell its screen.
    virtual void OnPressButton() {}

    bool IsActive() const { return m_IsActive; }
    void SetActive(bool isActive)
    {
        m_IsActive = isActive;
        m_TopUIGrp->SetActive(isActive);
    }

private:
    bool m_IsActive = true;
};

} // namespace foil
