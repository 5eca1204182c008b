#pragma once

#include "engine/anim/AnimatorGraph.h"
#include "engine/anim/Pose.h"

namespace foil
{

// Runs a graph on its object. Whenever it steps it writes everything that any of the graph's clips animates; once all
// its states have come to rest it sleeps until it is told something. Switching it off clears the parameters and goes
// back to the first states.
class Animator : public Component
{
public:
    explicit Animator(AnimatorGraphPtr graph);

    bool m_UsesRealTime = false;
    // Rewrites the pose every frame even at rest or at speed 0, for bones that a late step adjusts on top of it.
    void KeepAwake();
    // Has the local poses of these objects rewritten with the rest, although no clip may move them.
    void HoldAtRest(const std::vector<std::string>& paths);

    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInt(std::string_view name) const { return RoundToInt(GetFloat(name)); }
    float GetFloat(std::string_view name) const;
    // A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }

    float Speed() const { return m_Speed; }
    void SetSpeed(float speed);

    // Enters a state of whichever layer has it, and throws if none does. It shows with this frame's animation.
    // `progress` is the share of its clip already played; with speed 0 that is a pose.
    void Play(std::string_view state, float progress = 0);

    const std::string& CurrentState(int layer = 0) const;
    float Progress(int layer = 0) const { return m_Layers.at(layer).playing.back().progress; } // a loop's goes past 1

private:
    using StateData = AnimatorGraph::StateData;
    using TransitionData = AnimatorGraph::TransitionData;

    struct Playing
    {
        int state = 0;
        float progress = 0;
        float weight = 1; // over those before it
        float fade = 0;
    };

    struct LayerRun
    {
        std::vector<Playing> playing{1};                 // the current state last, after those it is fading in over
        std::vector<std::vector<Pose::BoundClip>> clips; // by state
        std::vector<bool> mask;
    };

    // Two neighbouring clips of a state.
    struct Mixture
    {
        int first;
        int second;
        float shareOfSecond;
    };

    void OnEnable() override { SetWantsFrames(true); }
    void OnDisable() override;
    void OnAnimate() override;

    void Bind();
    void Enter(std::string_view state, float progress, float fade);
    void Enter(int layer, int state, float progress, float fade);
    bool TakeTransition(int layer);
    bool Holds(const Condition& condition) const;
    bool Advance(int layer, float seconds, std::vector<std::function<void()>>& events);
    Mixture MixtureOf(const StateData& state) const;
    void SampleLayer(int layer);

    AnimatorGraphPtr m_Graph;
    std::vector<LayerRun> m_Layers;
    std::vector<std::pair<std::string, float>> m_Parameters;
    Clip m_Held{"Held"};
    float m_Speed = 1;
    bool m_IsBound = false;
    bool m_StaysAwake = false;
    Pose m_Pose;
    // Kept between frames only for their memory.
    Pose::Values m_Values;
    Pose::Values m_Below;
    Pose::Values m_State;
};

} // namespace foil
