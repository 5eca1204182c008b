/*
 * Moves a character by its own velocity and settles contact with solid boxes itself. Each frame
 * Steer turns the intent into m_Velocity, SolidsAround gathers the boxes in reach once, and the
 * move is cut into strides that each push the feet out of the solids and then look for a floor.
 * m_IsOnGround, set by Land, decides in the next Steer whether a jump is possible and in the next
 * Land how far down to look.
 */
#include "engine/physics/Walker.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace foil
{

namespace
{

// PushOutOf ignores what lies lower than this above the feet, and Land lifts the feet onto it.
constexpr float kStepHeight = 0.22f;
constexpr float kAcceleration = 40;
constexpr float kFastestFall = 15;
constexpr float kNudgeSpeed = 1.2f;
// Things bounce off a slimmer box than the walker keeps clear, so that what it stands against is never inside it.
constexpr float kColliderShare = 0.65f;

Vec3 Level(Vec3 vector)
{
    return {vector.x, 0, vector.z};
}

// The shortest level way out for a point that is inside the box.
Vec3 WayOut(const OrientedBox& box, Vec3 point)
{
    const Vec3 local = glm::conjugate(box.rotation) * (point - box.center);
    // Longer than any depth inside the box, so the first side that is upright enough replaces it.
    // The three axes cannot all be steep, so one always does.
    Vec3 shortest = kRight * (2 * glm::length(box.halfSize));
    for (int axis = 0; axis < 3; ++axis)
    {
        Vec3 side{0};
        side[axis] = local[axis] < 0 ? -1.0f : 1.0f;
        side = box.rotation * side;
        const float depth = box.halfSize[axis] - std::abs(local[axis]);
        // Sides that face mostly up or down are passed over. With depths of 0.2 and 0.5 to two
        // upright sides, the way out is 0.201 through the nearer.
        if (std::abs(side.y) < 0.7f && depth < glm::length(shortest))
            shortest = Normalized(Level(side)) * (depth + 1e-3f);
    }
    return shortest;
}

} // namespace

Walker::Walker(float radius, float height) : m_Radius(radius), m_Height(height)
{
    // For a height of 1.8 the box is 1.58 tall with its centre at 1.01, so it spans 0.22 to 1.8
    // above the feet.
    const float width = 2 * radius * kColliderShare;
    m_Collider =
        GetObject().Add<Collider>(Vec3(width, height - kStepHeight, width), kUp * ((height + kStepHeight) / 2));
}

void Walker::OnFrame()
{
    if (m_Collider->IsTrigger())
        m_Velocity = {};
    if (m_Collider->IsTrigger() || Time::Delta() == 0)
        return;
    Steer(m_IsStopped || !m_ReadIntent ? Intent{} : m_ReadIntent());

    // Short strides, so that no frame is slow enough to carry the walker through a wall or the floor.
    Vec3 feet = GetObject().Position();
    const float distance = glm::length(m_Velocity) * Time::Delta();
    // At least one stride, so that a walker at rest is still pushed out and grounded. With a
    // radius of 0.3, a distance of 1.5 is cut by 0.11 into 14 strides.
    const int strides = std::max(1, CeilToInt(distance / (std::min(m_Radius, kStepHeight) / 2)));
    const RefList<Collider> solids = SolidsAround(feet, distance);
    for (int i = 0; i < strides; ++i)
    {
        feet += m_Velocity * (Time::Delta() / static_cast<float>(strides));
        for (const Ref<Collider>& solid : solids)
            PushOutOf(*solid, feet);
        Land(solids, feet);
    }
    // Rounding alone does not set the position of a walker that stands still.
    if (Distance(feet, GetObject().Position()) > 1e-5f)
        GetObject().SetPosition(feet);
}

void Walker::Steer(const Intent& intent)
{
    // Forward is derived from the right-hand direction, which stays level when the facing object
    // pitches up or down.
    const Vec3 right = Normalized(Level(m_Facing->Right()));
    // Only a move longer than 1 is shortened: (1, 1) becomes about (0.71, 0.71), so a diagonal is
    // no faster.
    const Vec2 move = intent.move / std::max(1.0f, glm::length(intent.move));
    const float speed = m_Speed * (intent.isSprinting ? m_SprintFactor : 1);
    const Vec3 wanted = (right * move.x + glm::cross(right, kUp) * move.y) * speed;

    float rise = std::max(m_Velocity.y - Physics::kGravity * Time::Delta(), -kFastestFall);
    if (m_IsOnGround)
        rise = intent.isJumping ? m_JumpSpeed : 0;
    m_Velocity = m_IsStopped ? Vec3(0) : MoveTowards(Level(m_Velocity), wanted, kAcceleration * Time::Delta());
    // Set last, because the line above works on level vectors and leaves no vertical part.
    m_Velocity.y = rise;
}

RefList<Collider> Walker::SolidsAround(Vec3 feet, float reach) const
{
    // Before the reach is added, the box runs from one step below the feet, the lowest that Land
    // looks, to one step above the head.
    const Vec3 halfSize = Vec3(2 * m_Radius, m_Height / 2 + kStepHeight, 2 * m_Radius) + reach;
    RefList<Collider> solids = Physics::Overlap({feet + kUp * (m_Height / 2), halfSize}, m_Solids);
    std::erase_if(solids, [this](const Ref<Collider>& collider) {
        const Object& other = collider->GetObject();
        return collider->IsTrigger() || other.IsWithin(GetObject());
    });
    return solids;
}

// The body is an upright cylinder that begins a step above the feet.
void Walker::PushOutOf(Collider& solid, Vec3& feet)
{
    constexpr float kSlack = 1e-3f;
    const OrientedBox box = solid.WorldBox();
    const float low = feet.y + kStepHeight;
    const float high = feet.y + m_Height;

    Vec3 onAxis{feet.x, Clamp(box.center.y, low, high), feet.z};
    // Picks the height on the body's axis that lies closest to the box, kept within the body.
    onAxis.y = Clamp(box.ClosestPoint(onAxis).y, low, high);
    const Vec3 nearest = box.ClosestPoint(onAxis);
    const Vec3 away = Level(onAxis - nearest);
    if (nearest.y < low - kSlack || nearest.y > high + kSlack || glm::length(away) >= m_Radius)
        return;

    // A box whose underside is in the top step of the body is a ceiling: the head goes just below
    // it and the rise ends, instead of a push sideways.
    if (m_Velocity.y > 0 && box.GetBounds().min.y > high - kStepHeight)
    {
        feet.y = box.GetBounds().min.y - m_Height - 2 * kSlack;
        m_Velocity.y = 0;
        return;
    }

    // On or inside the box there is no usable direction away from it, so WayOut supplies one.
    const bool isInside = glm::length(away) < kSlack;
    const Vec3 out = isInside ? WayOut(box, onAxis) : -away;
    const Vec3 normal = Normalized(isInside ? out : away);
    // Moves the axis to the surface, then out by the radius. At 0.1 from the box with a radius of
    // 0.3, the net push is 0.2.
    feet += out + normal * m_Radius;

    const Ref<RigidBody> body = solid.GetObject().Get<RigidBody>();
    // Only a walker pressing against the body nudges it, and only while it moves away slower than
    // the nudge. Its vertical speed is kept.
    if (body && glm::dot(m_Velocity, normal) < 0 && glm::dot(body->Velocity(), -normal) < kNudgeSpeed)
        body->SetVelocity(-normal * kNudgeSpeed + kUp * body->Velocity().y);
}

void Walker::Land(const RefList<Collider>& solids, Vec3& feet)
{
    // A walker on the ground keeps to it down a kerb.
    const float reach = m_IsOnGround ? 2 * kStepHeight : kStepHeight;
    m_IsOnGround = false;
    if (m_Velocity.y > 0)
        return;

    // The sole is wide enough not to slip into the seam between two floor slabs.
    constexpr float kSole = 0.04f;
    float nearest = kInfinity;
    for (const Ref<Collider>& solid : solids)
        for (const float side : {-kSole, kSole})
            if (const auto entry = solid->WorldBox().Enter({feet + Vec3(side, kStepHeight, side), -kUp}, reach))
                nearest = std::min(nearest, entry->distance);
    if (nearest == kInfinity)
        return;

    // The nearest hit is the highest floor. A hit at 0.07 lifts the feet by 0.15; one at 0.3
    // lowers them by 0.08.
    feet.y += kStepHeight - nearest;
    m_Velocity.y = 0;
    m_IsOnGround = true;
}

} // namespace foil
