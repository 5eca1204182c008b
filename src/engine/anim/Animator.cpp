/*
 * Plays an animator graph on an object, layer by layer. Each layer keeps a list of playing states:
 * the last is the current one, and those before it are still fading out beneath it. On each frame
 * OnAnimate starts from the rest pose, lets each layer take a transition, advance and mix itself
 * over the layers below, then writes the result and fires the events. Parameters are shared by all
 * layers and drive both transitions and clip blends. Frames are requested only while something
 * moves, so the setters have to wake the animator.
 */
#include "engine/anim/Animator.h"

namespace foil
{

namespace
{

// A clip of single keys is a pose, which is over as soon as it begins.
constexpr float kShortestClip = 1e-3f;

} // namespace

Animator::Animator(AnimatorGraphPtr graph) : m_Graph(std::move(graph))
{
    // Rejected at once, so the rest of the code may rely on a graph and on a state in each layer.
    if (!m_Graph || std::ranges::any_of(m_Graph->m_Layers, [](const auto& layer) { return layer.states.empty(); }))
        throw std::invalid_argument("an animator needs a graph with a state in each layer");
    m_Layers.resize(m_Graph->m_Layers.size());
}

void Animator::KeepAwake()
{
    // OnAnimate starts its busy flag from this, so frames keep coming after all motion has ended.
    m_StaysAwake = true;
    SetWantsFrames(true);
}

void Animator::HoldAtRest(const std::vector<std::string>& paths)
{
    // The tracks only claim their slots; the clip is never played.
    for (const std::string& path : paths)
        m_Held.Offset(path, {{0, Vec3(0)}}).Rotation(path, {{0, Vec3(0)}}).Scale(path, {{0, 1}});
    // An animator that is already bound binds again on its next frame, or the new slots would be
    // missing from its pose.
    m_IsBound = false;
    KeepAwake();
}

void Animator::SetFloat(std::string_view name, float value)
{
    // An unchanged value does not wake the animator. A parameter that was never set reads as 0, so
    // setting it to 0 stores nothing.
    if (GetFloat(name) == value)
        return;
    const auto found = std::ranges::find(m_Parameters, name, &std::pair<std::string, float>::first);
    if (found == m_Parameters.end())
        m_Parameters.emplace_back(name, value);
    else
        found->second = value;
    SetWantsFrames(true);
}

float Animator::GetFloat(std::string_view name) const
{
    const auto found = std::ranges::find(m_Parameters, name, &std::pair<std::string, float>::first);
    return found == m_Parameters.end() ? 0 : found->second;
}

void Animator::SetSpeed(float speed)
{
    m_Speed = speed;
    SetWantsFrames(true);
}

void Animator::Play(std::string_view state, float progress)
{
    // Without a fade the state replaces everything its layer was playing.
    Enter(state, progress, 0);
}

const std::string& Animator::CurrentState(int layer) const
{
    // During a fade this is already the state being faded to.
    return m_Graph->m_Layers.at(layer).states[m_Layers[layer].playing.back().state].name;
}

void Animator::OnDisable()
{
    // Parameters and running states are forgotten, so the animator starts over when it is enabled
    // again.
    m_Parameters.clear();
    for (LayerRun& layer : m_Layers)
        layer.playing = {Playing()};
}

void Animator::OnAnimate()
{
    if (!m_IsBound)
        Bind();
    const float seconds = (m_UsesRealTime ? Time::RealDelta() : Time::Delta()) * m_Speed;
    std::vector<std::function<void()>> events;
    bool isBusy = m_StaysAwake;
    m_Values = m_Pose.Rest();
    for (int layer = 0; layer < Count(m_Layers); ++layer)
    {
        // The transition comes first, so a state entered now also advances in this frame. The |=
        // does not skip its right-hand side, so each layer is handled even when an earlier one is
        // busy.
        isBusy |= TakeTransition(layer);
        // At speed 0 the layers are still stepped and sampled, but motion no longer asks for
        // further frames. SetSpeed wakes the animator again.
        isBusy |= Advance(layer, seconds, events) && m_Speed != 0;
        SampleLayer(layer);
    }
    // Set before the writes and events, so that a callback which plays a state or sets a parameter
    // can ask for frames without being overruled.
    SetWantsFrames(isBusy);

    // Last, because setters and events may call back into this animator or switch it off.
    for (int slot = 0; slot < Count(m_Values); ++slot)
        m_Pose.Write(slot, m_Values[slot]);
    for (const auto& fire : events)
        fire();
}

void Animator::Bind()
{
    m_IsBound = true;
    m_Pose.Bind(m_Held, GetObject());
    for (int layer = 0; layer < Count(m_Layers); ++layer)
    {
        m_Layers[layer].clips.clear();
        for (const StateData& state : m_Graph->m_Layers[layer].states)
        {
            std::vector<Pose::BoundClip>& bound = m_Layers[layer].clips.emplace_back();
            for (const auto& [threshold, clip] : state.clips)
                bound.push_back(m_Pose.Bind(clip, GetObject()));
        }
    }
    // Needs a second pass: a mask has an entry for each slot, and the slots are complete only when
    // the clips of all layers are bound.
    for (int layer = 0; layer < Count(m_Layers); ++layer)
        m_Layers[layer].mask = m_Pose.Mask(m_Graph->m_Layers[layer].mask, GetObject());
}

void Animator::Enter(std::string_view state, float progress, float fade)
{
    // The first layer that has a state of this name takes it; later layers with the same name are
    // not touched.
    for (int layer = 0; layer < Count(m_Layers); ++layer)
        if (const int index = m_Graph->m_Layers[layer].Find(state); index >= 0)
            return Enter(layer, index, progress, fade);
    throw std::invalid_argument(fmt::format("{} has no state \"{}\"", GetObject().Name(), state));
}

void Animator::Enter(int layer, int state, float progress, float fade)
{
    constexpr size_t kMostFades = 4;
    std::vector<Playing>& playing = m_Layers[layer].playing;
    if (fade <= 0)
        playing.clear();
    // Leaves at most five entries, a base and four fades, however fast states follow one another.
    if (playing.size() > kMostFades)
        playing.erase(playing.begin());
    playing.push_back({state, progress, 0, fade});
    // The oldest entry is the base of the mix and has to count in full, also when the one beneath
    // it was just dropped.
    playing.front().weight = 1;
    SetWantsFrames(true);
}

bool Animator::TakeTransition(int layer)
{
    const Playing current = m_Layers[layer].playing.back();
    const auto isTrigger = [](const Condition& condition) { return condition.test == Condition::Test::Triggered; };
    // The order in the graph is the priority: the first transition that fits is taken, one for
    // each layer and frame.
    for (const TransitionData& way : m_Graph->m_Layers[layer].transitions)
    {
        // A negative from means any state. Such a transition leads back into the current state
        // only if it needs a trigger, since a condition that stays true would restart the state on
        // every frame.
        const bool startsHere = way.from >= 0
                                    ? way.from == current.state
                                    : way.to != current.state || std::ranges::any_of(way.conditions, isTrigger);
        // The progress of a looping clip runs on past 1, so it counts as ended after its first
        // round.
        if (!startsHere || (way.waitsForEnd && current.progress < 1))
            continue;
        if (!std::ranges::all_of(way.conditions, [this](const Condition& condition) { return Holds(condition); }))
            continue;

        // Triggers are used up only when all conditions hold; until then they stay set. One used
        // by a lower layer is gone when the next layer looks.
        for (const Condition& condition : way.conditions)
            if (isTrigger(condition))
                ResetTrigger(condition.parameter);
        Enter(layer, way.to, 0, way.fade);
        return true;
    }
    return false;
}

bool Animator::Holds(const Condition& condition) const
{
    const float value = GetFloat(condition.parameter);
    switch (condition.test)
    {
    case Condition::Test::Equals:
        return value == condition.value;
    case Condition::Test::Triggered:
        break;
    }
    return value != 0;
}

// Returns whether the layer was still in motion. The frame after it ends gives AtEnd transitions their turn.
bool Animator::Advance(int layer, float seconds, std::vector<std::function<void()>>& events)
{
    std::vector<Playing>& playing = m_Layers[layer].playing;
    bool isMoving = playing.size() > 1;
    for (Playing& entry : playing)
    {
        // Takes the size of the step, so a fade also completes at negative speed. With a fade of
        // 0.2 seconds, frames of 0.05 add 0.25 each and finish it in four.
        entry.weight = entry.fade > 0 ? Clamp01(entry.weight + std::abs(seconds) / entry.fade) : 1;
        const StateData& state = m_Graph->m_Layers[layer].states[entry.state];
        if (state.clips.empty())
        {
            // A state without clips ends at once, yet reports motion the first time, which brings
            // the extra frame that its transitions need.
            isMoving |= std::exchange(entry.progress, 1) < 1;
            continue;
        }

        // Rates are mixed, not lengths: a long idle would otherwise drag a walk down to a crawl.
        const auto [first, second, share] = MixtureOf(state);
        // Clips of 4 and 1 seconds mixed half and half run at (0.25 + 1) / 2 = 0.625 rounds a
        // second. The lower limit keeps a clip of no length from dividing by zero.
        const auto rateOf = [&](int clip) { return 1 / std::max(state.clips[clip].second->Length(), kShortestClip); };
        // The clip with the larger share decides about looping and events; at exactly half it is
        // the first.
        const Clip& lead = *state.clips[share > 0.5f ? second : first].second;
        const bool loops = lead.IsLooping() && lead.Length() > 0;
        const float step = seconds * state.speed * Lerp(rateOf(first), rateOf(second), share);
        const float from = entry.progress;
        entry.progress = loops ? from + step : Clamp01(from + step);
        isMoving |= loops || from < 1 || entry.progress != from;
        // Only the current state fires events, so one that is fading out stays silent. Both ends
        // of the step are kept by value, because the entry may be gone by the time the event
        // fires.
        if (&entry == &playing.back() && lead.HasEvents())
            events.push_back([this, &lead, from, to = entry.progress] {
                lead.FireEvents(GetObject(), from * lead.Length(), to * lead.Length());
            });
    }

    // Whatever lies beneath a state at full weight can no longer be seen. Weights 1, 1, 0.3 become
    // 1, 0.3, while 1, 0.6, 1 stay until the second is complete.
    while (playing.size() > 1 && playing[1].weight >= 1)
        playing.erase(playing.begin());
    return isMoving;
}

Animator::Mixture Animator::MixtureOf(const StateData& state) const
{
    // Also the answer for a state with no clips, so callers have to check for that before using
    // the indices.
    if (state.clips.size() < 2)
        return {0, 0, 0};
    const float value = GetFloat(state.parameter);
    int second = 1;
    // Expects thresholds in rising order. For 0, 2, 6 and a value of 3 it stops at the pair 2 and
    // 6, with a share of 0.25 for the second.
    while (second + 1 < Count(state.clips) && state.clips[second].first < value)
        ++second;
    return {second - 1, second, InverseLerp(state.clips[second - 1].first, state.clips[second].first, value)};
}

void Animator::SampleLayer(int layer)
{
    const LayerRun& run = m_Layers[layer];
    // A lone state without clips leaves the lower layers as they are.
    if (run.playing.size() == 1 && run.clips[run.playing[0].state].empty())
        return;
    m_Below = m_Values;
    const auto mixIn = [&](const Pose::BoundClip* clip, float progress, float weight) {
        // Starting from the layers below means that slots the clip does not set keep their value,
        // and that a state without clips fades this layer out.
        m_State = m_Below;
        if (clip)
            m_Pose.Sample(*clip, progress * clip->clip->Length(), m_State);
        for (int slot = 0; slot < Count(m_Values); ++slot)
            if (run.mask[slot])
                m_Values[slot] = m_Pose.Mix(slot, m_Values[slot], m_State[slot], weight);
    };

    for (const Playing& entry : run.playing)
    {
        const std::vector<Pose::BoundClip>& clips = run.clips[entry.state];
        const float weight = SmoothStep(entry.weight);
        const auto [first, second, share] = MixtureOf(m_Graph->m_Layers[layer].states[entry.state]);
        // Two mixes in a row, weighted so that together they are one mix with the blended pose.
        const float ofSecond = weight * share;
        // With weight 0.8 and share 0.5, ofSecond is 0.4 and the first clip mixes in at 0.4 / 0.6.
        // The second mix leaves 0.6 of that, so both end at 0.4 and 0.2 remains of what was there.
        // The test avoids a division by zero when the second clip takes everything.
        if (ofSecond < 1)
            mixIn(clips.empty() ? nullptr : &clips[first], entry.progress, (weight - ofSecond) / (1 - ofSecond));
        // A share above zero comes only from a state with two clips or more, so this index exists.
        if (ofSecond > 0)
            mixIn(&clips[second], entry.progress, ofSecond);
    }
}

} // namespace foil
