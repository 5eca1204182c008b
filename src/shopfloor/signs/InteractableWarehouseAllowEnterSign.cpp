/*
 * A click toggles the warehouse door's state and starts the flip. The doorway itself follows in
 * EvaluateSignOpenCloseMesh, so it changes with the face, 0.6 seconds after the click.
 */
#include "shopfloor/signs/InteractableWarehouseAllowEnterSign.h"

#include "economy/expansion/UnlockRoomManager.h"
#include "framework/state/CPlayerData.h"

namespace foil
{

void InteractableWarehouseAllowEnterSign::OnMouseButtonUp()
{
    if (IsSwapping())
        return;
    bool& isClosed = CPlayerData::Data().m_IsWarehouseDoorClosed;
    isClosed = !isClosed;
    Flip();
}

void InteractableWarehouseAllowEnterSign::EvaluateSignOpenCloseMesh()
{
    ShowOpenShopMesh(CPlayerData::Data().m_IsWarehouseDoorClosed);
    UnlockRoomManager::Instance()->EvaluateWarehouseRoomOpenClose();
}

} // namespace foil
