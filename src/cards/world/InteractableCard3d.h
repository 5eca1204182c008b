#pragma once

#include "shopfloor/objects/InteractableObject.h"

namespace foil
{

class Card3dUIGroup;
class CollectionBinderFlipAnimCtrl;

// One single card out of the collection, as a thing in the world: in the hand, in close-up before the binder, or one of
// the binder's aimable pockets. It carries the collider and the movement; the face it shows is a pooled Card3dUIGroup
// that copies its pose every late step, and whose inner group turns smoothly toward a target rotation.
class InteractableCard3d : public InteractableObject
{
public:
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
};

} // namespace foil
