/*
 * Lists the furniture catalogue and carries out its purchases. Panels and catalogue rows share one
 * index, which travels from the pressed panel through the confirmation screen to
 * EvaluateCartCheckout. There the piece is delivered, the payment and experience are queued, the
 * cost is booked and a save is scheduled.
 */
#include "economy/furniture/FurnitureShopUIScreen.h"

#include "economy/expansion/PurchaseReward.h"
#include "economy/report/ReportBooking.h"
#include "economy/restock/RestockManager.h"
#include "framework/events/CEventManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/tables/DataTables.h"
#include "framework/tables/InventoryBase.h"
#include "shopfloor/objects/ShelfManager.h"

namespace foil
{

namespace
{

constexpr float kPaySoundVolume = 0.6f;
constexpr float kSaveDelay = 1;

} // namespace

int FurnitureShopUIScreen::GetCatalogueCount()
{
    return Count(DataTables::Get().m_ObjectData_SO.m_FurniturePurchaseDataList);
}

void FurnitureShopUIScreen::Init()
{
    EvaluatePanels();
    GenericSliderScreen::Init();
}

void FurnitureShopUIScreen::OnOpenScreen()
{
    EvaluatePanels();
    GenericSliderScreen::OnOpenScreen();
}

void FurnitureShopUIScreen::EvaluatePanels()
{
    for (const Ref<FurnitureShopPanelUI>& panel : m_FurnitureShopPanelUIList)
        panel->SetActive(false);
    // Stops at the shorter of the two, so neither a missing panel nor a missing row is touched;
    // spare panels stay hidden.
    const int count = std::min(GetCatalogueCount(), Count(m_FurnitureShopPanelUIList));
    for (int i = 0; i < count; ++i)
    {
        FurnitureShopPanelUI& panel = *m_FurnitureShopPanelUIList[i];
        panel.Init(*this, i);
        panel.SetActive(true);
        m_ScrollEndPosParent = panel.GetObject();
    }
}

void FurnitureShopUIScreen::OnPressPanelUIButton(int index)
{
    // Filled before it opens, so it does not come up with the piece from the last visit.
    m_ConfirmPurchaseScreen->UpdateData(*this, index);
    OpenChildScreen(*m_ConfirmPurchaseScreen);
}

// Does not check coins or level: the panel has tested the level and the confirmation screen the
// coins.
void FurnitureShopUIScreen::EvaluateCartCheckout(float totalCost, int index)
{
    // The box first: a piece that cannot be delivered must not be paid for.
    SpawnPackageItemBox(InventoryBase::GetFurniturePurchaseData(index).objectType);
    CEventManager::QueueEvent(CEventPlayer_ReduceCoin{totalCost});
    Run(DelaySaveShopFloor());
    // A price of 250 gives 2.5, rounded to 2 and raised to the least of 5; a price of 1000 gives
    // 10.
    CEventManager::QueueEvent(CEventPlayer_AddShopExp{GetPurchaseShopExp(totalCost)});
    report::BookCost(&GameReportDataCollect::upgradeCost, totalCost);
    SoundManager::PlayAudio("SFX_CustomerBuy", kPaySoundVolume);
}

// At once, and not queued like stock: the box stands at the door before the phone is put away.
void FurnitureShopUIScreen::SpawnPackageItemBox(EObjectType objectType)
{
    const Object& spot = RestockManager::GetRandomPackageSpawnPos();
    ShelfManager::Instance()->SpawnInteractableObjectInPackageBox(objectType, spot.Position(), spot.Rotation());
}

Sequence FurnitureShopUIScreen::DelaySaveShopFloor()
{
    // Only this sequence waits; the checkout that started it goes on at once.
    co_await Seconds(kSaveDelay);
    ShelfManager::Instance()->SaveInteractableObjectData(false);
}

} // namespace foil
