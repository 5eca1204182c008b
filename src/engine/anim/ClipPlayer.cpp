/*
 * Advances the current clip's time each frame, writes its pose and then fires the events it
 * passed. Restart picks the clip and asks for frames; Stop withdraws that request but leaves the
 * time and the objects as they are. All clips are bound through one Pose, so those that move the
 * same object share its rest value.
 */
#include "engine/anim/ClipPlayer.h"

namespace foil
{

ClipPlayer::ClipPlayer(const std::vector<ClipPtr>& clips, Start start) : m_Start(start)
{
    for (const ClipPtr& clip : clips)
        Add(clip);
    // Until a clip is started m_Current is -1, which OnAnimate could not use as an index.
    SetWantsFrames(false);
}

void ClipPlayer::Add(ClipPtr clip)
{
    m_Entries.push_back({std::move(clip)});
}

int ClipPlayer::IndexOf(std::string_view name) const
{
    // An empty name matches the first entry, and still throws if there are no clips.
    for (int i = 0; i < Count(m_Entries); ++i)
        if (name.empty() || m_Entries[i].clip->Name() == name)
            return i;
    throw std::invalid_argument(fmt::format("{} has no clip \"{}\"", GetObject().Name(), name));
}

void ClipPlayer::Play(std::string_view name)
{
    if (!IsPlaying(name))
        Restart(name);
}

void ClipPlayer::Restart(std::string_view name)
{
    const int index = IndexOf(name);
    // Not IsLive: a creation step may start a clip before this component's own enable step.
    if (!IsEnabled() || !GetObject().IsActiveInScene())
        return;
    m_Current = index;
    // StartTime reads m_Current, so this has to come after it is set.
    m_Time = StartTime();
    m_IsPlaying = true;
    SetWantsFrames(true);
}

void ClipPlayer::SetSpeed(std::string_view name, float speed)
{
    m_Entries[IndexOf(name)].speed = speed;
}

float ClipPlayer::Length(std::string_view name) const
{
    return m_Entries[IndexOf(name)].clip->Length();
}

void ClipPlayer::ShowAt(std::string_view name, float progress)
{
    Show(IndexOf(name), Length(name) * progress);
}

void ClipPlayer::Stop()
{
    m_IsPlaying = false;
    SetWantsFrames(false);
}

void ClipPlayer::OnEnable()
{
    // Restart would throw without a clip.
    if (m_Start == Start::OnEnable && !m_Entries.empty())
        Restart();
}

void ClipPlayer::OnAnimate()
{
    const ClipPtr clip = m_Entries[m_Current].clip;
    const float speed = m_Entries[m_Current].speed;
    const float from = m_Time;
    float to = from + (m_UsesRealTime ? Time::RealDelta() : Time::Delta()) * speed;
    const bool wraps = clip->IsLooping() && clip->Length() > 0;
    if (!wraps)
        to = Clamp(to, 0, clip->Length());
    // A loop's time is kept small, but never goes back to 0, which means the very beginning.
    m_Time = wraps && to > 2 * clip->Length() ? clip->Length() + Repeat(to, clip->Length()) : to;

    // First, because a track or an event may well start another clip.
    if (!clip->IsLooping() && (speed < 0 ? to <= 0 : to >= clip->Length()))
        Stop();
    Show(m_Current, to);
    // This needs the local times, not m_Time. For a loop of length 2 going from 3.9 to 4.1, m_Time
    // has already been folded to 2.1, which would read as playing backwards.
    clip->FireEvents(GetObject(), from, to);
}

float ClipPlayer::StartTime() const
{
    const Entry& entry = m_Entries[m_Current];
    return entry.speed < 0 ? entry.clip->Length() : 0;
}

void ClipPlayer::Show(int index, float time)
{
    Entry& entry = m_Entries[index];
    if (!entry.bound.clip)
        entry.bound = m_Pose.Bind(entry.clip, GetObject());
    // Copied only after binding, which may have added slots; sampling writes to this array by slot
    // index.
    Pose::Values values = m_Pose.Rest();
    m_Pose.Sample(entry.bound, time, values);
    for (const int slot : entry.bound.slots)
        if (slot >= 0)
            m_Pose.Write(slot, values[slot]);
}

} // namespace foil
