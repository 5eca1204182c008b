#pragma once

#include "engine/anim/Pose.h"

namespace foil
{

// Plays one named clip at a time on its object. It writes only what that clip has tracks for and only while it plays,
// so code may move the same objects in between. Switching the object off stops it.
class ClipPlayer : public Component
{
public:
    enum class Start
    {
        Manually,
        OnEnable, // the first clip plays from its beginning whenever the object is switched on
    };

    explicit ClipPlayer(const std::vector<ClipPtr>& clips = {}, Start start = Start::Manually);

    bool m_UsesRealTime = false; // for menus, which move while the game stands still

    void Add(ClipPtr clip);

    // Without a name these mean the first clip. An unknown name throws.
    // Play lets a clip that is already playing run on, and does nothing while switched off.
    void Play(std::string_view name = {});
    void Restart(std::string_view name = {});
    void SetSpeed(std::string_view name, float speed); // below 0 it plays from its end
    float Length(std::string_view name = {}) const;
    // Shows one moment, 0..1, without playing. This works while switched off, too.
    void ShowAt(std::string_view name, float progress);

    void Stop(); // leaves everything as it stands
    bool IsPlaying() const { return m_IsPlaying; }
    bool IsPlaying(std::string_view name) const { return m_IsPlaying && m_Current == IndexOf(name); }

private:
    struct Entry
    {
        ClipPtr clip;
        float speed = 1;
        Pose::BoundClip bound; // empty until first shown
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnAnimate() override;
    int IndexOf(std::string_view name) const;
    float StartTime() const;
    void Show(int index, float time);

    std::vector<Entry> m_Entries;
    Start m_Start;
    Pose m_Pose;
    int m_Current = -1;
    float m_Time = 0;
    bool m_IsPlaying = false;
};

} // namespace foil
