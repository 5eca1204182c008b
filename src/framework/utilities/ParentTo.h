#pragma once

#include "engine/scene/Object.h"

namespace foil
{

// Moves its object under another parent, keeping its place in the world.
class ParentTo : public Component
{
public:
    void StartParent() const { GetObject().SetParent(m_Parent); }

    bool m_AutoParent = false; // does so at creation
    Ref<Object> m_Parent;

private:
    void OnCreate() override
    {
        if (m_AutoParent)
            StartParent();
    }
};

} // namespace foil
