#pragma once

#include "engine/physics/OrientedBox.h"
#include "engine/scene/Object.h"

namespace foil
{

// A box that rays and overlap tests find and, unless it is a trigger, that bodies bump into. It follows its object's
// pose, scale and layer, and counts only while it is live.
class Collider : public Component
{
public:
    explicit Collider(Vec3 size = Vec3(1), Vec3 center = {});

    Vec3 Size() const { return m_Size; }
    Vec3 Center() const { return m_Center; }
    void SetBox(Vec3 size, Vec3 center = {});
    OrientedBox WorldBox() const { return OrientedBox::Of(GetObject(), m_Center, m_Size); }

    bool IsTrigger() const { return m_IsTrigger; }
    void SetTrigger(bool isTrigger);

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    Vec3 m_Size;
    Vec3 m_Center;
    bool m_IsTrigger = false;

    // The physics world's notes.
    int m_Serial;
    bool m_IsQueued = false;
    struct PhysicsProxy* m_Proxy = nullptr;
};

} // namespace foil
