#pragma once

#include "customers/checkout/InteractableCashierCounter.h"
#include "customers/checkout/InteractableCounterMoneyChange.h"
#include "customers/checkout/InteractableCustomerCash.h"
#include "customers/checkout/InteractableScanItem.h"
#include "customers/workers/Worker.h"
#include "customers/workers/WorkerManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Models.h"
#include "framework/events/CEventManager.h"
#include "framework/flow/CGameManager.h"
#include "shopfloor/Layers.h"
#include "shopfloor/items/Item.h"
#include "shopfloor/items/ItemSpawnManager.h"
#include "shopfloor/objects/ShelfManager.h"
#include "support/PlayTest.h"

namespace foil
{

// The starting shop's counter, with a stand-in for the customer at its front: it lays goods on the counter, holds out
// a payment and, once the checkout is done, steps away, as a paying customer does.
class CheckoutTest : public PlayTest
{
protected:
    struct Good
    {
        EItemType type;
        float price;
    };

    static InteractableCashierCounter& Counter() { return *ShelfManager::Instance()->m_CashierCounterList.at(0); }

    // A worker of the pool, at the counter at once and at this pace, without walking there.
    static Worker& ManCounter(float stepTime)
    {
        Worker& worker = *WorkerManager::Instance()->GetWorkerList().at(0);
        worker.m_ScanItemTime = stepTime;
        worker.m_GiveChangeTime = stepTime;
        Counter().NPCStartManCounter(worker);
        return worker;
    }

    static void SetCurrency(EMoneyCurrencyType currency)
    {
        CGameManager::Instance()->m_CurrencyType = currency;
        CEventManager::QueueEvent(CEventPlayer_OnMoneyCurrencyUpdated{});
    }

    // The customer reaches the paying position and lays out its goods, as a customer does.
    RefList<Item> LayGoods(const std::vector<Good>& goods)
    {
        InteractableCashierCounter& counter = Counter();
        counter.ClearTotals();
        counter.SetPlsaticBagVisibility(true);
        counter.UpdateCashierCounterState(ECashierCounterState::ScanningItem);
        const Object& place = *counter.m_CustomerPlaceItemPos;
        RefList<Item> laid;
        for (int i = 0; i < Count(goods); ++i)
        {
            Item& item = ItemSpawnManager::SpawnItemAt(goods[i].type, place, counter.GetObject());
            item.m_CurrentPrice = goods[i].price;
            item.GetObject().SetPosition(place.Position() + place.Forward() * (-0.025f * static_cast<float>(i % 8)) +
                                         place.Right() * (i < 8 ? 0.0f : 0.1f));
            item.m_Collider->SetEnabled(true);
            item.m_Rigidbody->SetKinematic(false);
            item.m_InteractableScanItem->RegisterScanItem(counter, counter.m_ScannedItemLerpPos.Get());
            laid.emplace_back(item);
        }
        return laid;
    }

    // Everything scanned: the customer holds out its payment.
    static void HoldOutPayment(bool isCard, float amount)
    {
        Counter().SetCustomerPaidAmount(isCard, amount);
        Counter().UpdateCashierCounterState(ECashierCounterState::TakingCash);
    }

    // The cash or card in the customer's hand over the counter, which the cashier takes.
    InteractableCustomerCash& HandOverPayment(bool isCard, float amount)
    {
        HoldOutPayment(isCard, amount);
        InteractableCashierCounter& counter = Counter();
        const Object::Wiring wiring;
        Object& hand = counter.GetObject().AddChild("CustomerHand", {0.3f, 1.05f, -0.2f});
        hand.SetLayer(layers::kItem);
        hand.Add<Collider>(Vec3(0.16f, 0.04f, 0.1f));
        auto& cash = hand.Add<InteractableCustomerCash>();
        cash.m_CashModel = hand.AddChild("Cash");
        cash.m_CashMeshRender = cash.m_CashModel->Add<MeshRenderer>(LoadMesh("money/Slot3"));
        cash.m_CardModel = hand.AddChild("Card");
        cash.m_CardModel->Add<MeshRenderer>(LoadMesh("money/Slot3"));
        cash.Init(counter);
        cash.SetIsCard(isCard);
        return cash;
    }

    // Taken as a customer's cash is taken.
    static void TakePayment()
    {
        Counter().StartGivingChange();
        Counter().UpdateCashierCounterState(ECashierCounterState::GivingChange);
    }

    static void ScanAll()
    {
        while (const Ref<InteractableScanItem> item = Counter().GetFirstNotScannedItem())
            item->OnMouseButtonUp();
    }

    static InteractableCounterMoneyChange& Slot(int index)
    {
        return *Counter().m_InteractableCounterMoneyChangeList.at(index);
    }

    static void Give(int slot, int pieces = 1)
    {
        for (int i = 0; i < pieces; ++i)
            Slot(slot).OnMouseButtonUp();
    }

    // What the customer does once the checkout is complete.
    static void StepAway()
    {
        Counter().UpdateCashierCounterState(ECashierCounterState::Idle);
        Counter().SetPlsaticBagVisibility(false);
    }
};

} // namespace foil
