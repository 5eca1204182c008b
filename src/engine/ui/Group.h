#pragma once

#include "engine/ui/Box.h"

namespace foil::ui
{

// Fades, disables or lets presses through everything on and below its object, which stays active. A group at opacity 0
// is not arranged, painted or pressed.
class Group final : public Widget
{
public:
    Group();

    float Opacity() const { return m_Opacity; }
    void SetOpacity(float opacity);
    // Off: controls still stop presses, but ignore them.
    bool IsInteractable() const { return m_IsInteractable; }
    void SetInteractable(bool isInteractable) { m_IsInteractable = isInteractable; }
    // Off: presses pass through.
    bool BlocksPointer() const { return m_BlocksPointer; }
    void SetBlocksPointer(bool blocks) { m_BlocksPointer = blocks; }

    // All three at once.
    void SetShown(bool isShown);

private:
    float m_Opacity = 1;
    bool m_IsInteractable = true;
    bool m_BlocksPointer = true;
};

} // namespace foil::ui
