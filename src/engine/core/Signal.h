#pragma once

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace foil
{

// A list of handlers, called in the order they were added. Each belongs to an owner and goes when the owner does.
// Handlers may add and remove handlers, and an exception ends only the handler that raised it.
template <class... Args>
class Signal
{
public:
    void Add(const Tracked& owner, std::function<void(Args...)> handler)
    {
        std::erase_if(m_Handlers, [](const auto& entry) { return !entry->owner; });
        m_Handlers.push_back(std::make_shared<Handler>(Handler{owner, std::move(handler)}));
    }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(Owner& owner, Method method)
    {
        Add(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    // Removes every handler of that owner.
    void Remove(const Tracked& owner)
    {
        for (const auto& handler : m_Handlers)
            if (handler->owner == &owner)
                handler->owner = {};
    }

    void operator()(Args... args) const
    {
        const auto snapshot = m_Handlers;
        for (const auto& handler : snapshot)
            if (handler->owner)
                Log::Contain(*handler->owner, [&] { handler->call(args...); });
    }

private:
    struct Handler
    {
        Ref<const Tracked> owner;
        std::function<void(Args...)> call;
    };

    std::vector<std::shared_ptr<Handler>> m_Handlers;
};

} // namespace foil
