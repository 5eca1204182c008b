/*
 * Swings a door between two rotations worked out at the start. The zone's events set whether the
 * player is near, and each frame turns the door and reads the key; both refresh the prompt.
 */
#include "framework/utilities/Door.h"

#include "engine/input/Input.h"

namespace foil
{

void Door::OnStart()
{
    defaulRot = EulerAngles(GetObject().Rotation());
    // Fixed here: changing DoorOpenAngle later has no effect.
    openRot = defaulRot + kUp * DoorOpenAngle;
    m_Zone->m_OnEnter.Add(*this, [this](Collider& visitor) { OnZoneCrossed(visitor, true); });
    m_Zone->m_OnExit.Add(*this, [this](Collider& visitor) { OnZoneCrossed(visitor, false); });
}

void Door::OnFrame()
{
    // Comes before the return, so the door swings on after the player leaves. At smooth 2, a frame
    // of 0.02 seconds covers 4% of the turn still left, which slows it towards the end.
    GetObject().SetRotation(Slerp(GetObject().Rotation(), Euler(open ? openRot : defaulRot), Time::Delta() * smooth));
    if (!trig || !Input::WentDown(Key::E))
        return;
    open = !open;
    ShowPrompt();
}

void Door::OnZoneCrossed(const Collider& visitor, bool isInside)
{
    if (visitor.GetObject().Tag() != "Player")
        return;
    trig = isInside;
    ShowPrompt();
}

void Door::ShowPrompt() const
{
    if (trig)
        txt->SetKey(open ? "Close E" : "Open E");
    else
        txt->SetText(" ");
}

} // namespace foil
