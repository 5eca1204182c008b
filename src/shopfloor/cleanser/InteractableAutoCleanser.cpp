/*
 * Keeps cans in a row of slots and turns their content into sprays, either on a timer or when a
 * smelly customer comes near. Both ways end in Spray, which draws from a can and then lets each
 * customer check whether the spray reached them. When no can has content left, RunDry sets
 * m_IsNeedRefill, and HasWorkEveryFrame turns false. AddItem with a can that is not empty clears
 * the flag and wakes the object again, so whatever changes the cans has to go through AddItem and
 * RemoveItem.
 */
#include "shopfloor/cleanser/InteractableAutoCleanser.h"
#include "customers/visit/Customer.h"
#include "customers/visit/CustomerManager.h"

#include "engine/render/ParticleSystem.h"
#include "framework/sound/SoundManager.h"
#include "shopfloor/boxes/InteractablePackagingBox_Item.h"
#include "shopfloor/cleanser/AutoCleanserStatusUI.h"
#include "shopfloor/items/ItemSpawnManager.h"
#include "shopfloor/objects/RefLists.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/save/PlacedObjectSaveData.h"
#include "shopfloor/shelves/ShelfCompartment.h"
#include "ui/hud/NotEnoughResourceTextPopup.h"

namespace foil
{

namespace
{

constexpr float kSwitchVolume = 0.6f;
constexpr float kSwitchPitch = 0.5f;

bool HasContent(const Item& can)
{
    return can.m_ItemContentFill > 0;
}

} // namespace

void InteractableAutoCleanser::OnCreate()
{
    ShelfManager::Instance()->InitAutoCleanser(*this);
}

void InteractableAutoCleanser::OnDestroyed()
{
    ShelfManager::Instance()->RemoveAutoCleanser(*this);
    AutoCleanserStatusUI::Release(*this);
    // The list is emptied first and the cans are disabled from the copy, so nothing can meet a
    // disabled can in m_StoredItemList.
    for (const Ref<Item>& can : std::exchange(m_StoredItemList, {}))
        can->DisableItem();
    InteractableObject::OnDestroyed();
}

void InteractableAutoCleanser::OnMouseButtonUp()
{
    m_IsTurnedOn = !m_IsTurnedOn;
    // Switching off puts the timer back to zero, so quick clicks cannot shorten the wait. A dry
    // cleanser can still be switched on; the player is told why nothing comes out, and it starts
    // by itself once refilled.
    if (!m_IsTurnedOn)
        RestartCooldown();
    else if (m_IsNeedRefill)
        NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::AutoCleanserRefill);
    SoundManager::PlayAudio("SFX_ButtonLightTap", kSwitchVolume, kSwitchPitch);
    ShowSwitchHint();
    // HasWorkEveryFrame may have just turned true, and a resting object has to be woken for that.
    Wake();
}

void InteractableAutoCleanser::ShowSwitchHint() const
{
    InteractionPlayerController::AddToolTip(m_IsTurnedOn ? EGameAction::TurnOff : EGameAction::TurnOn);
    InteractionPlayerController::RemoveToolTip(m_IsTurnedOn ? EGameAction::TurnOn : EGameAction::TurnOff);
}

void InteractableAutoCleanser::OnRaycasted()
{
    InteractableObject::OnRaycasted();
    AutoCleanserStatusUI::SetTargetCleanser(this, m_UIPosYOffset);
}

void InteractableAutoCleanser::OnRaycastEnded()
{
    InteractableObject::OnRaycastEnded();
    // While being moved, the cleanser keeps its panel even if the aim slips off it;
    // OnPlacedMovedObject lets go of it.
    if (!m_IsMovingObject)
        AutoCleanserStatusUI::Release(*this);
}

void InteractableAutoCleanser::OnStartMoveObject()
{
    AutoCleanserStatusUI::SetTargetCleanser(this, m_UIPosYOffset);
}

void InteractableAutoCleanser::OnPlacedMovedObject()
{
    InteractableObject::OnPlacedMovedObject();
    AutoCleanserStatusUI::Release(*this);
}

void InteractableAutoCleanser::OnFrame()
{
    InteractableObject::OnFrame();
    // The base class may have work of its own in a frame, so being called does not mean that the
    // cleanser is on and filled. A boxed-up one keeps its timer where it is.
    if (m_IsBoxedUp || !HasWorkEveryFrame())
        return;
    if (m_DispenseMethod == DispenseMethod::OnTimer)
        StepTimer();
    else
        StepSensor();
}

void InteractableAutoCleanser::StepTimer()
{
    m_Timer += Time::Delta();
    // A cooldown of zero or less means no spraying at all here, rather than a spray on each frame.
    // With 3 s, a timer going from 2.99 to 3.01 sprays and starts again from 0.
    if (m_CooldownTime <= 0 || m_Timer < m_CooldownTime)
        return;
    m_Timer = 0;
    Spray();
}

void InteractableAutoCleanser::StepSensor()
{
    if (m_IsSprayOnCooldown)
    {
        // Held at the cooldown, so the share shown on the panel does not go past full. The frame
        // that completes the wait just ends it; customers are looked for from the next one on.
        m_Timer = std::min(m_Timer + Time::Delta(), m_CooldownTime);
        m_IsSprayOnCooldown = m_Timer < m_CooldownTime;
        return;
    }
    const Ref<CustomerManager> customers = CustomerManager::Existing();
    if (!customers)
        return;
    // Every smelly customer in reach gets a spray of its own. The list is walked by place: a customer a spray cures
    // leaves it at once, and the one moving up into that place waits for the next frame.
    const RefList<Customer>& smelly = customers->GetSmellyCustomerList();
    for (std::size_t place = 0; place < smelly.size(); ++place)
        if (const Ref<Customer> customer = smelly[place]; customer && customer->IsActive() && customer->IsInsideShop())
            SprayIfNear(customer->GetObject().Position());
}

void InteractableAutoCleanser::SprayIfNear(Vec3 smellyCustomer)
{
    if (Distance(smellyCustomer, GetObject().Position()) > m_CleanserRange)
        return;
    // With several customers in reach, each one restarts the wait, so it is counted from the last
    // of them.
    RestartCooldown();
    Spray();
}

void InteractableAutoCleanser::RestartCooldown()
{
    m_IsSprayOnCooldown = true;
    m_Timer = 0;
}

void InteractableAutoCleanser::RunDry()
{
    // This stops the frames too, so the cooldown set to zero here does not run while the cleanser
    // is dry: the full wait begins with the refill.
    m_IsNeedRefill = true;
    RestartCooldown();
}

void InteractableAutoCleanser::Spray()
{
    if (m_IsNeedRefill)
        return;
    // Normally the flag is already set when the last can empties. This catches a cleanser that has
    // no content though the flag is clear, as after loading a record without cans.
    if (!HasEnoughSprayMeter(true))
    {
        RunDry();
        return Log::Info("Ran out of spray content, need refill");
    }
    m_DeodorantSprayVFX->Play();
    if (const Ref<CustomerManager> customers = CustomerManager::Existing())
        for (const Ref<Customer>& customer : customers->GetCustomerList())
            customer->DeodorantSprayCheck(GetObject().Position(), m_CleanserRange, m_Potency);
}

bool InteractableAutoCleanser::HasEnoughSprayMeter(bool depleteItemContent)
{
    // A list of its own, so DiscardCan can take a can out of m_StoredItemList while this one is in
    // use. Passing false asks without using anything up.
    const RefList<Item> usable = Where(m_StoredItemList, HasContent);
    if (usable.empty() || !depleteItemContent)
        return !usable.empty();

    Item& emptiest = *std::ranges::min(usable, {}, [](const Ref<Item>& can) { return can->m_ItemContentFill; });
    emptiest.DepleteContent(m_ItemContentDepleteAmountPerSpray);
    // The spray that empties the last can still counts: RemoveItem calls RunDry, yet the answer is
    // true and this spray goes out.
    if (!HasContent(emptiest))
        DiscardCan(emptiest);
    return true;
}

void InteractableAutoCleanser::DiscardCan(Item& can)
{
    can.DisableItem();
    RemoveItem(can);
}

void InteractableAutoCleanser::AddItem(Item& item, bool addToFront)
{
    // The count before adding is the index of the first free slot: with two cans in, slot 2,
    // whichever end of the list the new one joins. With no slot free, at() throws.
    Object& slot = *m_PosList.at(GetItemCount());
    // An empty can takes up a slot but does not end the need for a refill.
    if (HasContent(item))
        m_IsNeedRefill = false;
    m_StoredItemList.emplace(addToFront ? m_StoredItemList.begin() : m_StoredItemList.end(), item);
    item.LerpToTransform(slot, slot);
    Wake();
}

void InteractableAutoCleanser::RemoveItem(const Item& item)
{
    std::erase(m_StoredItemList, &item);
    // Asked after the can has left the list, so taking out the last one with content, even by
    // hand, stops the spraying.
    if (!HasEnoughSprayMeter(false))
        RunDry();
    // The cans close up, so that the free slots are again the ones at the end, where AddItem
    // looks. Of three cans, losing the first moves the others from slots 1 and 2 to 0 and 1.
    for (int index = 0; index < GetItemCount(); ++index)
    {
        // A can still in flight would land in the slot it was sent to, which may now be another's.
        Item& can = *m_StoredItemList[index];
        can.StopLerp();
        can.GetObject().SetParent(m_PosList[index]);
        can.GetObject().MatchPose(*m_PosList[index]);
        can.GetObject().SetLocalScale(Vec3(1));
    }
}

Ref<Item> InteractableAutoCleanser::TakeItemToHand(bool getLastItem)
{
    if (m_StoredItemList.empty())
        return {};
    // Held here, because the can leaves the list before it is returned.
    const Ref<Item> can = getLastItem ? m_StoredItemList.back() : m_StoredItemList.front();
    RemoveItem(*can);
    return can;
}

void InteractableAutoCleanser::DispenseItemFromBox(Ref<InteractablePackagingBox_Item> itemBox, bool isPlayer)
{
    if (!itemBox)
        return;
    const auto refuse = [isPlayer](ENotEnoughResourceText reason) {
        if (isPlayer)
            NotEnoughResourceTextPopup::ShowText(reason);
    };
    ShelfCompartment& inside = *itemBox->m_ItemCompartment;
    // The kind is checked first, so an emptied box of other goods is refused for its kind. The
    // three checks come before a can is taken, as TakeItemToHand needs a can in the box and
    // AddItem needs a free slot.
    if (inside.GetItemType() != EItemType::Deodorant)
        return refuse(ENotEnoughResourceText::AutoCleanserOnlyAllowCleanser);
    if (inside.GetItemCount() == 0)
        return refuse(ENotEnoughResourceText::BoxNoItem);
    if (!HasEnoughSlot())
        return refuse(ENotEnoughResourceText::AutoCleanserNoSlot);

    AddItem(*inside.TakeItemToHand(false), true);
    if (isPlayer)
        SoundManager::GenericPop();
}

void InteractableAutoCleanser::SaveData(AutoCleanserSaveData& record) const
{
    record.isNeedRefill = m_IsNeedRefill;
    record.isTurnedOn = m_IsTurnedOn;
    record.itemAmount = GetItemCount();
    // Fills are appended, so the record has to start with an empty list.
    for (const Ref<Item>& can : m_StoredItemList)
        record.contentFillList.push_back(can->m_ItemContentFill);
}

void InteractableAutoCleanser::LoadData(const AutoCleanserSaveData& record)
{
    m_IsNeedRefill = record.isNeedRefill;
    m_IsTurnedOn = record.isTurnedOn;
    RestartCooldown();
    Wake();

    // The smallest of the three decides: 5 cans noted, 4 fills and 3 free slots give 3 cans.
    const int amount = std::min({record.itemAmount, Count(record.contentFillList), GetCurrentSlotAvailable()});
    for (int index = 0; index < amount; ++index)
    {
        Object& slot = *m_PosList[GetItemCount()];
        Item& can = ItemSpawnManager::SpawnItemAt(EItemType::Deodorant, slot, slot);
        can.m_ItemContentFill = std::min(record.contentFillList[index], 1.0f);
        AddItem(can, true);
        // The can was spawned in its slot, so the flight that AddItem starts is not needed.
        can.StopLerp();
    }
    // Empty cans go after the loop, once the others are in. If none with content is left,
    // RemoveItem marks the cleanser dry, whatever the record said.
    for (const Ref<Item>& can : Where(m_StoredItemList, std::not_fn(HasContent)))
        DiscardCan(*can);
}

} // namespace foil
