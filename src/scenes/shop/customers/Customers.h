#pragma once

#include "engine/scene/Object.h"

// The shop's customers: their template, the pool that the manager starts with, and the points they walk between.
namespace foil
{

void BuildCustomers(Object& root);

} // namespace foil
