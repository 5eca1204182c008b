#pragma once

#include "engine/ui/Graphic.h"

namespace foil
{

// Fades a graphic between transparent and the opacity it was built with. A fade that is reversed goes on from where it
// stands.
class ImageFadeInOut : public Component
{
public:
    // Speeds are whole fades per second.
    void SetFadeIn(float fadeSpeed, float delay) { FadeTo(1, fadeSpeed, delay); }
    void SetFadeOut(float fadeSpeed, float delay) { FadeTo(0, fadeSpeed, delay); }

    Required<ui::Graphic> m_Image{*this, "m_Image"};
    bool m_FadeOutOnStart = true;

private:
    void OnCreate() override;
    void OnFrame() override;
    void FadeTo(float target, float fadeSpeed, float delay);
    void Show(float share);

    Color m_Color;
    float m_Timer = 0;
    float m_Target = 0;
    float m_FadeSpeed = 1;
    float m_Delay = 0;
};

} // namespace foil
