#pragma once

#include "engine/core/Signal.h"
#include "engine/physics/Collider.h"

namespace foil
{

// A box that tells when a collider on one of the watched layers comes into it or leaves it. Whatever is already inside
// when the zone is switched on counts as coming in.
class TriggerZone : public Component
{
public:
    TriggerZone(Vec3 size, LayerMask watched) : m_Size(size), m_Watched(watched) {}

    Signal<Collider&> m_OnEnter;
    Signal<Collider&> m_OnExit;

private:
    void OnFixedStep() override;
    void OnDisable() override { m_Inside.clear(); }

    Vec3 m_Size;
    LayerMask m_Watched;
    RefList<Collider> m_Inside;
};

} // namespace foil
