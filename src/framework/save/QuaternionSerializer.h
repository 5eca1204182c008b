#pragma once

#include "engine/core/Math.h"
#include "engine/storage/Record.h"

namespace foil
{

// A rotation as a save holds it.
struct QuaternionSerializer
{
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    Quat Data() const { return {w, x, y, z}; }
    void SetData(Quat rotation) { *this = {rotation.x, rotation.y, rotation.z, rotation.w}; }

    FOIL_RECORD(QuaternionSerializer, x, y, z, w);
};

} // namespace foil
