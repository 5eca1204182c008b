/*
 * Turns a raw key into a held state and a timer, which BeginFrame and EndFrame keep up to date
 * around the mode handler.
 */
#include "shopfloor/player/InteractButton.h"

#include "shopfloor/input/InputManager.h"

namespace foil
{

void InteractButton::BeginFrame()
{
    if (InputManager::GetKeyDownAction(m_Action) && !m_IsIgnored)
        m_IsHolding = true;
    if (InputManager::GetKeyUpAction(m_Action))
        m_IsHolding = false;
}

void InteractButton::EndFrame()
{
    // Lifted only after the handler has run, so that the release of a written-off press is no
    // click.
    if (!InputManager::GetKeyHoldAction(m_Action))
        m_IsIgnored = false;
}

void InteractButton::ForgetIfIdle()
{
    if (InputManager::GetKeyHoldAction(m_Action) || InputManager::GetKeyUpAction(m_Action))
        return;
    m_IsHolding = false;
    m_IsIgnored = false;
}

bool InteractButton::WasClicked() const
{
    return !m_IsIgnored && InputManager::GetKeyUpAction(m_Action);
}

InteractButton::Firing InteractButton::Fire(float interval)
{
    // A tap shorter than the interval fires once, as Release; straight after a Repeat the timer is
    // 0 and a release adds nothing.
    if (!m_IsHolding)
        return std::exchange(m_DownTime, 0.0f) > 0 ? Firing::Release : Firing::None;
    m_DownTime += Time::Delta();
    if (m_DownTime < interval)
        return Firing::None;
    m_DownTime = 0;
    return Firing::Repeat;
}

void InteractButton::IgnorePress()
{
    m_DownTime = 0;
    m_IsHolding = false;
    m_IsIgnored = true;
}

} // namespace foil
