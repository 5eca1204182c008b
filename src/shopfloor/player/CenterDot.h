#pragma once

#include "engine/ui/Image.h"
#include "framework/singletons/CSingleton.h"

namespace foil
{

// The crosshair, whose shape, colour and size follow the settings.
class CenterDot : public CSingleton<CenterDot>
{
public:
    static void SetVisibility(bool isVisible);
    void EvaluateDot();

    Required<ui::Image> m_DotImage{*this, "m_DotImage"};
    std::vector<Color> m_ColorList;
    std::vector<TexturePtr> m_SpriteList;
    std::vector<TexturePtr> m_OutlineSpriteList; // the same shapes

private:
    void OnEnable() override;
    void OnStart() override { EvaluateDot(); }
    void OnDisable() override;
};

} // namespace foil
