/*
 * Turns the front item into an action: a can is readied and sprayed, a card box is exchanged for
 * eight packs. Readying moves the can from m_HoldItemList to m_CurrentHoldSprayItem until
 * PutSprayAway appends it to the hand again. OpenCardBox swaps the list at once and leaves the
 * movement to one delayed sequence per pack, with m_IsOpeningCardBox set until the last has run.
 */
#include "customers/visit/Customer.h"
#include "customers/visit/CustomerManager.h"
#include "shopfloor/player/InteractionPlayerController.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "framework/sound/SoundManager.h"
#include "shopfloor/input/InputManager.h"
#include "shopfloor/items/ItemSpawnManager.h"
#include "ui/hud/GameUIScreen.h"

// What the front item of the hand can be used for: spraying, and opening packs and card boxes.
namespace foil
{

namespace
{

constexpr float kFreeSpraySeconds = 0.2f;
constexpr float kHandSprayRange = 2.5f; // customers this near the can are sprayed
constexpr int kHandSprayPotency = 1;
constexpr float kSprayPerPuff = Time::kFixedStep / 2.5f;
constexpr float kOpenCardBoxVolume = 0.6f;
constexpr float kFirstPackDelay = 1.25f;
constexpr float kNextPackDelay = 0.05f;

void ShowSprayBar(float fill)
{
    if (const Ref<GameUIScreen> hud = GameUIScreen::Existing())
    {
        hud->m_DeodorantBarGrp->SetActive(true);
        hud->m_DeodorantBar->SetFillAmount(fill);
    }
}

} // namespace

EGameAction InteractionPlayerController::FrontItemAction() const
{
    if (m_IsOpeningCardBox)
        return EGameAction::None;
    if (CanOpenPack())
        return EGameAction::InitiateOpenPack;
    if (CanOpenCardBox())
        return EGameAction::OpenCardBox;
    return IsHoldingSpray() ? EGameAction::InitiateSpray : EGameAction::None;
}

void InteractionPlayerController::ReadySpray()
{
    // Set before RemoveHoldItem, whose RecordHand then still saves the can. The state is set after
    // it, since removing the last item sets DefaultState.
    m_CurrentHoldSprayItem = m_HoldItemList.front();
    RemoveHoldItem(*m_CurrentHoldSprayItem);
    m_CurrentHoldSprayItem->SmoothLerpToTransform(*m_HoldDeodorantPos, *m_HoldDeodorantPos, true);
    m_IsHoldSprayMode = true;
    m_IsHoldItemMode = false;
    SetCurrentGameState(EGameState::HoldSprayState);
    ShowSprayBar(m_CurrentHoldSprayItem->m_ItemContentFill);
}

void InteractionPlayerController::RunHoldSprayMode()
{
    if (m_LeftButton.IsHeld())
    {
        m_MouseDownTimeTotal += Time::Delta();
        if (m_LeftButton.Fire(m_MouseHoldAutoFireRate) == InteractButton::Firing::Repeat)
            Spray();
    }
    else
    {
        m_LeftButton.ResetTimer();
        m_MouseDownTimeTotal = 0;
        StopSpraying();
    }
    if (InputManager::GetKeyUpAction(EGameAction::InitiateOpenPack))
        PutSprayAway();
}

void InteractionPlayerController::Spray()
{
    if (m_CurrentHoldSprayItem->m_ItemContentFill <= 0)
        return StopSpraying();
    m_DeodorantSprayVFX->Play();
    SoundManager::SetEnableSound_SprayLoop(true);
    // A press starts with a free stretch of effect and sound alone: a repeat 0.15 seconds in costs
    // nothing and reaches no customer, while one at 0.3 seconds drains the can and is checked
    // against the customers.
    if (m_MouseDownTimeTotal <= kFreeSpraySeconds)
        return;
    m_CurrentHoldSprayItem->DepleteContent(kSprayPerPuff);
    ShowSprayBar(m_CurrentHoldSprayItem->m_ItemContentFill);
    if (const Ref<CustomerManager> customers = CustomerManager::Existing())
        for (const Ref<Customer>& customer : customers->GetCustomerList())
            customer->DeodorantSprayCheck(m_CurrentHoldSprayItem->GetObject().Position(), kHandSprayRange,
                                          kHandSprayPotency);
}

void InteractionPlayerController::StopSpraying()
{
    m_DeodorantSprayVFX->Stop();
    SoundManager::SetEnableSound_SprayLoop(false);
}

void InteractionPlayerController::PutSprayAway()
{
    m_RightButton.IgnorePress();
    m_LeftButton.ResetTimer();
    StopSpraying();
    m_IsHoldSprayMode = false;
    // The exchange empties the member before AppendToHand calls RecordHand; otherwise the can
    // would be saved twice, from the list and as the readied one. It goes to the back of the hand.
    AppendToHand(*std::exchange(m_CurrentHoldSprayItem, {}), true);
    if (const Ref<GameUIScreen> hud = GameUIScreen::Existing())
        hud->m_DeodorantBarGrp->SetActive(false);
}

bool InteractionPlayerController::CanOpenPack() const
{
    const EItemType kind = FrontItemType();
    return IsItemKind(kind) && kind <= EItemType::WorkCatsPack && !CanOpenCardBox();
}

EItemType InteractionPlayerController::CardBoxToCardPack(EItemType cardBoxItemType)
{
    // Relies on the order of EItemType: a box has an odd value and its pack the even one just
    // below. A box of value 5 gives 4, while 4 itself gives None.
    const bool isCardBox = cardBoxItemType <= EItemType::DestinyLegendaryCardBox && ToInt(cardBoxItemType) % 2 == 1;
    return isCardBox ? static_cast<EItemType>(ToInt(cardBoxItemType) - 1) : EItemType::None;
}

void InteractionPlayerController::EvaluateOpenCardPack()
{
    // TODO(cards): when CanOpenPack, RemoveHoldItem the pack, ReadyingCardPack it and IgnoreBothPresses
    // The packs need the whole hand.
    if (CanOpenCardBox() && GetHoldItemCount() == 1)
        OpenCardBox();
}

void InteractionPlayerController::OnExitOpenPackState()
{
    if (!m_HoldItemList.empty())
        return SetCurrentGameState(EGameState::HoldingItemState);
    SetCurrentGameState(EGameState::DefaultState);
    IgnoreBothPresses();
}

void InteractionPlayerController::OpenCardBox()
{
    Item& cardBox = *m_HoldItemList.front();
    const EItemType packKind = CardBoxToCardPack(cardBox.GetItemType());
    m_IsOpeningCardBox = true;
    m_OpenCardBoxMesh->SetMesh(cardBox.m_Mesh->GetMesh());
    m_OpenCardBoxMesh->SetMaterials(cardBox.m_Mesh->Materials());
    // Hidden for now; the last sequence still needs it and disables it.
    cardBox.GetObject().SetActive(false);
    SoundManager::PlayAudio("SFX_OpenCardBox", kOpenCardBoxVolume);
    m_OpenCardBoxInnerMesh->GetObject().SetActive(true);
    m_OpenCardBoxInnerMesh->Restart();

    // Not RemoveHoldItem, which would leave the item mode on an empty hand. The box is the one
    // item held, so nothing else is lost.
    m_HoldItemList.clear();
    for (int i = 0; i < kHandPlaces; ++i)
    {
        Object& place = *m_OpenCardBoxSpawnCardPackPosList.at(i);
        m_HoldItemList.push_back(ItemSpawnManager::SpawnItemAt(packKind, place, place));
        Run(DelayMovePackToHand(m_HoldItemList.back(), i, cardBox));
    }
    // The saved hand lists the packs, and no longer the box, while the animation still runs.
    RecordHand();
}

// The Refs are taken by value because the sequence outlives the call that starts it.
Sequence InteractionPlayerController::DelayMovePackToHand(Ref<Item> pack, int index, Ref<Item> cardBox)
{
    // Pack 0 sets off after 1.25 seconds and pack 7 after 1.25 + 7 * 0.05 = 1.6, so the highest
    // index comes last and does the clearing up below.
    co_await Seconds(kFirstPackDelay + kNextPackDelay * static_cast<float>(index));
    Object& place = *m_HoldCardPackPosList.at(index);
    pack->SmoothLerpToTransform(place, place, false);
    if (index < kHandPlaces - 1)
        co_return;
    cardBox->DisableItem();
    m_OpenCardBoxInnerMesh->GetObject().SetActive(false);
    m_IsOpeningCardBox = false;
}

} // namespace foil
