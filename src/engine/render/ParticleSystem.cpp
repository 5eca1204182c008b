/*
 * Keeps a list of short-lived particles and writes each as a textured square that faces the
 * viewer. Play starts a timed stream and lets out a burst; OnAnimate then ages and moves the
 * particles, drops the dead and emits what the stream owes. New particles all come through Emit,
 * which holds the cap and decides whether further frames are wanted. Positions are in object or
 * world space depending on m_Effect.followsObject, so readers go through WorldPosition.
 */
#include "engine/render/ParticleSystem.h"

namespace foil
{

namespace
{

constexpr int kMostParticles = 1000;
constexpr float kFadeInShare = 0.1f;
constexpr float kFadeOutShare = 0.5f;

// `opacity` gets points from -1 to 1.
TexturePtr WhitePicture(float (*opacity)(Vec2))
{
    constexpr int kSide = 64;
    Bitmap picture(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            picture.At(x, y) = ToPixel(kWhite.WithAlpha(opacity((Vec2(x, y) + 0.5f) / (kSide / 2.0f) - 1.0f)));
    return Texture::FromBitmap(std::move(picture));
}

struct Shared
{
    TexturePtr softDot = WhitePicture([](Vec2 p) { return SmoothStep(1 - glm::length(p)); });
    // The square roots pinch the shape into a star with four points along the axes: before
    // smoothing, (0.25, 0) gets 1.5 but (0.25, 0.25) only 0.25.
    TexturePtr sparkle = WhitePicture(
        [](Vec2 p) { return SmoothStep(2.5f * (1.1f - std::sqrt(std::abs(p.x)) - std::sqrt(std::abs(p.y)))); });
    // Each system takes the next number, so two with the same effect do not share a seed.
    std::uint64_t nextSeed = 1;
};

} // namespace

ParticleSystem::ParticleSystem(ParticleEffect effect, MaterialPtr material)
    : m_Effect(std::move(effect)), m_Random(PerRun<Shared>().nextSeed++)
{
    SetMaterial(material ? std::move(material) : Material::Transparent(kWhite, SoftDot()));
    m_CastsShadow = false;
    SetWantsFrames(false);
}

TexturePtr ParticleSystem::SoftDot()
{
    return PerRun<Shared>().softDot;
}

TexturePtr ParticleSystem::Sparkle()
{
    return PerRun<Shared>().sparkle;
}

void ParticleSystem::Play()
{
    if (!IsLive() || m_StreamLeft > 0)
        return;
    // Without a rate there is no stream to wait for, so a pure burst can be played again at once.
    m_StreamLeft = m_Effect.rate > 0 ? m_Effect.duration : 0;
    Emit(m_Effect.burst);
}

void ParticleSystem::Stop()
{
    m_StreamLeft = 0;
}

void ParticleSystem::Clear()
{
    m_Particles.clear();
    ShapeChanged();
}

void ParticleSystem::Emit(int count)
{
    if (!IsLive())
        return;
    for (int i = 0; i < count && ParticleCount() < kMostParticles; ++i)
        m_Particles.push_back(MakeParticle());
    ShapeChanged();
    // OnAnimate ends here too, even with nothing due, so frames stop being asked for once the
    // stream is over and the last particle is gone.
    SetWantsFrames(IsPlaying());
}

void ParticleSystem::OnEnable()
{
    Visual::OnEnable();
    if (m_Effect.playsOnEnable)
        Play();
}

void ParticleSystem::OnDisable()
{
    Visual::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::OnAnimate()
{
    const float delta = Time::Delta();
    for (Particle& particle : m_Particles)
    {
        particle.age += delta;
        // The clamp stops strong drag in a long frame from turning the particle round: drag 2
        // keeps 0.8 of the speed over 0.1 s, and none from 0.5 s on.
        particle.velocity = (particle.velocity + m_Effect.acceleration * delta) * Clamp01(1 - m_Effect.drag * delta);
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
    }
    // Goes before Emit, so the dead make room under the cap and new particles are not aged in the
    // frame that makes them.
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.life; });

    // Only the part of the frame that the stream still covers counts. An infinite duration stays
    // infinite.
    const float streamed = std::min(delta, m_StreamLeft);
    m_StreamLeft -= streamed;
    m_Owed += m_Effect.rate * streamed;
    // The fraction is carried over: at 25 per second and 0.02 s frames, half a particle is owed
    // per frame and one comes out every other frame.
    const int due = FloorToInt(m_Owed);
    m_Owed -= static_cast<float>(due);
    Emit(due);
}

ParticleSystem::Particle ParticleSystem::MakeParticle()
{
    const auto within = [this](Vec2 range) { return m_Random.Float(range.x, range.y); };
    // Drawing the cosine, not the angle, spreads directions evenly over the cone instead of
    // crowding its middle. A spread of 180 gives -1 to 1, which is every way.
    const float ahead = within({std::cos(glm::radians(m_Effect.spread)), 1});
    // The sine goes with the cosine to give length 1, and the turn about z picks the side.
    const Vec3 direction = Euler(0, 0, within({0, 360})) * Vec3(std::sqrt(1 - ahead * ahead), 0, ahead);
    const Vec3 start = m_Effect.area * Vec3{within({-0.5f, 0.5f}), within({-0.5f, 0.5f}), within({-0.5f, 0.5f})};
    const bool isLocal = m_Effect.followsObject;
    return {.position = isLocal ? start : GetObject().ToWorld(start),
            .velocity = (isLocal ? direction : GetObject().Rotation() * direction) * within(m_Effect.speed),
            .color = m_Effect.colors.at(m_Random.Int(0, Count(m_Effect.colors))),
            .life = within(m_Effect.life),
            .size = within(m_Effect.size),
            .angle = m_Effect.spin > 0 ? within({0, 360}) : 0,
            .spin = within({-m_Effect.spin, m_Effect.spin})};
}

Vec3 ParticleSystem::WorldPosition(const Particle& particle) const
{
    return m_Effect.followsObject ? GetObject().ToWorld(particle.position) : particle.position;
}

Bounds ParticleSystem::MeasureBounds() const
{
    Bounds bounds;
    for (const Particle& particle : m_Particles)
    {
        // Size runs from 1 to `growth` times the start, so the larger end covers the whole life. A
        // full size each way also covers the corners at any angle.
        const float reach = particle.size * std::max(m_Effect.growth, 1.0f);
        bounds.Include(Bounds{WorldPosition(particle) - reach, WorldPosition(particle) + reach});
    }
    return bounds;
}

void ParticleSystem::WriteGeometry(const MeshPart*, const Viewpoint& viewpoint, Geometry& out) const
{
    for (const Particle& particle : m_Particles)
    {
        const float progress = particle.age / particle.life;
        // Full strength lasts from a tenth to half of the life: progress 0.05 gives 0.5, and 0.75
        // gives 0.5 again.
        const float fade = Clamp01(progress / kFadeInShare) * Clamp01((1 - progress) / kFadeOutShare);
        const float size = particle.size * Lerp(1, m_Effect.growth, progress);
        // The particle's own turn applies first, within the picture's plane, and then the viewer's
        // rotation.
        const Quat facing = viewpoint.rotation * AngleAxis(particle.angle, kForward);
        const std::uint32_t first = Count(out.vertices);
        // The corners go bottom left, top left, top right, bottom right, as v runs downwards; the
        // two triangles below share the first and third.
        for (const Vec2& uv : {Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)})
            out.vertices.push_back(
                {.position = WorldPosition(particle) + facing * Vec3(uv.x - 0.5f, 0.5f - uv.y, 0) * size,
                 .normal = kUp,
                 .uv = uv,
                 .color = ToPixel(particle.color.WithAlpha(particle.color.a * fade)),
                 .textured = UINT8_MAX});
        out.indices.insert(out.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}

} // namespace foil
