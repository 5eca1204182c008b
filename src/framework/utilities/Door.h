#pragma once

#include "engine/physics/TriggerZone.h"
#include "engine/ui/Label.h"

namespace foil
{

// A door that swings about its upright axis when the player, standing in its zone, presses E.
class Door : public Component
{
public:
    bool open = false;
    float smooth = 2;
    float DoorOpenAngle = 90;
    Required<ui::Label> txt{*this, "txt"};
    Required<TriggerZone> m_Zone{*this, "m_Zone"};

private:
    void OnStart() override;
    void OnFrame() override;
    void OnZoneCrossed(const Collider& visitor, bool isInside);
    void ShowPrompt() const;

    bool trig = false;
    Vec3 defaulRot;
    Vec3 openRot;
};

} // namespace foil
