#pragma once

#include "engine/core/PerRun.h"
#include "engine/scene/Object.h"

namespace foil
{

// The base of components that the renderer must find. It keeps the live ones of class T in the order they were enabled.
template <class T>
class Listed : public Component
{
public:
    // Do not switch components of this class on or off while walking the list.
    static const std::vector<T*>& Live()
    {
        List& list = PerRun<List>();
        list.CloseHoles();
        return list.members;
    }

    // Changes whenever the list does.
    static int LiveRevision() { return PerRun<List>().revision; }

protected:
    void OnEnable() override
    {
        List& list = PerRun<List>();
        if (list.holes > Count(list.members) / 2)
            list.CloseHoles();
        m_Slot = Count(list.members);
        list.members.push_back(static_cast<T*>(this));
        ++list.revision;
    }

    void OnDisable() override
    {
        List& list = PerRun<List>();
        list.members.at(m_Slot) = nullptr;
        ++list.holes;
        ++list.revision;
    }

private:
    struct List
    {
        std::vector<T*> members;
        int holes = 0;
        int revision = 0;

        void CloseHoles()
        {
            if (std::exchange(holes, 0) == 0)
                return;
            std::erase(members, nullptr);
            for (int slot = 0; slot < Count(members); ++slot)
                static_cast<Listed*>(members[slot])->m_Slot = slot;
        }
    };

    int m_Slot = -1;
};

} // namespace foil
