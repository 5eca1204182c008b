#pragma once

#include "engine/anim/Clip.h"

namespace foil
{

// A test of one of an animator's parameters.
struct Condition
{
    enum class Test
    {
        Equals,
        Triggered,
    };

    std::string parameter;
    Test test;
    float value = 0;
};

Condition IsSet(std::string parameter);
Condition IsClear(std::string parameter);
Condition IsEqual(std::string parameter, int value);
Condition Triggered(std::string parameter); // uses the trigger up

// The states of an animator and the ways between them; any number of animators share one. Parameters need no
// declaring: they start at 0.
//
//     AnimatorGraph graph;
//     graph.Blend("Move", "MoveSpeed", {{0, idle}, {1.3f, walk}});
//     graph.Layer({"RightArm"}).State("Free").State("Carry", carry)
//          .Transition("Free", "Carry", {IsSet("HoldingBag")})
//          .Transition("Carry", "Free", {IsClear("HoldingBag")});
class AnimatorGraph
{
public:
    static constexpr float kDefaultFade = 0.2f;
    // As the start of a transition: every state but its end. A trigger also restarts that one.
    static constexpr std::string_view kAnyState = "*";

    // What follows belongs to a new layer, which overrides those before it wherever its clips have tracks. With paths,
    // only for those objects and their descendants.
    AnimatorGraph& Layer(std::vector<std::string> mask = {});

    // A layer begins in its first state. One without a clip shows what lies below it, or the rest pose.
    AnimatorGraph& State(std::string name, ClipPtr clip = {}, float speed = 1);
    // Mixes the two clips whose thresholds, in rising order, lie round the parameter, keeping them in step.
    AnimatorGraph& Blend(std::string name, std::string parameter, std::vector<std::pair<float, ClipPtr>> clips);

    // Between states already added to this layer. The first whose conditions all hold is taken, one a frame.
    AnimatorGraph& Transition(std::string_view from, std::string_view to, std::vector<Condition> conditions,
                              float fade = kDefaultFade);
    // The same, but not before `from` has played through once.
    AnimatorGraph& AtEnd(std::string_view from, std::string_view to, std::vector<Condition> conditions = {},
                         float fade = kDefaultFade);

    std::shared_ptr<const AnimatorGraph> Share() const { return std::make_shared<const AnimatorGraph>(*this); }

private:
    friend class Animator;

    struct StateData
    {
        std::string name;
        std::string parameter;
        std::vector<std::pair<float, ClipPtr>> clips;
        float speed = 1;
    };

    struct TransitionData
    {
        int from; // -1: any
        int to;
        std::vector<Condition> conditions;
        float fade;
        bool waitsForEnd = false;
    };

    struct LayerData
    {
        std::vector<std::string> mask;
        std::vector<StateData> states;
        std::vector<TransitionData> transitions;

        int Find(std::string_view state) const; // -1 if it is not here
    };

    std::vector<LayerData> m_Layers{1};
};

using AnimatorGraphPtr = std::shared_ptr<const AnimatorGraph>;

} // namespace foil
