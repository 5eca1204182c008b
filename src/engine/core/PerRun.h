#pragma once

#include <functional>

namespace foil
{

namespace detail
{
void AtEndOfRun(std::function<void()> cleanUp);
}

// The one T of this run of the engine: made on first use, destroyed when the run ends. Whatever would otherwise be a
// mutable global lives here, so that a second run in the same process (a test, say) starts as clean as the first.
template <class T>
T& PerRun()
{
    static T* instance = nullptr;
    if (!instance) [[unlikely]]
    {
        instance = new T();
        detail::AtEndOfRun([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

// Destroys every PerRun value, newest first. The engine calls this once all objects are gone.
void EndRun();

} // namespace foil
