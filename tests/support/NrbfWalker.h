#pragma once

#include <string>
#include <string_view>

namespace foil
{

// Walks an MS-NRBF stream by the published grammar, sharing no code with the engine, and spells out the root object as
// `Class{member=value,...}` with arrays as `[a,b]`. Throws if the stream breaks one of the format's rules.
std::string WalkNrbf(std::string_view bytes);

} // namespace foil
