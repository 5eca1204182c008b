/*
 * Casts rays from the camera, keeps what they strike in the controller's m_Current fields, and
 * derives from those fields both the key hints and the effect of a click. With empty hands one ray
 * finds containers and a separate one the object to highlight; when something is carried, a single
 * hit serves for both. WantedAimHints works the hints out afresh and RefreshAimHints brings the
 * display into line, so the targets must be set before it runs. RunDefaultMode aims first, then
 * hears clicks, then the repeating right button and the other keys.
 */
#include "shopfloor/player/InteractionPlayerController.h"

#include "cards/play/InteractablePlayTable.h"
#include "cards/shelves/InteractableCardCompartment.h"
#include "customers/workers/WorkerCollider.h"
#include "economy/phone/PhoneManager.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "shopfloor/Layers.h"
#include "shopfloor/boxes/InteractablePackagingBox_Item.h"
#include "shopfloor/boxes/InteractableTrashBin.h"
#include "shopfloor/cleanser/InteractableAutoCleanser.h"
#include "shopfloor/hints/InputTooltipListDisplay.h"
#include "shopfloor/input/InputManager.h"
#include "shopfloor/player/Aiming.h"
#include "shopfloor/shelves/InteractableStorageCompartment.h"
#include "shopfloor/shelves/ShelfCompartment.h"
#include "shopfloor/workbench/InteractableWorkbench.h"

// What the player aims at, the hints that go with it, and the mode of empty hands.
namespace foil
{

namespace
{

constexpr LayerMask kContainerLayers{layers::kShopModel, layers::kPhysics, layers::kItemCompartment,
                                     layers::kObstacles};
constexpr LayerMask kObjectLayers{layers::kShopModel, layers::kPhysics, Layer::UI, layers::kObstacles};
constexpr bool kHold = true;

// No compartment counts as no goods, so callers may pass an empty reference.
bool HasGoods(const Ref<ShelfCompartment>& compartment)
{
    return compartment && compartment->m_CanPutItem && compartment->GetItemCount() > 0;
}

// Cleansers and workbenches hear when the aim leaves them, as they show panels of their own while aimed at.
template <class T>
void RememberMachine(Ref<T>& remembered, const std::optional<RayHit>& hit)
{
    const Ref<T> next = Struck<T>(hit);
    if (next == remembered)
        return;
    // The exchange comes first, so the field already holds the new machine when the old one hears
    // that the aim has left. An empty hit makes the field empty too.
    if (const Ref<T> previous = std::exchange(remembered, next))
        previous->OnRaycastEnded();
}

} // namespace

void InteractionPlayerController::AddToolTip(EGameAction action, bool isHold, bool singleKeyOnly)
{
    // Taken away first, so that a hint already on show comes back with the new hold setting.
    RemoveToolTip(action);
    if (const auto player = Existing())
        player->m_InputTooltipListDisplay->ShowTooltip(action, isHold, singleKeyOnly);
}

void InteractionPlayerController::RemoveToolTip(EGameAction action)
{
    if (const auto player = Existing())
        player->m_InputTooltipListDisplay->RemoveTooltip(action);
}

void InteractionPlayerController::ShowToolTipProgress(EGameAction action, float amount)
{
    if (const auto player = Existing())
        player->m_InputTooltipListDisplay->ShowProgress(action, amount);
}

void InteractionPlayerController::ClearToolTip()
{
    if (const auto player = Existing())
        player->m_InputTooltipListDisplay->ClearTooltip();
}

void InteractionPlayerController::RestoreHiddenToolTip()
{
    // Setting the same state again rebuilds its base hints, those of the aimed object and those of
    // the aim.
    if (const auto player = Existing())
        player->SetCurrentGameState(player->m_CurrentGameState);
}

void InteractionPlayerController::SetCurrentGameState(EGameState state)
{
    m_CurrentGameState = state;
    m_InputTooltipListDisplay->SetCurrentGameState(state, FrontItemAction());
    // With the record empty, the refresh below removes nothing and only adds what the new state
    // wants. The state is stored before that, as WantedAimHints reads it.
    m_AimHints.clear();
    // OnRaycasted comes only when the aim moves. If the hands become empty while the aim rests on
    // the same object, its hints have to be added here.
    if (state == EGameState::DefaultState && m_CurrentRaycastObject)
        for (const EGameAction action : m_CurrentRaycastObject->m_GameActionInputDisplayList)
            AddToolTip(action);
    RefreshAimHints();
}

void InteractionPlayerController::SetCurrentInteractableObject(Ref<InteractableObject> obj)
{
    if (const auto player = Existing())
        player->m_CurrentRaycastObject = obj;
}

Ref<ShelfCompartment> InteractionPlayerController::GetCurrentItemCompartment()
{
    const auto player = Existing();
    return player ? player->m_CurrentItemCompartment : Ref<ShelfCompartment>();
}

std::optional<RayHit> InteractionPlayerController::CastRay(LayerMask layers, float distance) const
{
    return Physics::Raycast({m_Cam->GetObject().Position(), m_Cam->GetObject().Forward()}, distance, layers);
}

// A bay's aim box encloses whatever lies in it, so a box left loose there is looked for behind the bay's front.
std::optional<RayHit> InteractionPlayerController::CastContainerRay() const
{
    const std::optional<RayHit> hit = CastRay(kContainerLayers, m_RayDistance);
    // Only a hit on a bay needs the second ray; anything else is the answer already.
    if (!Struck<InteractableStorageCompartment>(hit))
        return hit;
    const std::optional<RayHit> loose = CastRay(LayerMask{layers::kPhysics}, m_RayDistance);
    const Ref<InteractablePackagingBox_Item> box = Struck<InteractablePackagingBox_Item>(loose);
    constexpr float kInside = 0.01f;
    const OrientedBox bay = hit->collider->WorldBox();
    // A point inside the bay is its own closest point, so its distance is 0 and the loose box
    // wins. A box 0.3 beyond the bay gives 0.3, more than 0.01, and the bay stands. A box found
    // also means that `loose` has a value.
    if (!box || box->IsStored() || Distance(bay.ClosestPoint(loose->point), loose->point) > kInside)
        return hit;
    return loose;
}

void InteractionPlayerController::AimAt(Ref<InteractableObject> object)
{
    MoveHighlight(m_CurrentRaycastObject, object);
}

// What a box or an item can be put into.
void InteractionPlayerController::AimAtCarryTargets(const std::optional<RayHit>& hit)
{
    m_CurrentItemCompartment = Struck<ShelfCompartment>(hit);
    m_CurrentTrashBin = Struck<InteractableTrashBin>(hit);
    m_CurrentRaycastedPackageBoxItem = Struck<InteractablePackagingBox_Item>(hit);
    RememberMachine(m_CurrentAutoCleanser, hit);
    RememberMachine(m_CurrentWorkbench, hit);

    // Only these four are highlighted. A shelf compartment is remembered as a target, but leaves
    // the highlighted object empty.
    const bool isReceiver =
        m_CurrentTrashBin || m_CurrentRaycastedPackageBoxItem || m_CurrentAutoCleanser || m_CurrentWorkbench;
    const Ref<InteractableObject> receiver = isReceiver ? Struck<InteractableObject>(hit) : nullptr;
    // Goes on only in the frame in which the aim reaches a new receiver, after MoveHighlight has
    // called its OnRaycasted.
    if (!MoveHighlight(m_CurrentRaycastObject, receiver) || !receiver)
        return;
    // Its own hints are for empty hands.
    for (const EGameAction action : receiver->m_GameActionInputDisplayList)
        RemoveToolTip(action);
}

void InteractionPlayerController::DropTargets()
{
    // While furniture or a box is being moved, the aimed object is kept and hears no
    // OnRaycastEnded; the other targets go in any case.
    if (!m_IsMovingObjectMode && !m_IsMovingBoxMode)
        AimAt({});
    m_CurrentItemCompartment = {};
    m_CurrentStorageCompartment = {};
    m_CurrentRaycastedPackageBoxItem = {};
    m_CurrentTrashBin = {};
    m_HitWorkerCollider = {};
    m_CurrentCardCompartment = {};
    RememberMachine(m_CurrentAutoCleanser, std::nullopt);
    RememberMachine(m_CurrentWorkbench, std::nullopt);
    m_CurrentPlayTable = {};
}

std::vector<InteractionPlayerController::AimHint> InteractionPlayerController::WantedAimHints() const
{
    std::vector<AimHint> hints;
    if (m_CurrentGameState == EGameState::DefaultState)
        AddEmptyHandedHints(hints);
    else if (m_CurrentGameState == EGameState::HoldingBoxState || m_CurrentGameState == EGameState::HoldingItemState)
        AddCarryingHints(hints);
    else if (m_CurrentGameState == EGameState::HoldingCardState && m_CurrentCardCompartment)
        hints.insert(hints.end(), {{EGameAction::PutCard}, {EGameAction::TakeCard}});
    return hints;
}

void InteractionPlayerController::AddEmptyHandedHints(std::vector<AimHint>& hints) const
{
    const Ref<InteractablePackagingBox_Item>& box = m_CurrentRaycastedPackageBoxItem;
    // A box can be struck itself or be stored in the bay that was struck; either gives the same
    // hint.
    if (box || (m_CurrentStorageCompartment && m_CurrentStorageCompartment->m_ShelfCompartment->GetItemCount() > 0))
        hints.push_back({EGameAction::TakeBox});
    // A shelf's goods come before those of an aimed box, and only the shelf's hint is marked as a
    // hold.
    if (HasGoods(m_CurrentItemCompartment))
        hints.push_back({EGameAction::TakeItem, kHold});
    else if (box && HasGoods(box->m_ItemCompartment))
        hints.push_back({EGameAction::TakeItem});
    if (m_CurrentAutoCleanser)
        hints.push_back({m_CurrentAutoCleanser->IsTurnedOn() ? EGameAction::TurnOff : EGameAction::TurnOn});
    if (m_CurrentCardCompartment)
        hints.push_back(
            {m_CurrentCardCompartment->m_StoredCardList.empty() ? EGameAction::PutCard : EGameAction::TakeCard});
    if (m_CurrentPlayTable)
        hints.push_back({EGameAction::ManageEvent});
    if (m_HitWorkerCollider)
        hints.push_back({EGameAction::InteractLeft});
}

void InteractionPlayerController::AddCarryingHints(std::vector<AimHint>& hints) const
{
    const bool holdsBox = m_CurrentGameState == EGameState::HoldingBoxState;
    if (!holdsBox && FrontItemAction() != EGameAction::None)
        hints.push_back({FrontItemAction()});
    if (m_CurrentTrashBin)
        hints.push_back({EGameAction::TrashDispose});
    if (holdsBox && !m_CurrentHoldingItemBox)
        return; // boxed furniture goes into nothing else

    const Ref<InteractablePackagingBox_Item>& box = m_CurrentRaycastedPackageBoxItem;
    // An aimed box stands in for the shelf: its own compartment gives or receives the goods.
    const Ref<ShelfCompartment> compartment = box ? box->m_ItemCompartment : m_CurrentItemCompartment;
    // Goods go onto a shelf and back from an open box only; the box's own hint says how to open it.
    const bool isShut = holdsBox && !m_CurrentHoldingItemBox->IsBoxOpened();
    // A compartment for boxes takes a box open or shut. With a shut box at a goods shelf, neither
    // PutItem nor TakeItem is offered; a workbench offers PutItem even then.
    if (holdsBox && compartment && compartment->m_CanPutBox)
        hints.push_back({EGameAction::StoreBox});
    else if ((compartment && !isShut) || m_CurrentWorkbench)
        hints.push_back({EGameAction::PutItem, kHold});
    if (HasGoods(compartment) && !isShut)
        hints.push_back({EGameAction::TakeItem, kHold});
    if (m_CurrentAutoCleanser)
        hints.push_back({EGameAction::Refill});
}

// On a touch screen the hints are the buttons, so they follow every change: the aim, the stock and the front item.
void InteractionPlayerController::RefreshAimHints()
{
    std::vector<AimHint> wanted = WantedAimHints();
    // Stale hints go even while a screen is in front. The new list is recorded then too, but shown
    // only by a refresh after the screen has closed.
    for (const AimHint& hint : m_AimHints)
        if (std::ranges::find(wanted, hint.action, &AimHint::action) == wanted.end())
            RemoveToolTip(hint.action);
    m_AimHints = std::move(wanted);
    if (m_IsInUIMode)
        return; // a screen may have hints of its own
    // Asks the display and not the old list, so a wanted hint that was removed elsewhere, as
    // AimAtCarryTargets does, comes back.
    for (const AimHint& hint : m_AimHints)
        if (!m_InputTooltipListDisplay->IsShown(hint.action))
            AddToolTip(hint.action, hint.isHold);
}

void InteractionPlayerController::RunDefaultMode()
{
    AimEmptyHanded();
    // A click that was used ends the frame's work, so that no second action follows from the same
    // aim.
    if (m_LeftButton.WasClicked() && HandleDefaultLeftClick())
        return;
    // A click that the aimed object hears also takes an item, a frame later.
    if (m_RightButton.WasClicked() && HandleDefaultRightClick())
        return;

    // The return above skips Fire in the frame of the release, which leaves the button's timer
    // running; the next frame finds it above 0 and gets Release. While this branch fires, the keys
    // below go unheard for that frame.
    if (m_RightButton.Fire(m_MouseHoldAutoFireRate) != InteractButton::Firing::None)
        EvaluateTakeItemFromShelf();
    else if (InputManager::GetKeyUpAction(EGameAction::OpenCardAlbum))
        EnterViewCardAlbumMode();
    else if (InputManager::GetKeyUpAction(EGameAction::StartMoveObject) && m_CurrentRaycastObject)
        m_CurrentRaycastObject->StartMoveObject();
    else if (InputManager::GetKeyUpAction(EGameAction::OpenPhone))
        PhoneManager::EnterPhoneMode();
}

void InteractionPlayerController::AimEmptyHanded()
{
    const std::optional<RayHit> container = CastContainerRay();
    m_CurrentStorageCompartment = Struck<InteractableStorageCompartment>(container);
    m_CurrentItemCompartment = Struck<ShelfCompartment>(container);
    m_CurrentRaycastedPackageBoxItem = Struck<InteractablePackagingBox_Item>(container);
    RememberMachine(m_CurrentAutoCleanser, container);
    RememberMachine(m_CurrentWorkbench, container);
    m_CurrentCardCompartment = Struck<InteractableCardCompartment>(container);
    m_HitWorkerCollider = Struck<WorkerCollider>(container);
    m_CurrentPlayTable = Struck<InteractablePlayTable>(container);

    // Before the aimed object adds its hints, some of which are the same.
    RefreshAimHints();
    Ref<InteractableObject> aimed = Struck<InteractableObject>(CastRay(kObjectLayers, m_RayDistance));
    // An object that refuses empty hands counts as nothing, so the one highlighted before still
    // loses its highlight.
    if (aimed && !aimed->TakesEmptyHands())
        aimed = {};
    AimAt(aimed);
}

// The first target that fits takes the click: bay, empty card slot, play table, worker, then the
// highlighted object. A slot that holds a card falls through to the later ones. False means that
// nothing took it.
bool InteractionPlayerController::HandleDefaultLeftClick()
{
    if (m_CurrentStorageCompartment)
    {
        m_CurrentStorageCompartment->OnMouseButtonUp();
        return true;
    }
    // An empty card slot is filled from the album.
    if (m_CurrentCardCompartment && m_CurrentCardCompartment->m_StoredCardList.empty())
    {
        EnterViewCardAlbumMode();
        // The album may not have opened, so the slot is remembered only once the mode flag is set.
        // The click is used up either way.
        if (m_IsViewCardAlbumMode)
        {
            m_CurrentPutOnDisplayCardCompartment = m_CurrentCardCompartment;
            m_IsPuttingCardOnDisplay = true;
        }
        return true;
    }
    if (m_CurrentPlayTable)
    {
        PhoneManager& phone = *PhoneManager::Instance();
        phone.Run(phone.DelayOpenManageEventScreen());
        return true;
    }
    if (m_HitWorkerCollider)
    {
        m_HitWorkerCollider->OnMousePress();
        return true;
    }
    if (!m_CurrentRaycastObject)
        return false;
    m_CurrentRaycastObject->OnMouseButtonUp();
    return true;
}

// A card slot takes this click whether filled or empty, unlike the left one. On false,
// RunDefaultMode goes on to Fire in the same frame, so a short click at a plain shelf takes its
// item at once.
bool InteractionPlayerController::HandleDefaultRightClick()
{
    if (m_CurrentCardCompartment)
    {
        m_CurrentCardCompartment->OnRightMouseButtonUp();
        return true;
    }
    if (!m_CurrentRaycastObject)
        return false;
    m_CurrentRaycastObject->OnRightMouseButtonUp();
    return true;
}

} // namespace foil
