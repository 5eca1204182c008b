#pragma once

#include "engine/ui/Box.h"
#include "engine/ui/paint/Affine.h"

namespace foil::ui
{

// A box as it lies on its canvas, with everything that it inherits.
struct Placement
{
    Box* box = nullptr;
    const RefList<Graphic>* graphics = nullptr;
    Control* control = nullptr;
    Rect rect; // in the box's own space
    Affine toCanvas;
    Rect clip{Vec2(-kInfinity), Vec2(kInfinity)};
    const TexturePtr* mask = nullptr;
    Affine maskToCanvas; // from the mask's texture coordinates
    float opacity = 1;
    bool isInteractable = true;
    bool takesPointer = true;
    bool stopsPointer = false;

    bool Contains(Vec2 canvasPoint) const;
};

// Visits the boxes that a canvas shows, from the back to the front. Painting, pressing and inspecting all use it, so
// they cannot disagree.
class Walk
{
public:
    using Visitor = std::function<void(const Placement&)>;
    static void Over(Canvas& canvas, const Visitor& visit);

    // From a box's space to its canvas's.
    static Affine ToCanvas(const Box& box);

private:
    explicit Walk(const Visitor& visit) : m_Visit(visit) {}
    void Enter(Box& box, Placement placement);

    const Visitor& m_Visit;
    std::vector<std::pair<Box*, Placement>> m_OnTop;
};

} // namespace foil::ui
