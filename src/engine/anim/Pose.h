#pragma once

#include "engine/anim/Clip.h"

namespace foil
{

// The values that some clips animate below one object: where clips are mixed, and from where they are written.
class Pose
{
public:
    // A value for each slot: a vector, a rotation or a number.
    using Values = std::vector<Vec4>;

    // A clip whose tracks have found their slots.
    struct BoundClip
    {
        ClipPtr clip;
        std::vector<int> slots; // by track; -1 where the target is missing
    };

    // Finds the clip's targets. What a new target's pose is now becomes its rest.
    BoundClip Bind(ClipPtr clip, Object& root);

    // Numbers have no rest: they are left alone while no clip drives them.
    const Values& Rest() const { return m_Rest; }
    // Whether each slot's target is one of the named objects or below one. Without names, all are.
    std::vector<bool> Mask(const std::vector<std::string>& paths, Object& root) const;

    // Overwrites the values that the clip has tracks for.
    void Sample(const BoundClip& bound, float time, Values& values) const;
    Vec4 Mix(int slot, Vec4 from, Vec4 to, float weight) const;
    void Write(int slot, Vec4 value) const;

private:
    struct Slot
    {
        Ref<Object> target;
        Clip::Channel channel;
        std::string property;
        Clip::Setter set;
    };

    int SlotFor(Object& target, const Clip::Track& track);

    std::vector<Slot> m_Slots;
    Values m_Rest;
};

} // namespace foil
