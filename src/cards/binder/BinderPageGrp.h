#pragma once

#include "cards/data/CardData.h"
#include "engine/scene/Scene.h"

namespace foil
{

class Card3dUIGroup;
class ClipPlayer;

// One leaf of the binder, with its twelve pockets. It turns on the spine by named clips: "OpenBinder", "CloseBinder",
// "BinderClose", "GoNextPage", "GoPreviousPage", "SetHideNextIdle" and "SetHidePreviousIdle".
class BinderPageGrp : public Component
{
public:
    static constexpr int kPockets = 12;

    Required<ClipPlayer> m_Anim{*this, "m_Anim"};
    Required<Object> m_Mesh{*this, "m_Mesh"};
    Required<Object> m_Mesh2{*this, "m_Mesh2"};
    Required<Object> m_Joint{*this, "m_Joint"};
    RefList<Card3dUIGroup> m_CardList; // in pocket order, left to right and top to bottom

    // Plays the move that the trigger means where the leaf lies now.
    void SetTrigger(std::string_view trigger);
    void SetVisibility(bool isVisible);
    // An empty pocket for no copies; otherwise the card with its count.
    void SetSingleCard(int cardIndex, const CardData& cardData, int cardCount);

private:
    enum class Lying
    {
        Closed, // under the cover
        Front,  // the page shown
        Below,  // beneath the page shown
        Left,   // turned, face down
    };
    void Move(Lying to, std::string_view clip);

    Lying m_Lying = Lying::Closed;
};

} // namespace foil
