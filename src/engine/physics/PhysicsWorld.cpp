#include "engine/physics/PhysicsWorld.h"

#include "engine/core/PerRun.h"
#include "engine/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

namespace foil
{

// What the world knows of one live collider.
struct PhysicsProxy
{
    Collider& collider;
    OrientedBox box;
    btDbvtNode* leaf = nullptr;

    // A trigger has none of these, and only what the simulation moves has a body.
    std::unique_ptr<btBoxShape> shape;
    std::unique_ptr<btRigidBody> solid;
    Ref<RigidBody> body;
    bool isSimulated = false; // the solid is in the simulation, rather than waiting beside it

    bool IsMoving() const { return solid && !solid->isStaticObject(); }

    Layer GetLayer() const { return collider.GetObject().GetLayer(); }
};

namespace
{

constexpr float kFriction = 0.75f;
constexpr float kLinearDamping = 0.05f;
constexpr float kAngularDamping = 0.3f;
constexpr float kSleepSpeed = 0.08f;
constexpr float kSleepSpin = 0.3f;
constexpr float kThinnestSolid = 0.002f;
constexpr float kWakeReach = 0.03f;
// Beyond how far a moving solid may go in a step, it may turn: what lies this much further may be struck too.
constexpr float kStrikeReach = 0.1f;
constexpr float kSamePose = 1e-4f;

btVector3 ToBullet(Vec3 v)
{
    return {v.x, v.y, v.z};
}

Vec3 FromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

btTransform PoseOf(const OrientedBox& box)
{
    return btTransform({box.rotation.x, box.rotation.y, box.rotation.z, box.rotation.w}, ToBullet(box.center));
}

btDbvtVolume VolumeOf(const OrientedBox& box, float grownBy = 0)
{
    const Bounds bounds = box.GetBounds();
    return btDbvtVolume::FromMM(ToBullet(bounds.min - grownBy), ToBullet(bounds.max + grownBy));
}

bool HaveSamePose(const OrientedBox& a, const OrientedBox& b)
{
    return Distance(a.center, b.center) < kSamePose && std::abs(glm::dot(a.rotation, b.rotation)) > 1 - 1e-6f;
}

template <class Visit>
struct LeafVisitor : btDbvt::ICollide
{
    explicit LeafVisitor(Visit visit) : visit(visit) {}
    void Process(const btDbvtNode* leaf) override { visit(*static_cast<PhysicsProxy*>(leaf->data)); }
    using btDbvt::ICollide::Process;

    Visit visit;
};

// Bullet sets aside room for 4,096 touching pairs, 4 MB written through at the start. Only what moves is simulated,
// so far fewer touch at once; beyond the pools Bullet allocates as it goes.
btDefaultCollisionConstructionInfo PoolSizes()
{
    constexpr int kPooledPairs = 256;
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
    return sizes;
}

} // namespace

struct PhysicsWorld::Simulation
{
    btDbvt tree;
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    // Only what has moved since the world last came to rest, and what lies around it, is in the simulation, so that
    // the still solids cost nothing per step however many there are. When all sleeps, all leaves it.
    std::vector<PhysicsProxy*> bodies;
    std::vector<PhysicsProxy*> statics;
    bool mayBeAwake = false;

    void Wake(PhysicsProxy& proxy)
    {
        Simulate(proxy);
        proxy.solid->activate();
        mayBeAwake = true;
    }

    // A moving solid comes with what it touches, and they with what they touch, as the simulation would wake them
    // together: a pile and the shelf under it.
    void Simulate(PhysicsProxy& first)
    {
        std::vector<PhysicsProxy*> pending{&first};
        while (!pending.empty())
        {
            PhysicsProxy& proxy = *pending.back();
            pending.pop_back();
            if (!proxy.solid || std::exchange(proxy.isSimulated, true))
                continue;
            world.addRigidBody(proxy.solid.get());
            (proxy.IsMoving() ? bodies : statics).push_back(&proxy);
            if (proxy.IsMoving())
                VisitNear(VolumeOf(proxy.box, kWakeReach), [&pending](PhysicsProxy& other) {
                    if (other.solid && !other.isSimulated)
                        pending.push_back(&other);
                });
        }
    }

    // Brings in whatever a moving solid may strike within the next step.
    void SimulateAround(const PhysicsProxy& proxy)
    {
        const float reach = proxy.solid->getLinearVelocity().length() * Time::kFixedStep + kStrikeReach;
        VisitNear(VolumeOf(proxy.box, reach), [this](PhysicsProxy& other) {
            if (other.solid && !other.isSimulated)
                Simulate(other);
        });
    }

    void Unsimulate(PhysicsProxy& proxy)
    {
        if (!std::exchange(proxy.isSimulated, false))
            return;
        world.removeRigidBody(proxy.solid.get());
        std::erase(proxy.IsMoving() ? bodies : statics, &proxy);
    }

    void UnsimulateAll()
    {
        for (auto* list : {&bodies, &statics})
        {
            for (PhysicsProxy* proxy : *list)
            {
                proxy->isSimulated = false;
                world.removeRigidBody(proxy->solid.get());
            }
            list->clear();
        }
    }

    template <class Visit>
    void VisitNear(const btDbvtVolume& volume, Visit visit) const
    {
        LeafVisitor visitor(visit);
        tree.collideTV(tree.m_root, volume, visitor);
    }
};

PhysicsWorld& PhysicsWorld::Get()
{
    return PerRun<PhysicsWorld>();
}

PhysicsWorld::PhysicsWorld() : m_Simulation(std::make_unique<Simulation>())
{
    btDiscreteDynamicsWorld& world = m_Simulation->world;
    world.setGravity({0, -Physics::kGravity, 0});
    world.setForceUpdateAllAabbs(false);
    // Goods laid down overlapping are eased apart without gaining speed, rather than shot off the counter.
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::QueueRefresh(Collider& collider)
{
    if (!std::exchange(collider.m_IsQueued, true))
        m_Queued.emplace_back(collider);
}

void PhysicsWorld::Remove(Collider& collider)
{
    const std::unique_ptr<PhysicsProxy> proxy(std::exchange(collider.m_Proxy, nullptr));
    if (!proxy)
        return;
    RemoveSolid(*proxy);
    m_Simulation->tree.remove(proxy->leaf);
}

void PhysicsWorld::RefreshQueued()
{
    for (const Ref<Collider>& collider : m_Queued)
    {
        if (!collider)
            continue;
        collider->m_IsQueued = false;
        if (collider->IsLive())
            Refresh(*collider);
    }
    m_Queued.clear();
}

void PhysicsWorld::Refresh(Collider& collider)
{
    const OrientedBox box = collider.WorldBox();
    if (!std::isfinite(glm::length(box.center) + glm::length(box.halfSize) + box.rotation.w))
        return Remove(collider); // nowhere, until it is moved again

    btDbvtVolume volume = VolumeOf(box);
    if (collider.m_Proxy)
    {
        m_Simulation->tree.update(collider.m_Proxy->leaf, volume);
    }
    else
    {
        collider.m_Proxy = new PhysicsProxy{collider, box}; // Remove deletes it
        collider.m_Proxy->leaf = m_Simulation->tree.insert(volume, collider.m_Proxy);
    }
    RefreshSolid(*collider.m_Proxy, box);
    collider.m_Proxy->box = box;
}

void PhysicsWorld::RefreshSolid(PhysicsProxy& proxy, const OrientedBox& box)
{
    Ref<RigidBody> body = proxy.collider.GetObject().Get<RigidBody>();
    if (body && (!body->IsLive() || body->IsKinematic() || body->m_Shape != &proxy.collider))
        body = nullptr;

    const bool wasMoving = proxy.solid && !proxy.solid->isStaticObject();
    const bool hasChangedKind = wasMoving != static_cast<bool>(body);
    if (proxy.collider.IsTrigger() || hasChangedKind || Distance(box.halfSize, proxy.box.halfSize) > kSamePose)
        RemoveSolid(proxy);
    if (proxy.collider.IsTrigger())
        return;

    if (!proxy.solid)
    {
        const Vec3 halfSize = glm::max(box.halfSize, kThinnestSolid);
        proxy.shape = std::make_unique<btBoxShape>(ToBullet(halfSize));
        const float mass = body ? body->Mass() : 0;
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, proxy.shape.get());
        if (body)
            proxy.shape->calculateLocalInertia(mass, info.m_localInertia);
        info.m_startWorldTransform = PoseOf(box);
        info.m_friction = kFriction;
        info.m_linearDamping = kLinearDamping;
        info.m_angularDamping = kAngularDamping;
        info.m_linearSleepingThreshold = kSleepSpeed;
        info.m_angularSleepingThreshold = kSleepSpin;

        proxy.body = body;
        proxy.solid = std::make_unique<btRigidBody>(info);
        proxy.solid->setUserPointer(&proxy);
        if (body)
            m_Simulation->Wake(proxy);
    }
    else if (!HaveSamePose(box, proxy.box))
    {
        WakeAround(proxy);
        if (proxy.IsMoving())
            m_Simulation->Wake(proxy);
        proxy.solid->setCenterOfMassTransform(PoseOf(box));
        if (proxy.isSimulated)
            m_Simulation->world.updateSingleAabb(proxy.solid.get());
    }

    if (body && body->Velocity() != FromBullet(proxy.solid->getLinearVelocity()))
    {
        proxy.solid->setLinearVelocity(ToBullet(body->Velocity()));
        m_Simulation->Wake(proxy);
    }
}

void PhysicsWorld::RemoveSolid(PhysicsProxy& proxy)
{
    if (!proxy.solid)
        return;
    WakeAround(proxy);
    m_Simulation->Unsimulate(proxy);
    proxy.solid.reset();
    proxy.shape.reset();
    proxy.body = nullptr;
}

// What slept on top of something must fall when that goes.
void PhysicsWorld::WakeAround(const PhysicsProxy& proxy)
{
    m_Simulation->VisitNear(VolumeOf(proxy.box, kWakeReach), [this, &proxy](PhysicsProxy& other) {
        if (&other != &proxy && other.body)
            m_Simulation->Wake(other);
    });
}

void PhysicsWorld::Step()
{
    RefreshQueued();
    Simulation& simulation = *m_Simulation;
    if (!simulation.mayBeAwake)
        return;

    // The list grows as bodies are brought in; those come in asleep.
    for (size_t i = 0; i < simulation.bodies.size(); ++i)
        if (simulation.bodies[i]->solid->isActive())
            simulation.SimulateAround(*simulation.bodies[i]);

    simulation.world.stepSimulation(Time::kFixedStep, 0);
    simulation.mayBeAwake = false;
    for (PhysicsProxy* proxy : simulation.bodies)
    {
        FollowSimulation(*proxy);
        simulation.mayBeAwake |= proxy->solid->isActive();
    }
    if (!simulation.mayBeAwake)
        simulation.UnsimulateAll();
}

void PhysicsWorld::FollowSimulation(PhysicsProxy& proxy)
{
    proxy.body->m_Velocity = FromBullet(proxy.solid->getLinearVelocity());
    if (!proxy.solid->isActive())
        return;

    // With the box already moved, the refresh that the object's move brings about sees no teleport.
    const btTransform& pose = proxy.solid->getWorldTransform();
    const btQuaternion turn = pose.getRotation();
    proxy.box.center = FromBullet(pose.getOrigin());
    proxy.box.rotation = Quat(turn.w(), turn.x(), turn.y(), turn.z());

    Object& object = proxy.collider.GetObject();
    const Vec3 offset = proxy.box.rotation * (proxy.collider.Center() * object.WorldScale());
    object.SetPose(proxy.box.center - offset, proxy.box.rotation);
}

std::optional<RayHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask layers)
{
    constexpr float kFarthest = 10000;
    RefreshQueued();
    maxDistance = std::min(maxDistance, kFarthest);

    std::optional<RayHit> nearest;
    LeafVisitor visitor([&](PhysicsProxy& proxy) {
        const auto entry = layers.Has(proxy.GetLayer()) ? proxy.box.Enter(ray, maxDistance) : std::nullopt;
        if (!entry)
            return;
        if (!nearest || std::pair(entry->distance, proxy.collider.m_Serial) <
                            std::pair(nearest->distance, nearest->collider->m_Serial))
            nearest = RayHit{proxy.collider, ray.At(entry->distance), entry->normal, entry->distance};
    });
    if (maxDistance > 0 && ray.direction != Vec3(0))
        btDbvt::rayTest(m_Simulation->tree.m_root, ToBullet(ray.origin), ToBullet(ray.At(maxDistance)), visitor);
    return nearest;
}

RefList<Collider> PhysicsWorld::Overlap(const OrientedBox& box, LayerMask layers)
{
    RefreshQueued();
    RefList<Collider> found;
    m_Simulation->VisitNear(VolumeOf(box), [&](PhysicsProxy& proxy) {
        if (layers.Has(proxy.GetLayer()) && box.Overlaps(proxy.box))
            found.emplace_back(proxy.collider);
    });
    std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return collider->m_Serial; });
    return found;
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers)
{
    return PhysicsWorld::Get().Raycast(ray, maxDistance, layers);
}

RefList<Collider> Physics::Overlap(const OrientedBox& box, LayerMask layers)
{
    return PhysicsWorld::Get().Overlap(box, layers);
}

void Physics::Step()
{
    PhysicsWorld::Get().Step();
}

} // namespace foil
