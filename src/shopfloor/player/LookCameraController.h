#pragma once

#include "engine/scene/Object.h"

namespace foil
{

namespace ui
{
class TouchPad;
}

// Turns its object, the player's view, by the mouse, the right stick or the touch pad. Switching it off freezes the
// view and frees the pointer.
class LookCameraController : public Component
{
public:
    // How each device's movement counts, in units of look input.
    struct LookInput
    {
        float mouseMultiplier = 0.06f; // for a pixel
        float touchMultiplier = 0.11f; // for a UI unit
        float joystickMultiplier = 70; // for a second at full tilt
        bool isVerticalInverted = false;
    };

    LookInput m_Input;
    RefList<ui::TouchPad> m_TouchPads; // one for each set of on-screen controls
    float m_TurningSpeed = 2;          // degrees for a unit of look input
    float m_UpperLimit = 80;
    float m_LowerLimit = 80;

    // Positive pitch looks down. It is not held to the limits until the next look step.
    void SetRotationAngles(float pitch, float yaw);

    // While the album is up, the view stays near where it was opened.
    void EnterViewCardAlbumMode();
    void ExitViewCardAlbumMode() { isViewCardAlbumMode = false; }
    float GetViewCardDeltaAngleX() const { return m_Pitch - viewCardAlbumXAngle; }
    float GetViewCardDeltaAngleY() const { return m_Yaw - viewCardAlbumYAngle; }

private:
    void OnFrame() override;
    Vec2 ReadLookInput() const;
    void KeepNearAlbum();

    float m_Pitch = 0;
    float m_Yaw = 0;
    bool isViewCardAlbumMode = false;
    float viewCardAlbumXAngle = 0;
    float viewCardAlbumYAngle = 0;
};

} // namespace foil
