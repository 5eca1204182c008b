/*
 * Shows and hides a tag with its label and passes clicks on: the main button opens the price
 * screen, the right one asks the compartment to drop its label.
 */
#include "shopfloor/tags/InteractablePriceTag.h"

#include "economy/prices/SetItemPriceScreen.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/shelves/ShelfCompartment.h"
#include "ui/tutorial/TutorialHandler.h"

namespace foil
{

void InteractablePriceTag::SetVisibility(bool isVisible) const
{
    GetObject().SetActive(isVisible);
    if (m_PriceTagUI)
        m_PriceTagUI->GetObject().SetActive(isVisible);
}

void InteractablePriceTag::ShowToolTip()
{
    // RemoveLabel does nothing while goods remain, so its hint is left out then.
    const bool isInUse = m_ShelfCompartment && m_ShelfCompartment->GetItemCount() > 0;
    for (const EGameAction action : m_GameActionInputDisplayList)
        if (action != EGameAction::RemoveLabel || !isInUse)
            InteractionPlayerController::AddToolTip(action);
}

void InteractablePriceTag::OnMouseButtonUp()
{
    // The kind is read from the label, so a tag without one opens nothing.
    if (const Ref<SetItemPriceScreen> dialog = SetItemPriceScreen::Existing(); dialog && m_PriceTagUI)
        dialog->OpenScreen(m_PriceTagUI->GetItemType());
    if (const Ref<TutorialHandler> tutorial = TutorialHandler::Guiding())
        tutorial->TuriningOffPriceArrow();
}

void InteractablePriceTag::OnRightMouseButtonUp()
{
    if (m_ShelfCompartment)
        m_ShelfCompartment->RemoveLabel(true);
}

} // namespace foil
