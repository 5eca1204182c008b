#pragma once

#include "cards/ui/CardUI.h"
#include "engine/render/Material.h"
#include "engine/ui/Node.h"

#include <array>

namespace foil
{

// A complete card face under `parent`, as large as fits inside the parent's box while keeping the card's shape, and
// centred in it. Give the parent a size: a slot in a row, a cell of a grid, or a world canvas of the card's own size.
// The face is switched to its front; fill it with SetCardUI.
//
//     const ui::Node slot = row.AddChild("Card");
//     slot->SetSize({150, 210});
//     entry.m_CardUI = BuildCardFace(slot);
CardUI& BuildCardFace(ui::Node parent);

// Card art (the creatures, and the fronts, borders and foils of the faces) and the goods' icons keep their copies on
// the graphics card only while cards, price tags and lists show them: a long game shows hundreds of creatures, and a
// face in the world needs its art only while it is painted into the cache of painted faces. See Texture::OnCardBudget.
void BoundCardArtOnCard();

// The two shared materials of the glow that cards of the finer borders wear. One panner for the whole run drifts them.
const std::array<MaterialPtr, 2>& CardGlowMaterials();

// Keeps a face, or anything authored at the card's size, as large as its parent allows.
class CardFaceFit : public Component
{
public:
    void OnLateFrame() override;

private:
    Vec2 m_FittedTo{-1};
};

} // namespace foil
