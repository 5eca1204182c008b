#pragma once

#include "engine/render/Visual.h"

namespace foil
{

// Keeps something that walks through the player out of the lens. People do not bump into the player's body, so one
// may pass right through the eye; while the main camera comes within `m_Clearance` of anything drawn below this
// object, all of it is left out of the picture, rather than filling the view or being cut open by the near plane.
// Its shadow stays. It shows again as soon as the eye is clear.
class LensGuard : public Component
{
public:
    // Nearer than this a face fills half the view and more.
    static constexpr float kClearance = 0.5f;

    float m_Clearance = kClearance;

    bool IsHidingAnything() const { return !m_Hidden.empty(); }

private:
    void OnLateFrame() override;
    void OnDisable() override;

    bool IsNearerThanClearance(Vec3 eye) const;
    void Hide();
    void Show();

    RefList<Visual> m_Hidden;
};

} // namespace foil
