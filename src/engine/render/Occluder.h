#pragma once

#include "engine/render/Listed.h"

namespace foil
{

// Solid boxes, in the object's own space, that hide whatever stands wholly behind them from the camera: a shelf's back
// and sides. Each must lie within what the object draws, or things would vanish behind thin air.
class Occluder : public Listed<Occluder>
{
public:
    explicit Occluder(std::vector<Bounds> boxes) : m_Boxes(std::move(boxes)) {}

    std::vector<Bounds> m_Boxes;
};

} // namespace foil
