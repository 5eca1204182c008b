/*
 * Each frame moves m_Timer toward m_Target and scales the original opacity by it; frames are
 * requested only until the two meet.
 */
#include "ui/hud/ImageFadeInOut.h"

namespace foil
{

void ImageFadeInOut::OnCreate()
{
    m_Color = m_Image->GetColor();
    Show(m_FadeOutOnStart ? 0 : 1);
    SetWantsFrames(m_Timer != m_Target);
}

void ImageFadeInOut::OnFrame()
{
    // The fade starts on the frame after the delay has run out.
    if (m_Delay > 0)
    {
        m_Delay -= Time::Delta();
        return;
    }
    m_Timer = MoveTowards(m_Timer, m_Target, Time::Delta() * m_FadeSpeed);
    Show(m_Timer);
    SetWantsFrames(m_Timer != m_Target);
}

void ImageFadeInOut::FadeTo(float target, float fadeSpeed, float delay)
{
    m_Target = target;
    m_FadeSpeed = fadeSpeed;
    m_Delay = delay;
    SetWantsFrames(true);
}

// A clear graphic that covers the view would still cost a whole pass.
void ImageFadeInOut::Show(float share)
{
    // An original alpha of 0.8 at a share of 0.5 gives 0.4.
    m_Image->SetColor(m_Color.WithAlpha(m_Color.a * share));
    m_Image->SetEnabled(share > 0);
}

} // namespace foil
