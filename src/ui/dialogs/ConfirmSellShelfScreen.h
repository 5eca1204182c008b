#pragma once

#include "economy/furniture/FurniturePurchaseData.h"
#include "engine/ui/Label.h"
#include "ui/dialogs/ConfirmScreen.h"

namespace foil
{

// Asks before boxed furniture is sold, for half its price.
class ConfirmSellShelfScreen : public ConfirmScreen
{
public:
    static float SalePrice(const FurniturePurchaseData& data) { return data.price * 0.5f; }
    void SetFurnitureData(const FurniturePurchaseData& data);

    Required<ui::Label> m_DisplayText{*this, "m_DisplayText"};
    std::string m_Text = "Are you sure about selling XXX for YYY?";

private:
    bool Confirm() override;
};

} // namespace foil
