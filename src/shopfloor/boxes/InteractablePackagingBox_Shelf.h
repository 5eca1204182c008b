#pragma once

#include "shopfloor/boxes/InteractablePackagingBox.h"

namespace foil
{

// A box with one piece of furniture in it. Opened, it sinks away and the piece goes straight into move mode; it is kept
// until the piece is placed, in case that is packed again.
class InteractablePackagingBox_Shelf : public InteractablePackagingBox
{
public:
    void ExecuteBoxUpObject(InteractableObject& obj, bool holdBox);
    void OnPressOpenBox() override;
    void EmptyBoxShelf() { m_BoxedObject = nullptr; }
    EObjectType GetBoxedObjectType() const { return m_BoxedObject ? m_BoxedObject->m_ObjectType : EObjectType::None; }

    void StartHoldBox(bool isPlayer, Object& holdItemPos) override; // always at the player's place for big things
    void OnDestroyed() override;                                    // along with the piece

private:
    void OnCreate() override;
    void OnFrame() override;
    bool HasWorkEveryFrame() const override { return m_IsOpeningBox; }
    void SpawnPriceTag();

    Ref<InteractableObject> m_BoxedObject;
    bool m_IsOpeningBox = false;
    SequenceHandle m_EndOfFlaps;
};

} // namespace foil
