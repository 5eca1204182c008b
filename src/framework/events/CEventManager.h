#pragma once

#include "framework/events/Events.h"
#include "framework/singletons/CSingleton.h"

#include <any>
#include <bit>
#include <deque>
#include <map>
#include <typeindex>

namespace foil
{

// The event bus. Events (see Events.h) wait in one queue and are delivered once a frame, in order, to the listeners of
// their exact type. A listener is an object and one of its methods, which may take the event or nothing:
//
//     void Till::OnEnable()
//     {
//         CEventManager::AddListener(*this, &Till::OnAddCoin); // void OnAddCoin(const CEventPlayer_AddCoin&)
//         CEventManager::AddListener<CEventPlayer_OnDayEnded>(*this, &Till::Lock);
//     }
//     void Till::OnDisable() { CEventManager::RemoveListeners(*this); }
//
// The bus makes itself on first use, and ignores everything once the application quits.
class CEventManager : public CSingleton<CEventManager>
{
public:
    // An event that nobody is listening for at this moment is dropped. One queued during delivery arrives that frame.
    template <class Event>
    static void QueueEvent(Event event)
    {
        Queue(std::move(event));
    }

    // Adding a listener twice, or removing one that is not there, does nothing. Either takes effect from the next event
    // on. Listeners also go when their object is destroyed.
    template <class Event, class Owner, class Class>
    static void AddListener(Owner& owner, void (Class::*method)(const Event&))
    {
        Add({Identify<Event>(owner, method),
             [&owner, method](const std::any& event) { (owner.*method)(std::any_cast<const Event&>(event)); }});
    }

    template <class Event, class Owner, class Class>
    static void AddListener(Owner& owner, void (Class::*method)())
    {
        Add({Identify<Event>(owner, method), [&owner, method](const std::any&) { (owner.*method)(); }});
    }

    template <class Event, class Class>
    static void RemoveListener(const Tracked& owner, void (Class::*method)(const Event&))
    {
        Remove(Identify<Event>(owner, method));
    }

    template <class Event, class Class>
    static void RemoveListener(const Tracked& owner, void (Class::*method)())
    {
        Remove(Identify<Event>(owner, method));
    }

    // Every listener of that object, whatever the event.
    static void RemoveListeners(const Tracked& owner);

    template <class Event, class Method>
    bool HasListener(const Tracked& owner, Method method) const
    {
        return Has(Identify<Event>(owner, method));
    }

    void RemoveAll() { m_listeners.clear(); }

    // With the limit on, every event delivered counts as one frame's time, and the rest wait once it is passed.
    bool m_limitQueueProcessing = false;
    float m_queueProcessTime = 0;

    void OnFrame() override;

private:
    // Pointers to methods of different classes cannot be compared as they are.
    using MethodBytes = std::array<std::byte, sizeof(void (Tracked::*)())>;

    struct Identity
    {
        std::type_index event;
        Ref<const Tracked> owner;
        MethodBytes method;

        bool operator==(const Identity&) const = default;
    };

    struct Listener
    {
        Identity identity;
        std::function<void(const std::any&)> call;
    };

    template <class Event, class Method>
    static Identity Identify(const Tracked& owner, Method method)
    {
        return {typeid(Event), owner, std::bit_cast<MethodBytes>(method)};
    }

    static void Queue(std::any event);
    static void Add(Listener listener);
    static void Remove(const Identity& identity);
    bool Has(const Identity& identity) const;
    std::vector<Listener>& LivingListeners(std::type_index event);
    void OnNotify(const std::any& event);

    std::deque<std::any> m_queueEvent;
    std::map<std::type_index, std::vector<Listener>> m_listeners;
};

} // namespace foil
