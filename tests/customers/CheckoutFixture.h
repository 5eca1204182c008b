#pragma once

#include "customers/checkout/InteractableCashierCounter.h"
#include "customers/checkout/InteractableCounterMoneyChange.h"
#include "customers/checkout/InteractableCustomerCash.h"
#include "customers/checkout/InteractableScanItem.h"
#include "customers/visit/Customer.h"
#include "customers/visit/CustomerManager.h"
#include "customers/workers/Worker.h"
#include "customers/workers/WorkerManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Models.h"
#include "framework/events/CEventManager.h"
#include "framework/flow/CGameManager.h"
#include "framework/state/CPlayerData.h"
#include "shopfloor/Layers.h"
#include "shopfloor/items/Item.h"
#include "shopfloor/items/ItemSpawnManager.h"
#include "shopfloor/objects/ShelfManager.h"
#include "support/PlayTest.h"

namespace foil
{

// The starting shop's counter, with a real customer at its front: it is given goods, queues, lays them out and pays.
// Nobody else comes in, so that the counter sees only the customers that a test sends.
class CheckoutTest : public PlayTest
{
protected:
    struct Good
    {
        EItemType type;
        float price;
    };

    static InteractableCashierCounter& Counter() { return *ShelfManager::Instance()->m_CashierCounterList.at(0); }
    static CustomerManager& Customers() { return *CustomerManager::Instance(); }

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

    // Sends every customer home and lets nobody else in.
    static void EmptyTheShop()
    {
        Customers().m_IsPausing = true;
        for (const Ref<Customer>& customer : Customers().GetCustomerList())
            if (customer->IsActive())
                customer->DeactivateCustomer();
        while (Counter().GetCurrentQueingCustomerCount() > 0)
            Counter().RemoveCurrentCustomerFromQueue();
    }

    // A customer with these goods in its bag, standing where the queue starts unless told where, and off to pay.
    Customer& SendCustomer(const std::vector<Good>& goods, std::optional<Vec3> place = {})
    {
        Customer& customer = *Customers().GetNewCustomer();
        customer.GetObject().SetPosition(place.value_or(Counter().m_QueueStartPos->Position()));
        for (const Good& good : goods)
        {
            Item& item = ItemSpawnManager::GetItem(customer.GetObject());
            item.SetMesh(good.type);
            CPlayerData::AddCurrentTotalItemCount(good.type, 1);
            customer.PutInBag(item, good.price);
        }
        customer.ThinkWantToPay();
        return customer;
    }

    // The customer reaches the front and lays out its goods. Whoever stood there before is sent home.
    RefList<Item> LayGoods(const std::vector<Good>& goods)
    {
        EmptyTheShop();
        Customer& customer = SendCustomer(goods);
        for (int frame = 0; frame < 120 && Counter().GetCurrentCustomer().Get() != &customer; ++frame)
            RunFrames(1);
        EXPECT_EQ(Counter().GetCurrentCustomer().Get(), &customer) << "the customer never reached the front";
        return customer.GetItemInBagList();
    }

    // Where the shop floor about the front of the queue is blocked so that its places can only turn the same way,
    // three times over, which brings the fifth place back round to the front.
    struct Blocks
    {
        std::vector<Vec3> places;
        Quat facing;
    };

    static Blocks WindingTheQueueBackToTheFront()
    {
        const Object& front = *Counter().m_QueueStartPos;
        const Vec3 ahead = front.Forward();
        const Vec3 right = front.Right();
        const Vec3 second = front.Position() - ahead;
        const Vec3 third = second + right;
        const Vec3 fourth = third + ahead;
        return {{second - ahead, second - right, third + right, third - ahead, fourth + ahead, fourth + right},
                front.Rotation()};
    }

    static void Block(const Blocks& blocks)
    {
        for (const Vec3 place : blocks.places)
        {
            Object& blocker = Object::Create("Blocker");
            blocker.SetLayer(layers::kQueueBlocker);
            blocker.SetPose(place + kUp, blocks.facing);
            blocker.Add<Collider>(Vec3(0.3f));
        }
    }

    static Customer& FrontCustomer() { return *Counter().GetCurrentCustomer(); }

    // Everything scanned, the customer holds out this payment in place of the one it chose.
    static void HoldOutPayment(bool isCard, float amount)
    {
        Customer& customer = FrontCustomer();
        ASSERT_EQ(Counter().GetCashierCounterState(), ECashierCounterState::TakingCash);
        customer.m_CustomerCash->SetIsCard(isCard);
        Counter().SetCustomerPaidAmount(isCard, amount);
    }

    // The cash or card in the customer's hand over the counter, which the cashier takes.
    static InteractableCustomerCash& HandOverPayment(bool isCard, float amount)
    {
        HoldOutPayment(isCard, amount);
        return *FrontCustomer().m_CustomerCash;
    }

    // Taken as a customer's cash is taken.
    static void TakePayment() { FrontCustomer().OnCashTaken(Counter().IsUsingCard()); }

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

    // Once the checkout is complete, the customer packs up and leaves the queue.
    void StepAway()
    {
        for (int frame = 0; frame < 90 && Counter().GetCurrentQueingCustomerCount() > 0; ++frame)
            RunFrames(1);
        EXPECT_EQ(Counter().GetCurrentQueingCustomerCount(), 0) << "the customer stayed in the queue";
    }
};

} // namespace foil
