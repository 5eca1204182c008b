/*
 * Moves one leaf of the binder between its resting places and fills its pockets. SetTrigger picks
 * a clip from the trigger and from m_Lying, and Move records the new place and starts the clip.
 * Filling and visibility are independent of the place, so a leaf can be refilled wherever it lies.
 */
#include "cards/binder/BinderPageGrp.h"

#include "cards/ui/CardUI.h"
#include "cards/world/Card3dUIGroup.h"
#include "engine/anim/ClipPlayer.h"

namespace foil
{

void BinderPageGrp::SetTrigger(std::string_view trigger)
{
    using enum Lying;
    if (trigger == "OpenBinder")
        Move(Front, "Open");
    else if (trigger == "CloseBinder" || trigger == "BinderClose")
        Move(Closed, "Closed");
    else if (trigger == "SetHideNextIdle")
        Move(Below, "Below");
    else if (trigger == "SetHidePreviousIdle")
        Move(Left, "Left");
    else if (trigger == "GoNextPage" && m_Lying == Front)
        Move(Left, "TurnToLeft");
    else if (trigger == "GoNextPage")
        Move(Front, "RiseToFront");
    else if (trigger == "GoPreviousPage" && m_Lying == Left)
        Move(Front, "TurnToRight");
    else if (trigger == "GoPreviousPage")
        Move(Below, "SinkBelow");
}

void BinderPageGrp::Move(Lying to, std::string_view clip)
{
    // The target is recorded at once, not when the clip ends, so a trigger during a move is judged
    // by where the leaf is going.
    m_Lying = to;
    m_Anim->Restart(clip);
}

void BinderPageGrp::SetVisibility(bool isVisible)
{
    for (Object* part : {&*m_Mesh, &*m_Mesh2, &*m_Joint})
        part->SetActive(isVisible);
}

void BinderPageGrp::SetSingleCard(int cardIndex, const CardData& cardData, int cardCount)
{
    Card3dUIGroup& card = *m_CardList.at(cardIndex);
    // With no copies the card data is not read, so callers may pass an empty CardData.
    // BindPocketCards later reads the active state set here to tell which pockets are filled.
    if (cardCount <= 0)
    {
        card.GetObject().SetActive(false);
        return;
    }
    card.m_CardUI->SetCardUI(cardData);
    card.GetObject().SetActive(true);
    card.SetCardCountText(cardCount);
    card.SetCardCountTextVisibility(true);
}

} // namespace foil
