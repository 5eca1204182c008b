#pragma once

#include "drive/Driver.h"

namespace foil
{

// Carries out one line of the driver's command language and returns the answer, one line of JSON.
// docs/driver.md lists the commands.
std::string Answer(Driver& driver, std::string_view line);

} // namespace foil
