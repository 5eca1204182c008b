#pragma once

#include "shopfloor/signs/FlipSign.h"

namespace foil
{

// Closes the warehouse's doorway to customers, or opens it. Its m_OpenShopMesh is the face that says "closed".
class InteractableWarehouseAllowEnterSign : public FlipSign
{
public:
    void OnMouseButtonUp() override;
    void EvaluateSignOpenCloseMesh() override;
};

} // namespace foil
