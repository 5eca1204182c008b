#pragma once

#include "engine/core/Math.h"
#include "engine/storage/Record.h"

namespace foil
{

// A position as a save holds it.
struct Vector3Serializer
{
    float x = 0;
    float y = 0;
    float z = 0;

    Vec3 Data() const { return {x, y, z}; }
    void SetData(Vec3 vector) { *this = {vector.x, vector.y, vector.z}; }

    FOIL_RECORD(Vector3Serializer, x, y, z);
};

} // namespace foil
