/*
 * Shows short texts above people from a fixed set of popups. Both public methods end in Show,
 * which takes the first popup whose object is off; the popup then follows its target each frame.
 */
#include "shopfloor/tags/PricePopupSpawner.h"

#include "engine/render/Camera.h"
#include "framework/state/GameInstance.h"
#include "shopfloor/objects/RefLists.h"
#include "shopfloor/player/InteractionPlayerController.h"

namespace foil
{

void PricePopupUI::Show(std::string_view text, Color color, float offsetUp, Object& followTransform)
{
    m_FollowTransform = followTransform;
    m_OffsetUp = offsetUp;
    m_Text->SetText(text);
    m_Text->SetColor(color);
    // Places and turns the popup before it is switched on, so it does not appear where it was last
    // used.
    OnLateFrame();
    GetObject().SetActive(true);
}

void PricePopupUI::OnLateFrame()
{
    // If the target is gone, the popup stays where it was but keeps facing the camera.
    if (m_FollowTransform)
        GetObject().SetPosition(m_FollowTransform->Position() + kUp * m_OffsetUp);
    GetObject().LookAt(InteractionPlayerController::Instance()->m_Cam->GetObject().Position());
}

void PricePopupSpawner::ShowPricePopup(float amount, float offsetUp, Object& followTransform) const
{
    Show("+" + GameInstance::GetPriceString(amount), m_AddMoneyColor, offsetUp, followTransform);
}

void PricePopupSpawner::ShowTextPopup(std::string_view text, float offsetUp, Object& followTransform) const
{
    Show(text, kWhite, offsetUp, followTransform);
}

void PricePopupSpawner::Show(std::string_view text, Color color, float offsetUp, Object& followTransform) const
{
    if (InteractionPlayerController::Instance()->IsInUIMode())
        return;
    const auto isFree = [](const PricePopupUI& popup) { return !popup.GetObject().IsActive(); };
    if (const Ref<PricePopupUI> popup = FirstWhere(m_PricePopupList, isFree))
        popup->Show(text, color, offsetUp, followTransform);
}

} // namespace foil
