#pragma once

#include "economy/furniture/FurnitureShopConfirmPurchaseScreen.h"
#include "economy/furniture/FurnitureShopPanelUI.h"
#include "framework/screens/GenericSliderScreen.h"
#include "shopfloor/objects/EObjectType.h"

namespace foil
{

// The furniture app: the whole catalogue, each piece delivered at once in a box by the shop's door.
class FurnitureShopUIScreen : public GenericSliderScreen
{
public:
    RefList<FurnitureShopPanelUI> m_FurnitureShopPanelUIList; // at least one per catalogue row
    Required<FurnitureShopConfirmPurchaseScreen> m_ConfirmPurchaseScreen{*this, "m_ConfirmPurchaseScreen"};

    void OnPressPanelUIButton(int index);
    // Pays for the catalogue row and delivers it.
    void EvaluateCartCheckout(float totalCost, int index);
    static void SpawnPackageItemBox(EObjectType objectType);

    static int GetCatalogueCount();

protected:
    void Init() override;
    void OnOpenScreen() override;

private:
    void EvaluatePanels();
    Sequence DelaySaveShopFloor();
};

} // namespace foil
