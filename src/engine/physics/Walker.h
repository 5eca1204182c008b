#pragma once

#include "engine/physics/Collider.h"

namespace foil
{

// The first-person body: it walks, sprints, jumps, climbs kerbs, slides along walls and nudges loose things. The
// object's position is its feet, and setting it teleports the walker. It moves every frame rather than every fixed
// step, so a camera on it never judders.
class Walker : public Component
{
public:
    struct Intent
    {
        Vec2 move; // right and forward, of length 1 at most
        bool isSprinting = false;
        bool isJumping = false;
    };

    Walker(float radius, float height);

    // Asked once a frame while the walker is free.
    std::function<Intent()> m_ReadIntent;
    // "Forward" is the way this object faces, made level.
    Required<Object> m_Facing{*this, "m_Facing"};

    float m_Speed = 3.2f;
    float m_SprintFactor = 1.5f;
    float m_JumpSpeed = 4;
    // What it bumps into. Anything else, such as people who walk their own paths, it passes through.
    LayerMask m_Solids = LayerMask::All();
    // A stopped walker still falls.
    bool m_IsStopped = false;

    // While this is a trigger the walker stays exactly where it is put, even inside furniture.
    Collider& GetCollider() const { return *m_Collider; }
    bool IsOnGround() const { return m_IsOnGround; }
    Vec3 Velocity() const { return m_Velocity; }

private:
    void OnFrame() override;
    void Steer(const Intent& intent);
    RefList<Collider> SolidsAround(Vec3 feet, float reach) const;
    void PushOutOf(Collider& solid, Vec3& feet);
    void Land(const RefList<Collider>& solids, Vec3& feet);

    float m_Radius;
    float m_Height;
    Ref<Collider> m_Collider;
    Vec3 m_Velocity{0};
    bool m_IsOnGround = false;
};

} // namespace foil
