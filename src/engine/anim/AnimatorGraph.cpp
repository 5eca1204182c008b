/*
 * Builds a graph through chained calls that append to the newest layer, so call order decides
 * where a state or transition lands. Names become indices as soon as a transition is added, which
 * is why both its states must already be in that layer.
 */
#include "engine/anim/AnimatorGraph.h"

namespace foil
{

Condition IsSet(std::string parameter)
{
    // An animator's SetBool stores exactly 1 or 0, so comparing for equality is enough.
    return IsEqual(std::move(parameter), 1);
}

Condition IsClear(std::string parameter)
{
    return IsEqual(std::move(parameter), 0);
}

Condition IsEqual(std::string parameter, int value)
{
    return {std::move(parameter), Condition::Test::Equals, static_cast<float>(value)};
}

Condition Triggered(std::string parameter)
{
    return {std::move(parameter), Condition::Test::Triggered};
}

AnimatorGraph& AnimatorGraph::Layer(std::vector<std::string> mask)
{
    m_Layers.push_back({std::move(mask)});
    return *this;
}

AnimatorGraph& AnimatorGraph::State(std::string name, ClipPtr clip, float speed)
{
    StateData& state = m_Layers.back().states.emplace_back(StateData{.name = std::move(name), .speed = speed});
    if (clip)
        state.clips.emplace_back(0.0f, std::move(clip));
    return *this;
}

AnimatorGraph& AnimatorGraph::Blend(std::string name, std::string parameter,
                                    std::vector<std::pair<float, ClipPtr>> clips)
{
    m_Layers.back().states.push_back({std::move(name), std::move(parameter), std::move(clips)});
    return *this;
}

AnimatorGraph& AnimatorGraph::Transition(std::string_view from, std::string_view to, std::vector<Condition> conditions,
                                         float fade)
{
    LayerData& layer = m_Layers.back();
    if ((from != kAnyState && layer.Find(from) < 0) || layer.Find(to) < 0)
        throw std::invalid_argument(fmt::format("the layer lacks the state \"{}\" or \"{}\"", from, to));
    // For kAnyState, Find gives -1, the very value that means any start. The check above keeps an
    // unknown name from slipping through as that.
    layer.transitions.push_back({layer.Find(from), layer.Find(to), std::move(conditions), fade});
    return *this;
}

AnimatorGraph& AnimatorGraph::AtEnd(std::string_view from, std::string_view to, std::vector<Condition> conditions,
                                    float fade)
{
    Transition(from, to, std::move(conditions), fade);
    // Transition has either thrown or appended, so the last entry is the new one.
    m_Layers.back().transitions.back().waitsForEnd = true;
    return *this;
}

int AnimatorGraph::LayerData::Find(std::string_view state) const
{
    // With duplicate names the first state wins.
    const auto found = std::ranges::find(states, state, &StateData::name);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

} // namespace foil
