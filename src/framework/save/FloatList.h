#pragma once

#include "engine/storage/Record.h"

#include <vector>

namespace foil
{

// A list of floats that can itself be an entry of a saved list.
struct FloatList
{
    std::vector<float> floatDataList;

    FOIL_RECORD(FloatList, floatDataList);
};

} // namespace foil
