/*
 * Keeps listeners in one vector per event type and events in one queue, which OnFrame empties from
 * the front. Listeners whose owner is gone are swept out by LivingListeners whenever their type is
 * queued, added to or delivered.
 */
#include "framework/events/CEventManager.h"

#include <algorithm>

namespace foil
{

void CEventManager::Queue(std::any event)
{
    if (!IsQuitting() && !Instance()->LivingListeners(event.type()).empty())
        Instance()->m_queueEvent.push_back(std::move(event));
}

void CEventManager::Add(Listener listener)
{
    if (!IsQuitting() && !Instance()->Has(listener.identity))
        Instance()->LivingListeners(listener.identity.event).push_back(std::move(listener));
}

void CEventManager::Remove(const Identity& identity)
{
    // Existing() is asked first, so that a removal does not create the bus.
    if (IsQuitting() || !Existing())
        return;
    std::erase_if(Existing()->m_listeners[identity.event],
                  [&identity](const Listener& listener) { return listener.identity == identity; });
}

void CEventManager::RemoveListeners(const Tracked& owner)
{
    if (IsQuitting() || !Existing())
        return;
    for (auto& [event, listeners] : Existing()->m_listeners)
        std::erase_if(listeners, [&owner](const Listener& listener) { return listener.identity.owner == &owner; });
}

bool CEventManager::Has(const Identity& identity) const
{
    const auto entry = m_listeners.find(identity.event);
    return entry != m_listeners.end() && std::ranges::count(entry->second, identity, &Listener::identity) > 0;
}

std::vector<CEventManager::Listener>& CEventManager::LivingListeners(std::type_index event)
{
    std::vector<Listener>& listeners = m_listeners[event];
    std::erase_if(listeners, [](const Listener& listener) { return !listener.identity.owner; });
    return listeners;
}

void CEventManager::OnFrame()
{
    // The first event passes at a time of 0. With a limit of 0.03 and frames of 0.016, two are
    // delivered: the sum is then 0.032.
    float timeSpent = 0;
    while (!m_queueEvent.empty() && (!m_limitQueueProcessing || timeSpent <= m_queueProcessTime))
    {
        // Taken off the queue before delivery, because listeners may queue more events meanwhile.
        const std::any event = std::move(m_queueEvent.front());
        m_queueEvent.pop_front();
        OnNotify(event);
        timeSpent += Time::Delta();
    }
}

void CEventManager::OnNotify(const std::any& event)
{
    // A copy, because listeners add and remove listeners.
    const std::vector<Listener> listeners = LivingListeners(event.type());
    // The owner is tested again for each listener, since an earlier one may have destroyed it.
    for (const Listener& listener : listeners)
        if (listener.identity.owner)
            Log::Contain(*listener.identity.owner, [&] { listener.call(event); });
}

} // namespace foil
