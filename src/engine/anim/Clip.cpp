/*
 * Builds clips track by track and evaluates them at a given time. Each track keeps its keys as
 * vectors, with a single number repeated on all three axes, so one sampler serves every channel.
 * Adding a track or event can only lengthen the clip. Sampling and event firing wrap a loop's time
 * themselves, so players hand them running time.
 */
#include "engine/anim/Clip.h"

namespace foil
{

namespace
{

Clip::VectorKeys Widened(const Clip::FloatKeys& keys)
{
    Clip::VectorKeys wide;
    for (const auto& [time, value, ease] : keys)
        wide.push_back({time, Vec3(value), ease});
    return wide;
}

} // namespace

Clip& Clip::Position(std::string path, const VectorKeys& keys)
{
    return Add({std::move(path), Channel::Position, keys});
}

Clip& Clip::Offset(std::string path, const VectorKeys& keys)
{
    return Add({std::move(path), Channel::Position, keys, true});
}

Clip& Clip::Rotation(std::string path, const VectorKeys& keys)
{
    return Add({std::move(path), Channel::Rotation, keys});
}

Clip& Clip::Scale(std::string path, const FloatKeys& keys)
{
    return Stretch(std::move(path), Widened(keys));
}

Clip& Clip::Stretch(std::string path, const VectorKeys& keys)
{
    return Add({std::move(path), Channel::Scale, keys});
}

Clip& Clip::Float(std::string path, std::string property, Setter set, const FloatKeys& keys)
{
    return Add({std::move(path), Channel::Float, Widened(keys), false, std::move(property), std::move(set)});
}

Clip& Clip::Active(std::string path, const std::vector<std::pair<float, bool>>& keys)
{
    FloatKeys steps;
    for (const auto& [time, isActive] : keys)
        steps.push_back({time, isActive ? 1.0f : 0.0f, Ease::Step});
    // Step keys give exactly 0 or 1, but blending two clips can land in between; then more than
    // half counts as on.
    const auto set = [](Object& target, float value) { target.SetActive(value > 0.5f); };
    return Float(std::move(path), "Active", set, steps);
}

Clip& Clip::Event(float time, std::function<void(Object&)> call)
{
    m_Events.emplace_back(time, std::move(call));
    // Stable, so events at the same moment are called in the order they were added.
    std::ranges::stable_sort(m_Events, {}, [](const auto& event) { return event.first; });
    return Lasting(time);
}

Clip& Clip::Loop()
{
    m_IsLooping = true;
    return *this;
}

Clip& Clip::Lasting(float seconds)
{
    m_Length = std::max(m_Length, seconds);
    return *this;
}

Clip& Clip::Add(Track track)
{
    // Sample's binary search needs this order. Equal times pass, and make the value jump at that
    // moment.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Keyframe<Vec3>::time))
        throw std::invalid_argument(fmt::format("clip {}: \"{}\" needs keys in rising order", m_Name, track.path));
    Lasting(track.keys.back().time);
    m_Tracks.push_back(std::move(track));
    return *this;
}

Vec3 Clip::Sample(const Track& track, float time) const
{
    if (m_IsLooping && m_Length > 0)
        time = Repeat(time, m_Length);
    const VectorKeys& keys = track.keys;
    // The first key later than `time`. With keys at 0, 1 and 2, time 1 gives index 2, so the
    // stretch from 1 to 2 begins with t at 0. Since from.time <= time < to.time, the span below is
    // above 0 even where keys share a time.
    const int next = static_cast<int>(std::ranges::upper_bound(keys, time, {}, &Keyframe<Vec3>::time) - keys.begin());
    if (next == 0 || next == Count(keys))
        return keys[std::max(next - 1, 0)].value;

    const Keyframe<Vec3>&from = keys[next - 1], &to = keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const Ease ease = to.ease.value_or(m_Ease);
    if (ease != Ease::Spline)
        return from.value + (to.value - from.value) * Eased(ease, t);
    // A cubic Hermite curve: SmoothStep carries the values and `swing` adds the slopes at both
    // keys. Its factor is 0 at t 0 and 1, so the curve still meets each key exactly.
    const Vec3 swing = SlopeAt(keys, next - 1) * (1 - t) - SlopeAt(keys, next) * t;
    return Lerp(from.value, to.value, SmoothStep(t)) + swing * (span * t * (1 - t));
}

// A loop's first and last keys are the same moment, so each borrows the other's neighbour.
Vec3 Clip::SlopeAt(const VectorKeys& keys, int index) const
{
    const int last = Count(keys) - 1;
    const bool isEnd = index == 0 || index == last;
    if (isEnd && !m_IsLooping)
        return Vec3(0);
    // An inner key takes the slope between its two neighbours. At either end of a loop with keys 0
    // to 4, `before` is 3 and `after` is 1, which joins the last stretch to the first. Sample
    // comes here only with two keys or more.
    const int before = isEnd ? last - 1 : index - 1;
    const int after = isEnd ? 1 : index + 1;
    const Vec3 rise = keys[before + 1].value - keys[before].value + keys[after].value - keys[after - 1].value;
    const float run = keys[before + 1].time - keys[before].time + keys[after].time - keys[after - 1].time;
    return run > 0 ? rise / run : Vec3(0);
}

void Clip::FireEvents(Object& animated, float from, float to) const
{
    // Standing still fires nothing. Without this, a clip held at its end would fire its last
    // events on every call.
    if (m_Events.empty() || to == from)
        return;
    const bool wraps = m_IsLooping && m_Length > 0;
    const auto [early, late] = std::minmax(from, to);
    const int lastRound = wraps ? FloorToInt(late / m_Length) : 0;
    // An event at the very end of the round before counts too, if there was such a round.
    const int firstRound = wraps ? FloorToInt(early / m_Length) - (early != 0) : 0;
    for (int round = firstRound; round <= lastRound; ++round)
        for (const auto& [time, call] : m_Events)
        {
            // With length 2, going from 3.5 to 4.5 tries rounds 0 to 2. An event at 0.25 has the
            // moments 0.25, 2.25 and 4.25, and only the last lies in the range.
            const float moment = time + static_cast<float>(round) * m_Length;
            // A moment exactly at `to` is left to the next call, which starts there, so it fires
            // once.
            const bool isPassed = moment >= early && moment <= late && moment != to;
            // At the end of a clip that does not loop no further step follows, so events there
            // fire now. Playing backwards, that end is 0.
            const bool isLast = !wraps && moment == to && (to >= m_Length || to <= 0);
            if (isPassed || isLast)
                call(animated);
        }
}

} // namespace foil
