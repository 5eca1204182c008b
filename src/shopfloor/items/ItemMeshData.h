#pragma once

#include "engine/storage/Record.h"

#include <string>

namespace foil
{

// The look of one kind of goods, as asset names. The secondary pair may be empty.
struct ItemMeshData
{
    std::string name;
    std::string mesh;
    std::string material;
    std::string meshSecondary;
    std::string materialSecondary;

    FOIL_RECORD(ItemMeshData, name, mesh, material, meshSecondary, materialSecondary);
};

} // namespace foil
