#pragma once

#include "engine/anim/Easing.h"
#include "engine/scene/Object.h"

#include <optional>

namespace foil
{

template <class Value>
struct Keyframe
{
    float time;
    Value value;
    std::optional<Ease> ease; // of the way here; the clip's if not given
};

class Clip;
using ClipPtr = std::shared_ptr<const Clip>;

// A named animation. It names its targets by path, so one clip serves any number of objects: "" is the animated object
// itself, and each step of "Arm/Hand" is a descendant at any depth. Tracks whose target is missing are skipped.
//
//     Clip("PopIn").Scale("Panel", {{0, 0.8f}, {0.25f, 1, Ease::Overshoot}})
//                  .Float("Panel", &ui::Group::SetOpacity, {{0, 0}, {0.15f, 1}})
class Clip
{
public:
    using FloatKeys = std::vector<Keyframe<float>>;
    using VectorKeys = std::vector<Keyframe<Vec3>>;
    using Setter = std::function<void(Object& target, float value)>;

    explicit Clip(std::string name, Ease ease = Ease::Smooth) : m_Name(std::move(name)), m_Ease(ease) {}

    // Tracks of the local pose. Keys are in seconds, in rising order.
    Clip& Position(std::string path, const VectorKeys& keys);
    Clip& Offset(std::string path, const VectorKeys& keys);   // from where the target stood when first animated
    Clip& Rotation(std::string path, const VectorKeys& keys); // Euler angles, so 0 to 720 is two turns
    Clip& Scale(std::string path, const FloatKeys& keys);
    Clip& Stretch(std::string path, const VectorKeys& keys); // scale by axis

    // Tracks of anything else. Those with the same path and `property` blend with each other in an animator.
    Clip& Float(std::string path, std::string property, Setter set, const FloatKeys& keys);
    // Calls a setter of the target's component, or writes its member.
    template <class T, class Member>
    Clip& Float(std::string path, Member T::*member, const FloatKeys& keys)
    {
        const auto set = [member](Object& target, float value) {
            if constexpr (std::is_function_v<Member>)
                (*target.Get<T>().*member)(value);
            else
                *target.Get<T>().*member = value;
        };
        // The member's bytes tell it apart from the class's other members.
        const std::string identity(reinterpret_cast<const char*>(&member), sizeof member);
        return Float(std::move(path), typeid(T).name() + identity, set, keys);
    }
    // Switches the target, which may be the animated object itself.
    Clip& Active(std::string path, const std::vector<std::pair<float, bool>>& keys);

    // Called with the animated object each time playing passes that moment.
    Clip& Event(float time, std::function<void(Object&)> call);
    Clip& Loop();
    Clip& Lasting(float seconds); // at least; otherwise it ends with its last key or event

    // For players to share. A clip also turns into this by itself where one is asked for.
    ClipPtr Share() const { return std::make_shared<const Clip>(*this); }
    operator ClipPtr() const { return Share(); }

    const std::string& Name() const { return m_Name; }
    float Length() const { return m_Length; }
    bool IsLooping() const { return m_IsLooping; }
    bool HasEvents() const { return !m_Events.empty(); }

    // The rest is for the players.
    enum class Channel
    {
        Position,
        Rotation,
        Scale,
        Float,
    };

    struct Track
    {
        std::string path;
        Channel channel;
        VectorKeys keys;
        bool isOffset = false;
        std::string property;
        Setter set;
    };

    const std::vector<Track>& Tracks() const { return m_Tracks; }
    // Times are seconds of playing: a loop wraps them, any other clip holds its ends.
    Vec3 Sample(const Track& track, float time) const;
    // Those from `from` up to but not at `to`; at the end of a clip that does not loop, its last ones too.
    void FireEvents(Object& animated, float from, float to) const;

private:
    Clip& Add(Track track);
    Vec3 SlopeAt(const VectorKeys& keys, int index) const;

    std::string m_Name;
    Ease m_Ease;
    float m_Length = 0;
    bool m_IsLooping = false;
    std::vector<Track> m_Tracks;
    std::vector<std::pair<float, std::function<void(Object&)>>> m_Events;
};

} // namespace foil
