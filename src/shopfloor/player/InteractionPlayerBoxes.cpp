/*
 * Runs the frame while the player carries a box or moves a box or a piece of furniture, and covers
 * trashing and selling what is carried. The Enter and Exit methods set a mode flag and the game
 * state together, and the matching Run method then acts on the targets found by that frame's ray.
 * Carrying works on m_CurrentHoldingBox and its two narrower references, while both moving modes
 * work on m_CurrentRaycastObject and share one exit. Placing a held box passes from the first
 * group to the second. Trashing and selling may stop at a confirm screen, so their Confirm methods
 * test the references again before acting.
 */
#include "shopfloor/player/InteractionPlayerController.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "framework/events/CEventManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/tables/InventoryBase.h"
#include "shopfloor/Layers.h"
#include "shopfloor/boxes/InteractablePackagingBox_Item.h"
#include "shopfloor/boxes/InteractablePackagingBox_Shelf.h"
#include "shopfloor/boxes/InteractableTrashBin.h"
#include "shopfloor/cleanser/InteractableAutoCleanser.h"
#include "shopfloor/input/InputManager.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/player/Aiming.h"
#include "shopfloor/shelves/ShelfCompartment.h"
#include "shopfloor/workbench/InteractableWorkbench.h"
#include "ui/dialogs/ConfirmSellShelfScreen.h"
#include "ui/dialogs/ConfirmTrashScreen.h"
#include "ui/hud/NotEnoughResourceTextPopup.h"
#include "ui/tutorial/TutorialHandler.h"

// Carrying a box, and placing boxes and furniture.
namespace foil
{

namespace
{

using Firing = InteractButton::Firing;

constexpr LayerMask kHoldBoxLayers{layers::kShopModel, layers::kItemCompartment, layers::kObstacles};
constexpr LayerMask kWallLayers{layers::kShopModel, layers::kGround, layers::kGlass, layers::kObstacles};
// These are the wall layers plus kPhysics, so a box being moved can come to rest against loose
// things that the furniture ray passes through.
constexpr LayerMask kBoxSurfaceLayers{layers::kShopModel, layers::kGround, layers::kGlass, layers::kObstacles,
                                      layers::kPhysics};
constexpr float kBoxClearance = 0.3f;
constexpr float kFurnitureReachFactor = 1.5f;
constexpr float kFurnitureFloatDistance = 3;
constexpr float kBoxFloatDistance = 1;
constexpr float kRotateStep = 15;
constexpr float kSaleVolume = 0.6f;

} // namespace

void InteractionPlayerController::OnEnterHoldBoxMode(InteractablePackagingBox& packageBox)
{
    DropTargets();
    m_IsHoldBoxMode = true;
    m_CurrentHoldingBox = packageBox;
    // Both narrower references name the same box as m_CurrentHoldingBox. One is empty when the box
    // is not of that kind, and the rest of the code tests them to learn which kind is held.
    m_CurrentHoldingItemBox = m_CurrentHoldingBox.As<InteractablePackagingBox_Item>();
    m_CurrentHoldingBoxShelf = m_CurrentHoldingBox.As<InteractablePackagingBox_Shelf>();
    SetCurrentGameState(EGameState::HoldingBoxState);
}

void InteractionPlayerController::OnExitHoldBoxMode()
{
    m_IsHoldBoxMode = false;
    m_CurrentHoldingBox = {};
    m_CurrentHoldingItemBox = {};
    m_CurrentHoldingBoxShelf = {};
    DropTargets();
    // A button that was held to store the box would take it straight back on release.
    IgnoreBothPresses();
    SetCurrentGameState(EGameState::DefaultState);
}

void InteractionPlayerController::RunHoldBoxMode()
{
    // The reference can run empty while the mode is still on, and everything below dereferences
    // it, so the mode is closed first.
    if (!m_CurrentHoldingBox)
        return OnExitHoldBoxMode();
    // Aiming comes before the keys and buttons because they act on the targets it sets. A key that
    // did something ends the frame here, since the box may have left the hands by then.
    AimAtCarryTargets(CastRay(kHoldBoxLayers, m_RayDistance));
    if (HandleHeldBoxKeys())
        return;

    if (const Firing left = m_LeftButton.Fire(m_MouseHoldAutoFireRate); left != Firing::None)
    {
        // This runs for every kind of firing, so a held button repeats it at the auto-fire rate.
        // The trash bin and the full-hands message wait for the release, which keeps them from
        // repeating. The box is tested again below because using it may have ended the carrying.
        UseHeldBox();
        if (left == Firing::Release && m_CurrentTrashBin && m_CurrentHoldingBox)
            TrashHeldBox();
        else if (left == Firing::Release && IsAimingAtAnotherBox())
            NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::HandFull);
    }
    else if (m_RightButton.Fire(m_MouseHoldAutoFireRate) != Firing::None)
        m_CurrentHoldingBox->OnHoldStateRightMousePress(true, m_CurrentItemCompartment);
}

// Returns true when a key was used. The tests form one chain, so at most one action happens a
// frame, and the sell key counts only when the box holds furniture.
bool InteractionPlayerController::HandleHeldBoxKeys()
{
    // The local reference goes on naming the box even if one of the calls below empties
    // m_CurrentHoldingBox.
    InteractablePackagingBox& box = *m_CurrentHoldingBox;
    if (m_CurrentHoldingBoxShelf && InputManager::GetKeyUpAction(EGameAction::SellBoxedUpShelf))
        StartSellFurniture();
    else if (InputManager::GetKeyUpAction(EGameAction::Throw))
    {
        KeepHeldBoxOutOfWalls();
        box.ThrowBox(true);
    }
    else if (InputManager::GetKeyUpAction(EGameAction::PlaceBox))
    {
        box.DropBox(true);
        // RunMoveObjectMode and RunMoveBoxMode leave at once when this reference is empty, so it
        // has to name the box before the move starts.
        m_CurrentRaycastObject = box;
        box.StartMoveObject();
    }
    else if (const EGameAction toggle = box.IsBoxOpened() ? EGameAction::CloseBox : EGameAction::OpenBox;
             InputManager::GetKeyUpAction(toggle))
    {
        // The toggle was picked from the box's state before this call, so an open box listens for
        // the close key alone and a closed one for the open key alone.
        box.OnPressOpenBox();
        // The flaps are still moving, so the box does not yet count as open: the press itself says it was opened.
        if (const Ref<TutorialHandler> tutorial = TutorialHandler::Guiding();
            tutorial && toggle == EGameAction::OpenBox)
            tutorial->OpenBoxCompletion();
    }
    else
        return false;
    return true;
}

// A click on a box lying about, as if to take it, while the hands hold one already.
bool InteractionPlayerController::IsAimingAtAnotherBox() const
{
    // With one of these targets in view the click was meant for that target, so no message about
    // full hands is due.
    if (m_CurrentItemCompartment || m_CurrentRaycastedPackageBoxItem || m_CurrentAutoCleanser || m_CurrentWorkbench)
        return false;
    // A second ray is needed because the layers of the carrying ray leave out kPhysics, kGround
    // and kGlass. It may also strike the box in the hands, which is ruled out below.
    const Ref<InteractablePackagingBox> box =
        Struck<InteractablePackagingBox>(CastRay(kBoxSurfaceLayers, m_RayDistance));
    return box && box != m_CurrentHoldingBox;
}

// The first target found takes the click: cleanser, then workbench, and otherwise the box itself
// decides what to do with the compartment, which may be empty.
void InteractionPlayerController::UseHeldBox()
{
    if (m_CurrentAutoCleanser)
        return m_CurrentAutoCleanser->DispenseItemFromBox(m_CurrentHoldingItemBox, true);
    if (m_CurrentWorkbench)
        return m_CurrentWorkbench->DispenseItemFromBox(m_CurrentHoldingItemBox, true);
    m_CurrentHoldingBox->OnHoldStateLeftMousePress(true, m_CurrentItemCompartment);
}

// The hands reach farther than the body keeps from a wall, so the box may be on its other side.
void InteractionPlayerController::KeepHeldBoxOutOfWalls()
{
    // The ray runs from the eye to 0.3 past the box. For a box 1.2 away it is 1.5 long: a wall at
    // 1.0 pulls the box back to 0.7, and a wall at 0.2 would give -0.1, which is raised to 0 and
    // leaves the box at the eye. Thrown without this step, the box could start its flight beyond
    // the wall.
    Object& box = m_CurrentHoldingBox->GetObject();
    const Vec3 eye = m_Cam->GetObject().Position();
    const Ray toBox{eye, Normalized(box.Position() - eye)};
    if (const auto wall = Physics::Raycast(toBox, Distance(eye, box.Position()) + kBoxClearance, kWallLayers))
        box.SetPosition(toBox.At(std::max(wall->distance - kBoxClearance, 0.0f)));
}

void InteractionPlayerController::TrashHeldBox()
{
    // A box with items in it asks first. The last cash counter is refused outright, and anything
    // else is discarded without a question.
    if (m_CurrentHoldingItemBox && m_CurrentHoldingItemBox->m_ItemCompartment->GetItemCount() > 0)
        m_ConfirmTrashScreen->OpenScreen();
    else if (IsHoldingLastCashCounter())
        NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::NeedAtLeastOneCashierCounter);
    else
        ConfirmDiscardBox();
}

void InteractionPlayerController::ConfirmDiscardBox()
{
    // Both are tested here as well, because time may have passed behind the confirm screen since
    // TrashHeldBox looked at them.
    if (m_CurrentTrashBin && m_CurrentHoldingBox)
        m_CurrentTrashBin->DiscardBox(*m_CurrentHoldingBox, true);
}

// A count of 2 or more lets a boxed counter go; 1 or 0 makes it the last one. TrashHeldBox and
// StartSellFurniture both ask this, so the two ways of losing a counter follow the same rule.
bool InteractionPlayerController::IsHoldingLastCashCounter() const
{
    return m_CurrentHoldingBoxShelf && m_CurrentHoldingBoxShelf->GetBoxedObjectType() == EObjectType::CashCounter &&
           ShelfManager::Instance()->GetCashierCounterCount() <= 1;
}

void InteractionPlayerController::StartSellFurniture()
{
    if (IsHoldingLastCashCounter())
        return NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::CantSellLastCashierCounter);
    const auto* offer = InventoryBase::GetFurniturePurchaseData(m_CurrentHoldingBoxShelf->GetBoxedObjectType());
    // Furniture without an entry in the purchase table has no price to show, so no screen opens.
    if (!offer)
        return;
    m_ConfirmSellShelfScreen->SetFurnitureData(*offer);
    m_ConfirmSellShelfScreen->OpenScreen();
}

// The offer is looked up again from the held box, and nothing is paid if the box or its entry is
// missing. The box type must be read before OnDestroyed, and OnExitHoldBoxMode then clears the
// references to the destroyed box.
void InteractionPlayerController::ConfirmSellFurniture()
{
    if (!m_CurrentHoldingBoxShelf)
        return;
    const auto* offer = InventoryBase::GetFurniturePurchaseData(m_CurrentHoldingBoxShelf->GetBoxedObjectType());
    if (!offer)
        return;
    CEventManager::QueueEvent(CEventPlayer_AddCoin{ConfirmSellShelfScreen::SalePrice(*offer)});
    m_CurrentHoldingBoxShelf->OnDestroyed();
    OnExitHoldBoxMode();
    SoundManager::PlayAudio("SFX_CustomerBuy", kSaleVolume);
    m_SellShelfVFX->Play();
}

// CurrentMode picks the handler by the flag, while CanJump goes by the state, so the two must
// change together. The moving states are not among those that allow a jump.
void InteractionPlayerController::OnEnterMoveObjectMode()
{
    SetCurrentGameState(EGameState::MovingObjectState);
    m_IsMovingObjectMode = true;
}

void InteractionPlayerController::OnEnterMoveBoxMode(Vec3 boxPhysicsDimension)
{
    SetCurrentGameState(EGameState::MovingBoxState);
    // Kept for RunMoveBoxMode, which uses x as the distance from a wall and y as the height above
    // a floor.
    m_BoxPhysicsDimension = boxPhysicsDimension;
    m_IsMovingBoxMode = true;
}

void InteractionPlayerController::OnExitMoveObjectMode()
{
    // Without this test, a call while nothing is being moved would drop the targets and force the
    // default state onto another mode.
    if (!m_IsMovingObjectMode && !m_IsMovingBoxMode)
        return;
    m_IsMovingObjectMode = false;
    m_IsMovingBoxMode = false;
    DropTargets();
    SetCurrentGameState(EGameState::DefaultState);
}

void InteractionPlayerController::RunMoveObjectMode()
{
    if (!m_CurrentRaycastObject)
        return OnExitMoveObjectMode();
    InteractableObject& piece = *m_CurrentRaycastObject;
    if (InputManager::GetKeyUpAction(EGameAction::PlaceMoveObject))
        return piece.PlaceMovedObject();
    // If either flag is off the key does nothing, and the piece goes on following the aim.
    if (InputManager::GetKeyUpAction(EGameAction::BoxUpShelf) && piece.m_CanBoxUpObject && piece.m_CanPickupMoveObject)
        return piece.BoxUpObject(true);

    TurnMovedObject();
    // The ray reaches half as far again as usual. On a hit the piece heads for the struck point
    // itself, and on a miss it floats 3 in front of the camera.
    if (const auto hit = CastRay(kWallLayers, m_RayDistance * kFurnitureReachFactor))
        piece.SetTargetMovePosition(hit->point);
    else
        piece.SetMovePositionToCamera(kFurnitureFloatDistance);
}

void InteractionPlayerController::RunMoveBoxMode()
{
    if (!m_CurrentRaycastObject)
        return OnExitMoveObjectMode();
    InteractableObject& box = *m_CurrentRaycastObject;
    if (InputManager::GetKeyUpAction(EGameAction::PlaceMoveObject))
        return box.PlaceMovedObject();

    TurnMovedObject();
    const std::optional<RayHit> hit = CastRay(kBoxSurfaceLayers, m_RayDistance);
    if (!hit)
        return box.SetMovePositionToCamera(kBoxFloatDistance);
    // A floor's normal has y = 1 and gives the y clearance; a wall's has y = 0 and gives x. In
    // between they blend: with x = 0.4, y = 0.2 and a normal of y = 0.5 the clearance is 0.3.
    // Pushing the box out along the normal by that much keeps it from sinking into the surface.
    const float clearance = Lerp(m_BoxPhysicsDimension.x, m_BoxPhysicsDimension.y, hit->normal.y);
    box.SetTargetMovePosition(hit->point + hit->normal * clearance);
}

void InteractionPlayerController::TurnMovedObject()
{
    // The wheel turns by notches times speed, so 2 notches at a speed of 5 add 10. The keys add a
    // fixed 15 one way or the other, and Rotate wins if both are released in one frame.
    if (Input::WheelNotches() != 0)
        m_CurrentRaycastObject->AddObjectRotation(Input::WheelNotches() * m_MoveObjectRotateSpeed, 0);
    if (InputManager::GetKeyUpAction(EGameAction::Rotate))
        m_CurrentRaycastObject->AddObjectRotation(kRotateStep, kRotateStep);
    else if (InputManager::GetKeyUpAction(EGameAction::RotateB))
        m_CurrentRaycastObject->AddObjectRotation(-kRotateStep, kRotateStep);
}

} // namespace foil
