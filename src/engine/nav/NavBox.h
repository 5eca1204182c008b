#pragma once

#include "engine/physics/OrientedBox.h"
#include "engine/scene/Object.h"

namespace foil
{

// An upright box that shapes where paths go while it is live. Paths follow it when it moves or is switched.
class NavBox : public Component
{
public:
    enum class Kind
    {
        Floor,     // its top can be walked on
        CutOut,    // paths keep a body's width clear of it
        Threshold, // a path that crosses its middle, along local z, gets a waypoint there
    };

    NavBox(Kind kind, Vec3 size, Vec3 center = {});

    Kind GetKind() const { return m_Kind; }
    OrientedBox WorldBox() const { return OrientedBox::Of(GetObject(), m_Center, m_Size); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    Kind m_Kind;
    Vec3 m_Size;
    Vec3 m_Center;
};

} // namespace foil
