/*
 * Resolves clip tracks to numbered slots, samples and mixes values by slot, and writes them to the
 * objects. Tracks with the same target, channel and property share a slot, which is what lets
 * different clips blend. Paths are searched only while binding or masking. A slot's rest value is
 * taken once, when the slot is made, so later movement of the object does not shift it.
 */
#include "engine/anim/Pose.h"

namespace foil
{

namespace
{

// A number's w says whether anything drives it.
constexpr Vec4 kUndriven{0};

Ref<Object> FindByPath(Object& root, std::string_view path)
{
    Ref<Object> found = root;
    // "Arm/Hand" finds Arm below the root, then Hand below Arm. An empty path gives the root
    // itself, and a step that is not found ends the search with nothing.
    while (found && !path.empty())
    {
        const size_t slash = path.find('/');
        found = found->FindDescendant(path.substr(0, slash));
        path = slash == path.npos ? "" : path.substr(slash + 1);
    }
    return found;
}

Vec4 Packed(Quat rotation)
{
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Quat Unpacked(Vec4 value)
{
    // The constructor takes w first, while Packed stores it last.
    return {value.w, value.x, value.y, value.z};
}

Vec4 RestOf(const Object& target, Clip::Channel channel)
{
    switch (channel)
    {
    case Clip::Channel::Position:
        return {target.LocalPosition(), 1};
    case Clip::Channel::Rotation:
        return Packed(target.LocalRotation());
    case Clip::Channel::Scale:
        return {target.LocalScale(), 1};
    case Clip::Channel::Float:
        break;
    }
    // A number has only a setter, so there is no present value to read.
    return kUndriven;
}

} // namespace

Pose::BoundClip Pose::Bind(ClipPtr clip, Object& root)
{
    BoundClip bound{std::move(clip)};
    for (const Clip::Track& track : bound.clip->Tracks())
    {
        const Ref<Object> target = FindByPath(root, track.path);
        // A missing target still gets an entry, because Sample pairs slots with tracks by index.
        bound.slots.push_back(target ? SlotFor(*target, track) : -1);
    }
    return bound;
}

int Pose::SlotFor(Object& target, const Clip::Track& track)
{
    for (int i = 0; i < Count(m_Slots); ++i)
        if (m_Slots[i].target == &target && m_Slots[i].channel == track.channel &&
            m_Slots[i].property == track.property)
            return i;
    m_Slots.push_back({target, track.channel, track.property, track.set});
    // Grows together with m_Slots, so one index serves both.
    m_Rest.push_back(RestOf(target, track.channel));
    return Count(m_Slots) - 1;
}

std::vector<bool> Pose::Mask(const std::vector<std::string>& paths, Object& root) const
{
    // Covers only the slots that exist now, so clips have to be bound before the mask is made.
    std::vector<bool> mask(m_Slots.size(), paths.empty());
    for (const std::string& path : paths)
        if (const Ref<Object> top = FindByPath(root, path))
            for (size_t i = 0; i < m_Slots.size(); ++i)
                mask[i] = mask[i] || (m_Slots[i].target && m_Slots[i].target->IsWithin(*top));
    return mask;
}

void Pose::Sample(const BoundClip& bound, float time, Values& values) const
{
    for (size_t i = 0; i < bound.slots.size(); ++i)
    {
        const int slot = bound.slots[i];
        if (slot < 0)
            continue;
        const Clip::Track& track = bound.clip->Tracks()[i];
        const Vec3 sample = bound.clip->Sample(track, time) + (track.isOffset ? Vec3(m_Rest[slot]) : Vec3(0));
        // Angles become a quaternion only after the keys are interpolated. As quaternions, 0 and
        // 720 degrees are the same rotation and nothing would turn.
        values[slot] = track.channel == Clip::Channel::Rotation ? Packed(Euler(sample)) : Vec4(sample, 1);
    }
}

Vec4 Pose::Mix(int slot, Vec4 from, Vec4 to, float weight) const
{
    if (weight >= 1)
        return to;
    const Clip::Channel channel = m_Slots[slot].channel;
    if (channel == Clip::Channel::Rotation)
        return Packed(Lerp(Unpacked(from), Unpacked(to), weight));
    // The undriven side is all zeros, so the sum is the driven value in full. A number of 0.8
    // against nothing at weight 0.3 stays 0.8 rather than dropping to 0.24. A driven 0 still has w
    // at 1 and so is not taken for undriven.
    if (channel == Clip::Channel::Float && (from == kUndriven || to == kUndriven))
        return from + to;
    return from + (to - from) * weight;
}

void Pose::Write(int index, Vec4 value) const
{
    const Slot& slot = m_Slots[index];
    if (!slot.target)
        return;
    switch (slot.channel)
    {
    case Clip::Channel::Position:
        return slot.target->SetLocalPosition(value);
    case Clip::Channel::Rotation:
        return slot.target->SetLocalRotation(Unpacked(value));
    case Clip::Channel::Scale:
        return slot.target->SetLocalScale(value);
    case Clip::Channel::Float:
        // A number that no clip drives keeps whatever the target has.
        if (value != kUndriven)
            slot.set(*slot.target, value.x);
    }
}

} // namespace foil
