#pragma once

#include "cards/play/CardGameProps.h"
#include "engine/render/Mesh.h"

namespace foil
{

// Playing cards for the game at the tables, which nobody collects: plain card stock whose back wears the material's
// print, and a cream face with a coloured frame. They are standard cards, 63 by 88 millimetres, and their back is
// seen looking along -z, as with the 3D cards.
MeshPtr PlayCardMesh();
// The backs they come in: one for each expansion.
const std::vector<MaterialPtr>& PlayCardMaterials();
// Hands of cards held in a fan, spread about a point at their foot, showing their faces to a viewer looking along +z.
// Each time the group is shown it picks one of its fans and fresh backs.
CardFanRandomizer& AddCardFan(Object& parent);
// The pool of card-play props: decks with a spread of cards, hidden until taken.
void BuildPlayCardPool(Object& parent);

} // namespace foil
