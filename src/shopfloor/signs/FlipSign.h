#pragma once

#include "engine/anim/ClipPlayer.h"
#include "shopfloor/objects/InteractableObject.h"

namespace foil
{

// A sign with two faces that is turned over by hand. What it stands for changes at once; its face follows halfway
// through the flip.
class FlipSign : public InteractableObject
{
public:
    static constexpr float kSwapTime = 0.6f;
    static constexpr float kSettleTime = 0.7f;

    // Shows the face that the game's state calls for.
    virtual void EvaluateSignOpenCloseMesh() = 0;

    Required<ClipPlayer> m_Anim{*this, "m_Anim"};
    Required<Object> m_OpenShopMesh{*this, "m_OpenShopMesh"};
    Required<Object> m_CloseShopMesh{*this, "m_CloseShopMesh"};

protected:
    void OnEnable() override;
    void OnDisable() override;

    bool IsSwapping() const { return m_IsSwapping; }
    void Flip();
    void ShowOpenShopMesh(bool isShown) const;

private:
    Sequence DelaySwapMesh();

    bool m_IsSwapping = false;
};

} // namespace foil
