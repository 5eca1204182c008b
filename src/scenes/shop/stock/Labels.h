/*
 * Declares what fills a given object with labels or popups.
 */
#pragma once

#include "engine/scene/Object.h"

namespace foil
{

void BuildPriceTagSpawner(Object& root);
void BuildPricePopups(Object& root);

} // namespace foil
