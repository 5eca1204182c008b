/*
 * Keeps a pool of card faces, hands them out and takes them back, and hides those the player
 * cannot see. GetCardUI gives out the first pool card not marked active, and DisableCard parents
 * it under the pool again and hides it. Each late frame CullSlice goes on round the pool from
 * m_CullIndex, and Cull settles foil, detail and visibility for one card at a time. A second list,
 * filled by AddCardToManager, serves only the brightness. Without a spawner GetCardUI returns an
 * empty reference, so callers must test it.
 */
#include "cards/world/Card3dUISpawner.h"

#include "cards/ui/CardUI.h"
#include "cards/world/Card3dUIGroup.h"
#include "engine/physics/Walker.h"
#include "engine/render/Camera.h"
#include "framework/events/CEventManager.h"
#include "framework/flow/CGameManager.h"
#include "shopfloor/player/InteractionPlayerController.h"

namespace foil
{

namespace
{

constexpr float kFarthestSeen = 9;
constexpr float kWidestAngle = 110;
constexpr float kNearWithoutDirection = 1;
constexpr float kShortestDirection = 1e-5f;
constexpr float kDotLimitAtNarrowView = 0.75f;
constexpr float kDotLimitRange = 0.4f;
constexpr std::array<float, 3> kSimplifyDistanceByQuality{2.3f, 1.5f, 0};

} // namespace

void Card3dUISpawner::OnCreate()
{
    if (!KeepFirstInstance())
        return;
    // Cards already placed under the spawner join the pool first, and the spares come on top of
    // them.
    for (int i = 0; i < GetObject().ChildCount(); ++i)
        if (const Ref<Card3dUIGroup> card = GetObject().Child(i).Get<Card3dUIGroup>())
            m_Card3dUIList.push_back(card);
    for (int i = 0; i < kSpareCards; ++i)
        AddCardTemplate();
    for (const Ref<Card3dUIGroup>& card : m_Card3dUIList)
        card->SetVisibility(false);
    UpdateSimplifyCardDistance();
    Scene::OnUnloaded().Add(*this, [this](const std::string&) { OnSceneUnloading(); });
}

void Card3dUISpawner::OnEnable()
{
    CEventManager::AddListener(*this, &Card3dUISpawner::OnSettingUpdated);
}

void Card3dUISpawner::OnDisable()
{
    CEventManager::RemoveListeners(*this);
}

Ref<Card3dUIGroup> Card3dUISpawner::GetCardUI()
{
    const Ref<Card3dUISpawner> spawner = Existing();
    if (!spawner)
        return {};
    Ref<Card3dUIGroup> free;
    for (const Ref<Card3dUIGroup>& card : spawner->m_Card3dUIList)
        if (card && !card->IsActive())
        {
            free = card;
            break;
        }
    // Reached only when every pool card is out or gone. The new card stays in the pool for good.
    if (!free)
        free = spawner->AddCardTemplate();
    free->ActivateCard();
    free->SetVisibility(true);
    return free;
}

Ref<Card3dUIGroup> Card3dUISpawner::AddCardTemplate()
{
    Card3dUIGroup& card = m_Card3dUITemplate.Spawn(GetObject());
    card.GetObject().SetLocalRotation(kNoRotation);
    // The number is read before it is raised, so the first spawned card ends in 0. Cards found in
    // OnCreate are not counted.
    card.GetObject().SetName(fmt::format("Card3dUIGrp_{}", m_SpawnedCardCount));
    card.SetVisibility(false);
    m_Card3dUIList.push_back(card);
    ++m_SpawnedCardCount;
    return card;
}

void Card3dUISpawner::DisableCard(Card3dUIGroup& card3dUI)
{
    const Ref<Card3dUISpawner> spawner = Existing();
    Object& card = card3dUI.GetObject();
    if (spawner)
        card.SetParent(spawner->GetObject());
    // The parent is set first, because the light a card takes depends on where it hangs, and the
    // local pose below is relative to that parent.
    card3dUI.FollowLight();
    card.SetLocalPosition(Vec3(0));
    card.SetLocalRotation(kNoRotation);
    card3dUI.SetVisibility(false);
}

void Card3dUISpawner::AddCardToManager(Card3dUIGroup& card3dUI)
{
    if (const Ref<Card3dUISpawner> spawner = Existing())
        if (std::ranges::find(spawner->m_AllCard3dUIList, Ref<Card3dUIGroup>(card3dUI)) ==
            spawner->m_AllCard3dUIList.end())
            spawner->m_AllCard3dUIList.push_back(card3dUI);
}

void Card3dUISpawner::RemoveCardFromManager(const Card3dUIGroup& card3dUI)
{
    if (const Ref<Card3dUISpawner> spawner = Existing())
        std::erase_if(spawner->m_AllCard3dUIList, [&](const Ref<Card3dUIGroup>& card) { return card == &card3dUI; });
}

void Card3dUISpawner::SetAllCardUIBrightness(float brightness)
{
    if (const Ref<Card3dUISpawner> spawner = Existing())
        for (const Ref<Card3dUIGroup>& card : spawner->m_AllCard3dUIList)
            if (card && card->m_CardUI)
                card->SetWorldBrightness(brightness);
}

void Card3dUISpawner::UpdateSimplifyCardDistance()
{
    const int quality = CGameManager::Instance()->m_QualitySettingIndex;
    // An index outside the table keeps the distance in force. Index 2 gives 0, so Cull simplifies
    // any card not exactly at the body's position.
    if (IsIndexOf(kSimplifyDistanceByQuality, quality))
        m_SimplifyCardDistance = kSimplifyDistanceByQuality.at(quality);
}

void Card3dUISpawner::OnSettingUpdated(const CEventPlayer_OnSettingUpdated& /*evt*/)
{
    // A wider view lowers the limit: 0.75 with the slider at 0, 0.55 at 0.5 and 0.35 at 1.
    m_DotCullLimit = kDotLimitAtNarrowView - kDotLimitRange * Clamp01(CGameManager::Instance()->m_CameraFOVSlider);
    UpdateSimplifyCardDistance();
}

// The level's holders are gone, and with them any card they had parented: what is left of the pool is free again,
// so that no card of the old level floats in the next.
void Card3dUISpawner::OnSceneUnloading()
{
    // Dead references go first, since the loop below uses each card without testing it.
    std::erase_if(m_Card3dUIList, [](const Ref<Card3dUIGroup>& card) { return !card; });
    std::erase_if(m_AllCard3dUIList, [](const Ref<Card3dUIGroup>& card) { return !card; });
    for (const Ref<Card3dUIGroup>& card : m_Card3dUIList)
        if (card->IsActive() || card->GetObject().IsActive())
            card->DisableCard();
    while (Count(m_Card3dUIList) < kSpareCards)
        AddCardTemplate();
    m_CullIndex = 0;
}

void Card3dUISpawner::CullSlice()
{
    const Ref<InteractionPlayerController> player = InteractionPlayerController::Existing();
    if (!player || !player->m_Cam || !player->m_WalkerCtrl || m_Card3dUIList.empty())
        return; // the title has no player
    const Object& camera = player->m_Cam->GetObject();
    const Vec3 body = player->m_WalkerCtrl->GetObject().Position();
    const int poolSize = Count(m_Card3dUIList);
    const bool hasRound = m_RoundForward != Vec3(0);
    const bool isStale = hasRound && (Angle(camera.Forward(), m_RoundForward) > kStaleTurn ||
                                      Distance(camera.Position(), m_RoundEye) > kStaleStep);
    if (!hasRound || isStale || m_RoundLeft <= 0)
    {
        m_RoundEye = camera.Position();
        m_RoundForward = camera.Forward();
        // A round lasts until every place in the pool has had its turn. With 120 cards and slices
        // of 50 the count runs 120, 70, 20, -30, so the fourth frame opens a new round, at index
        // 30.
        m_RoundLeft = poolSize;
    }
    const int slice = isStale ? poolSize : m_CullLoopCountMaxPerFrame;
    m_CullLoopCount = 0;
    for (int step = 0; step < poolSize; ++step)
    {
        m_CullIndex %= poolSize;
        const Ref<Card3dUIGroup>& card = m_Card3dUIList.at(m_CullIndex);
        if (card && !card->m_IgnoreCulling)
            Cull(*card, camera, body);
        // Empty places and cards that ignore culling use up a turn too, so the index moves on
        // whatever the card.
        m_CullIndex = (m_CullIndex + 1) % poolSize;
        --m_RoundLeft;
        if (++m_CullLoopCount >= slice)
            break;
    }
}

void Card3dUISpawner::Cull(Card3dUIGroup& card, const Object& camera, Vec3 body)
{
    const Object& scaled = *card.m_ScaleGrp;
    const Vec3 toCard = scaled.Position() - camera.Position();
    // A zero vector cannot be normalized, so a card at the camera's own position gets no
    // direction.
    const Vec3 direction = glm::length(toCard) <= kShortestDirection ? Vec3(0) : glm::normalize(toCard);
    const float angle = Angle(scaled.Forward(), camera.Forward());
    card.m_CardUI->SetFoilCullListVisibility(false);
    // Measured from the player's body, while the direction above is taken from the camera.
    const float distance = Distance(scaled.Position(), body);
    if (distance > m_SimplifyCardDistance)
        card.m_CardUI->SetFarDistanceCull();
    else
        card.m_CardUI->ResetFarDistanceCull();
    // Within 1 metre the direction does not count. Farther off, a limit of 0.65 keeps cards up to
    // about 49 degrees from the middle of the view.
    const bool isFacing = distance <= kNearWithoutDirection || glm::dot(direction, camera.Forward()) >= m_DotCullLimit;
    card.m_CardUIAnimGrp->SetActive(distance <= kFarthestSeen && angle <= kWidestAngle && isFacing);
}

} // namespace foil
