#pragma once

#include "engine/render/Listed.h"
#include "engine/render/Texture.h"

namespace foil
{

// Looks along its object's +z. The screen shows the main camera; others draw into textures or are captured.
class Camera : public Listed<Camera>
{
public:
    // The live camera without a target that has the highest priority; among equals, the one enabled last.
    static Ref<Camera> Main();

    float m_FieldOfView = 60;       // from the bottom edge to the top
    float m_OrthographicHeight = 0; // above 0: no perspective, and this many metres from bottom to top
    float m_Near = 0.05f;
    float m_Far = 250;
    int m_Priority = 0;

    // What it sees.
    LayerMask m_Layers = LayerMask::All();
    Ref<Object> m_Subject;          // if set, only this object and its descendants
    bool m_UsesStudioLight = false; // even light from the camera's upper left, in place of the scene's
    bool m_ShowsSky = true;         // that of the Environment, if there is one
    Color m_Background = Rgb(0x20242E);

    // If set, the camera draws into this Texture::Blank before every drawn frame.
    TexturePtr m_Target;

    // Screen points are pixels from the bottom left.
    Ray RayThrough(Vec2 screenPoint) const;
    // z is the distance ahead of the camera: negative for a point behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec2 screenPoint, float distanceAhead) const;

    // Backs away along the present view direction until the box just fits a square picture.
    void Frame(const Bounds& box);

    Mat4 ViewMatrix() const;
    Mat4 Projection(float aspect) const;

private:
    Vec2 PictureSize() const;
    float HalfHeightAt(float distanceAhead) const;
};

// Everything below this component's object is drawn after the world and over it: things held before the camera, which
// must neither sink into walls nor be dimmed by a backdrop. It follows re-parenting.
class Foreground : public Listed<Foreground>
{
public:
    static bool Holds(const Object& object);
};

} // namespace foil
