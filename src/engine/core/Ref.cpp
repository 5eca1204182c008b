/*
 * Gives each Tracked a slot and that slot's current generation, which is how a Ref tells whether
 * its target still lives. Expire raises the generation, emptying every Ref to the object at once,
 * and frees the slot for reuse.
 */
#include "engine/core/Ref.h"

#include "engine/core/TypeName.h"

namespace foil
{

namespace
{
constinit std::vector<std::uint32_t> g_FreeSlots;
}

constinit std::vector<std::uint32_t> Tracked::s_Generations;

EmptyReference::EmptyReference(const std::type_info& type) : std::logic_error("empty reference to " + TypeName(type)) {}

Tracked::Tracked()
{
    if (g_FreeSlots.empty())
    {
        g_FreeSlots.push_back(static_cast<std::uint32_t>(s_Generations.size()));
        // Generations start at 1 because 0 marks an empty Id.
        s_Generations.push_back(1);
    }
    m_Id = {g_FreeSlots.back(), s_Generations[g_FreeSlots.back()]};
    g_FreeSlots.pop_back();
}

Tracked::~Tracked()
{
    Expire();
}

std::string Tracked::Describe() const
{
    return TypeName(typeid(*this));
}

void Tracked::Expire()
{
    // The destructor calls this again after an early Expire, and the slot must not be freed twice.
    if (!m_Id.IsAlive())
        return;
    ++s_Generations[m_Id.slot];
    g_FreeSlots.push_back(m_Id.slot);
}

} // namespace foil
