/*
 * Fills the furniture's name and sale price into the question, and passes a confirmed sale to the
 * player controller.
 */
#include "ui/dialogs/ConfirmSellShelfScreen.h"

#include "engine/core/Text.h"
#include "engine/text/Localization.h"
#include "framework/state/GameInstance.h"
#include "shopfloor/player/InteractionPlayerController.h"

namespace foil
{

void ConfirmSellShelfScreen::SetFurnitureData(const FurniturePurchaseData& data)
{
    // Translated before the name goes in, because the key still contains XXX and YYY.
    const std::string question = Replace(Localization::Translate(m_Text), "XXX", data.GetName());
    m_DisplayText->SetText(Replace(question, "YYY", GameInstance::GetPriceString(SalePrice(data))));
}

bool ConfirmSellShelfScreen::Confirm()
{
    InteractionPlayerController::Existing()->ConfirmSellFurniture();
    return true;
}

} // namespace foil
