/*
 * Creates the price labels, keeps a list of them all, and updates them when prices, currency or
 * brightness change. Each frame it also checks part of the list and hides the labels the player
 * could not read. Destroyed labels leave null entries, which LivingLabels removes, so loops either
 * go through it or check for null.
 */
#include "shopfloor/tags/PriceTagUISpawner.h"

#include "engine/physics/Walker.h"
#include "engine/render/Camera.h"
#include "framework/events/CEventManager.h"
#include "framework/flow/CGameManager.h"
#include "framework/state/CPlayerData.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/shelves/ShelfCompartment.h"
#include "shopfloor/tags/InteractablePriceTag.h"

namespace foil
{

namespace
{

constexpr int kMostCulledPerFrame = 100;
constexpr float kReadingDistance = 6;
constexpr float kAlwaysInViewDistance = 1;
constexpr float kSteepestReadingAngle = 110;
// Limits for the cosine between the view direction and the direction to a label: 0.75 is about 41
// degrees off centre, 0.35 about 70.
constexpr float kNarrowestViewLimit = 0.75f;
constexpr float kWidestViewLimit = 0.35f;

// The save index alone is the same for a creature in several expansions.
bool HaveSamePrice(const CardData& a, const CardData& b)
{
    // Cards without a creature match nothing, and isDestiny tells cards apart only in the Ghost
    // expansion.
    return a.expansionType == b.expansionType && a.monsterType != EMonsterType::None &&
           (a.expansionType != ECardExpansionType::Ghost || a.isDestiny == b.isDestiny) &&
           CPlayerData::GetCardSaveIndex(a) == CPlayerData::GetCardSaveIndex(b);
}

} // namespace

UI_PriceTag& PriceTagUISpawner::SpawnPriceTagWorldUIGrp(PriceTagStyle style, Object& group, const Object& tagLocation)
{
    PriceTagUISpawner& spawner = *Instance();
    UI_PriceTag& label = spawner.m_Templates.at(style).Spawn(tagLocation.Position(), tagLocation.Rotation(), group);
    // A new label takes the present brightness, since SetAllPriceTagUIBrightness reaches only
    // those already listed.
    label.SetBrightness(spawner.m_Brightness);
    spawner.m_UI_PriceTagList.emplace_back(label);
    return label;
}

void PriceTagUISpawner::LabelTags(PriceTagStyle style, Object& group, const ShelfCompartment& compartment)
{
    for (const Ref<InteractablePriceTag>& tag : compartment.m_InteractablePriceTagList)
        tag->m_PriceTagUI = SpawnPriceTagWorldUIGrp(style, group, tag->GetObject());
}

void PriceTagUISpawner::SetAllPriceTagUIBrightness(float brightness)
{
    // Does nothing when there is no spawner, rather than requiring one.
    const Ref<PriceTagUISpawner> spawner = Existing();
    if (!spawner)
        return;
    spawner->m_Brightness = brightness;
    for (const Ref<UI_PriceTag>& label : spawner->LivingLabels())
        label->SetBrightness(brightness);
}

const RefList<UI_PriceTag>& PriceTagUISpawner::LivingLabels()
{
    std::erase(m_UI_PriceTagList, nullptr);
    return m_UI_PriceTagList;
}

void PriceTagUISpawner::OnEnable()
{
    CEventManager::AddListener(*this, &PriceTagUISpawner::OnItemPriceChanged);
    CEventManager::AddListener(*this, &PriceTagUISpawner::OnCardPriceChanged);
    CEventManager::AddListener<CEventPlayer_OnSettingUpdated>(*this, &PriceTagUISpawner::OnSettingUpdated);
    CEventManager::AddListener<CEventPlayer_OnMoneyCurrencyUpdated>(*this, &PriceTagUISpawner::OnCurrencyUpdated);
}

void PriceTagUISpawner::OnDisable()
{
    CEventManager::RemoveListeners(*this);
}

void PriceTagUISpawner::OnSettingUpdated()
{
    // A wider field of view lowers the limit, so labels nearer the screen's edge stay on. A slider
    // at 0.5 gives 0.55.
    m_DotCullLimit = Lerp(kNarrowestViewLimit, kWidestViewLimit, CGameManager::Instance()->m_CameraFOVSlider);
}

void PriceTagUISpawner::OnCurrencyUpdated()
{
    for (const Ref<UI_PriceTag>& label : LivingLabels())
        label->RefreshPriceText();
}

void PriceTagUISpawner::OnItemPriceChanged(const CEventPlayer_ItemPriceChanged& event)
{
    for (const Ref<UI_PriceTag>& label : LivingLabels())
        if (label->GetItemType() == event.m_ItemType)
            label->SetPriceText(event.m_Price);
}

void PriceTagUISpawner::OnCardPriceChanged(const CEventPlayer_CardPriceChanged& event)
{
    for (const Ref<UI_PriceTag>& label : LivingLabels())
        if (label->m_CardData && HaveSamePrice(*label->m_CardData, event.m_CardData))
            label->SetPriceText(event.m_Price);
}

// A slice of the labels each frame, going round.
void PriceTagUISpawner::OnFrame()
{
    const Ref<InteractionPlayerController> player = InteractionPlayerController::Existing();
    if (!player)
        return;
    const Object& camera = player->m_Cam->GetObject();
    const Vec3 body = player->m_WalkerCtrl->GetObject().Position();

    // With 250 labels, the first two frames check 0 to 199, and the third checks 200 to 249 and
    // goes on with 0 to 49. Capping by the list's size keeps a short list from being gone over
    // repeatedly in one frame.
    for (int left = std::min(Count(m_UI_PriceTagList), kMostCulledPerFrame); left > 0; --left, ++m_CullIndex)
    {
        // The list may also have shrunk since the last frame, so the index is tested before each
        // use. Null entries are cleared here as a new round begins, and the list may turn out
        // empty.
        if (m_CullIndex >= Count(m_UI_PriceTagList))
        {
            m_CullIndex = 0;
            if (LivingLabels().empty())
                return;
        }
        const Ref<UI_PriceTag>& label = m_UI_PriceTagList[m_CullIndex];
        // Only the inner m_UIGrp is switched. The label's own object is left to SetVisibility, and
        // its active state tells whether the label is to be considered at all.
        if (label && !label->IgnoresCull() && label->GetObject().IsActiveInScene())
            label->m_UIGrp->GetObject().SetActive(IsReadable(label->GetObject(), camera, body));
    }
}

bool PriceTagUISpawner::IsReadable(const Object& label, const Object& camera, Vec3 body) const
{
    const float distance = Distance(label.Position(), body);
    // Distance is measured from the player's body, but angles from the camera. A label whose
    // forward points the camera's way is at 0 degrees and readable; one at 180 is seen from behind
    // and hidden.
    if (distance > kReadingDistance || Angle(label.Forward(), camera.Forward()) > kSteepestReadingAngle)
        return false;
    // Right beside the player the view test is skipped, as a close label can still be partly in
    // view when its centre is not.
    return distance <= kAlwaysInViewDistance ||
           glm::dot(Normalized(label.Position() - camera.Position()), camera.Forward()) >= m_DotCullLimit;
}

} // namespace foil
