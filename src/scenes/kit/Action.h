#pragma once

#include "engine/core/Signal.h"

namespace foil::kit
{

// What a widget does: `{screen, &Screen::OnPressBuy}` or `{screen, [&screen] { screen.Buy(3); }}`. It ends with its
// owner. `{}` does nothing.
template <class... Args>
class Handler
{
public:
    Handler() = default;

    template <std::derived_from<Tracked> Owner, class Call>
    Handler(Owner& owner, Call call) : m_Owner(owner)
    {
        if constexpr (std::is_member_function_pointer_v<Call>)
            m_Call = [&owner, call](Args... args) { (owner.*call)(args...); };
        else
            m_Call = std::move(call);
    }

    explicit operator bool() const { return static_cast<bool>(m_Owner); }

    void ListenTo(Signal<Args...>& signal) const
    {
        if (m_Owner)
            signal.Add(*m_Owner, m_Call);
    }

private:
    Ref<const Tracked> m_Owner;
    std::function<void(Args...)> m_Call;
};

using Action = Handler<>;

} // namespace foil::kit
