#pragma once

#include "engine/anim/ClipPlayer.h"

namespace foil
{

// The walls that fill a room until it is bought.
class LockedRoomBlocker : public Component
{
public:
    // Plays the opening animation, which takes the room's collision away and starts DelayHide.
    void HideBlocker() const { m_Anim->Play(); }
    Sequence DelayHide();

    bool m_IsFrontRow = false; // only a room on the street shows its m_Building
    Required<Object> m_Wall{*this, "m_Wall"};
    Required<Object> m_Building{*this, "m_Building"};
    Required<ClipPlayer> m_Anim{*this, "m_Anim"};

private:
    void OnCreate() override { m_Building->SetActive(m_IsFrontRow); }
};

} // namespace foil
