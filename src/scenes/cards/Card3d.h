#pragma once

#include "cards/world/Card3dUIGroup.h"
#include "engine/scene/Template.h"

namespace foil
{

class InteractableObject;

// A 3D card: card stock with the expansion's back, a face in front, a count label below and a "New" mark at its top.
// Its front faces the viewer who looks along +z; it is a standard card, 63 by 88 millimetres.
Card3dUIGroup& BuildCard3d(Object& root);
Template<Card3dUIGroup> Card3dTemplate();

// A single card out of the collection, without a face: whoever spawns it attaches one from the pool.
InteractableObject& BuildInteractableCard3d(Object& root);

// The run's pool of 3D cards.
void BuildCard3dSpawner();

} // namespace foil
