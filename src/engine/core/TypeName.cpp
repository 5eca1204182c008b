/*
 * Turns the compiler's encoded type name into a short readable one.
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>

namespace foil
{

std::string TypeName(const std::type_info& type)
{
    // The result is malloc'd, or null on failure, which free accepts.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = demangled ? demangled : type.name();
    std::free(demangled);

    if (name.ends_with('*'))
        name.pop_back();
    // Searching back from the first '<' skips scopes inside template arguments: a::B<c::D> gives
    // B<c::D>.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace foil
