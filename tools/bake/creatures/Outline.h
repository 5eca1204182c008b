#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace foil
{

// A placement in the plane, in SVG's space: y down, turns in degrees clockwise.
using Placement = glm::mat3;
Placement Place(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});
Placement ParsePlacement(const std::string& transform); // translate, rotate and scale

struct Extent
{
    Vec2 low{kInfinity};
    Vec2 high{-kInfinity};

    void Add(Vec2 point);
    Vec2 Size() const { return high - low; }
    Vec2 Middle() const { return (low + high) / 2.f; }
};

// The geometry of one shape: SVG path data limited to absolute M, L, C and Z.
class Outline
{
public:
    static Outline Parse(const std::string& data);
    static Outline Ellipse(Vec2 centre, Vec2 radii);

    Outline Placed(const Placement& placement) const;
    std::string ToPathData() const;

    void AddTo(Extent& extent) const;
    // How wide the shape is across, however it bends: a disc's diameter, or twice a ribbon's width.
    float Thickness() const;

private:
    std::vector<std::vector<Vec2>> Flatten() const;

    std::string m_Verbs;
    std::vector<Vec2> m_Points;
};

} // namespace foil
