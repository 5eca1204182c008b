#pragma once

#include "engine/scene/Object.h"

namespace foil
{

class LineRenderer;

// Stretches the line on its object between two others, with dashes that keep their length.
class UpdateLineRendererPosition : public Component
{
public:
    Required<Object> m_StartPosObject{*this, "m_StartPosObject"};
    Required<Object> m_MouseFollowObject{*this, "m_MouseFollowObject"};

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    Ref<LineRenderer> m_Line;
};

} // namespace foil
