#pragma once

#include "engine/core/Random.h"
#include "engine/render/Visual.h"

namespace foil
{

// How an effect behaves. A Vec2 is a range that each particle draws from.
struct ParticleEffect
{
    int burst = 0;              // let out at once by Play
    float rate = 0;             // per second while playing
    float duration = kInfinity; // of that stream
    bool playsOnEnable = false;

    Vec3 area{0};      // the size of the box that they start in
    float spread = 25; // degrees from the object's +z; 180 is every way
    Vec2 speed{0.5f, 1};
    Vec3 acceleration{0};
    float drag = 0; // the share of speed lost per second

    Vec2 life{0.6f, 1};
    Vec2 size{0.04f, 0.08f};
    float growth = 1;                  // the size at the end, as a multiple
    float spin = 0;                    // degrees per second at most, either way
    std::vector<Color> colors{kWhite}; // each has one of these, and fades in and out

    bool followsObject = false; // otherwise they stay behind when it moves
};

// Small pictures that face the camera: sparkles, spray, fumes. They run on game time and cost nothing once gone.
class ParticleSystem : public Visual
{
public:
    // The material should be Transparent or Additive. Without one, particles are soft dots.
    explicit ParticleSystem(ParticleEffect effect = {}, MaterialPtr material = {});

    // Pictures for such a material.
    static TexturePtr SoftDot();
    static TexturePtr Sparkle();

    ParticleEffect m_Effect;

    void Play(); // does nothing while switched off, and while the stream is already running
    void Stop(); // those in the air live on
    void Clear();
    void Emit(int count);
    bool IsPlaying() const { return m_StreamLeft > 0 || !m_Particles.empty(); }
    int ParticleCount() const { return Count(m_Particles); }

    void WriteGeometry(const MeshPart* part, const Viewpoint& viewpoint, Geometry& out) const override;

private:
    struct Particle
    {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float age = 0;
        float life = 1;
        float size = 0;
        float angle = 0;
        float spin = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;
    Bounds MeasureBounds() const override;
    Particle MakeParticle();
    Vec3 WorldPosition(const Particle& particle) const;

    std::vector<Particle> m_Particles;
    RandomSource m_Random;
    float m_StreamLeft = 0;
    float m_Owed = 0;
};

} // namespace foil
