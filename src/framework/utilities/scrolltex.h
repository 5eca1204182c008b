#pragma once

#include "engine/render/Visual.h"

namespace foil
{

// Slides the texture across its object, in widths and heights a second.
class scrolltex : public Component
{
public:
    float Scrollx = 0.5f;
    float Scrolly = 0.5f;

private:
    void OnFrame() override
    {
        const Vec2 offset = Vec2(Scrollx, Scrolly) * static_cast<float>(Time::Now());
        GetObject().Get<Visual>()->OwnMaterial()->m_TextureOffset = offset;
    }
};

} // namespace foil
