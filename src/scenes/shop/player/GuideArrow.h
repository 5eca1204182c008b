#pragma once

#include "engine/scene/Object.h"

namespace foil
{

// A glowing arrow that bobs and turns, pointing down at `position` from `height` above it. It starts hidden.
Object& BuildGuideArrow(Object& parent, std::string name, Vec3 position, float height, float scale = 1);

} // namespace foil
