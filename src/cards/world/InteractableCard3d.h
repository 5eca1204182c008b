#pragma once

#include "shopfloor/objects/InteractableObject.h"

namespace foil
{

class Card3dUIGroup;
class CollectionBinderFlipAnimCtrl;
class Collider;
class Customer;
class RigidBody;

// One single card out of the collection, as a thing in the world: in the hand, in close-up before the binder, one of
// the binder's aimable pockets, on a card shelf, in a customer's bag or on a counter to be scanned. It carries the
// collider and the movement; the face it shows is a pooled Card3dUIGroup that copies its pose every late step, and
// whose inner group turns smoothly toward a target rotation.
class InteractableCard3d : public InteractableObject
{
public:
    // A new card of the shop's template, as the shop floor spawns it.
    static InteractableCard3d& Spawn();

    // Attaches a face, which follows from now on; none detaches it. The face is not given back by detaching.
    void SetCardUIFollow(Ref<Card3dUIGroup> card3dUI);
    // Stands for a face that it does not move, as a binder pocket does.
    void SetCardUI(Ref<Card3dUIGroup> card3dUI);
    Ref<Card3dUIGroup> GetCardUI() const { return m_Card3dUI; }
    // The face's inner group turns there, and stays.
    void SetTargetRotation(Quat targetRot);
    void SetEnableCollision(bool isEnable);
    bool IsLerping() const { return m_IsLerpingToPos; }

    // While a binder shows it in close-up, or it is one of a binder's pockets, aiming at it and its arrival are the
    // binder's business.
    Ref<CollectionBinderFlipAnimCtrl> m_CollectionBinderFlipAnimCtrl;

    // On a card shelf. Being put there or taken off forgets the binder.
    bool IsDisplayedOnShelf() const { return m_IsDisplayedOnShelf; }
    void SetIsDisplayedOnShelf(bool isDisplayedOnShelf);
    // What a customer pays for it: the price when it was taken.
    void SetCurrentPrice(float price) { m_CurrentPrice = price; }
    float GetCurrentPrice() const { return m_CurrentPrice; }

    // On a counter: it waits for the cashier's click, then tells the customer and flies to the scanned pile.
    void RegisterScanCard(Customer& customer, Ref<Object> scannedItemLerpPos);
    bool IsNotScanned() const { return static_cast<bool>(m_CurrentCustomer); }
    void OnCardScanned();
    void Unregister(); // packed away unscanned
    void OnMouseButtonUp() override;
    Ref<Collider> m_Collider; // what the counter's top holds up; off everywhere else
    Ref<RigidBody> m_Rigidbody;

    void OnRaycasted() override;
    void OnRaycastEnded() override;
    void OnDestroyed() override; // gives an attached face back to the pool

protected:
    void OnLateFrame() override;
    void OnFinishLerp() override;
    bool HasWorkEveryFrame() const override { return m_IsCard3dUIFollow; }

private:
    Ref<Card3dUIGroup> m_Card3dUI;
    bool m_IsCard3dUIFollow = false;
    bool m_IsLerpingCardRot = false;
    Quat m_CardTargetLerpRot = kNoRotation;
    bool m_IsDisplayedOnShelf = false;
    float m_CurrentPrice = 0;
    Ref<Customer> m_CurrentCustomer;
    Ref<Object> m_ScannedItemLerpPos;
};

} // namespace foil
