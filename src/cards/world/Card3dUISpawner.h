#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Template.h"
#include "framework/singletons/CSingleton.h"

namespace foil
{

class Card3dUIGroup;
struct CEventPlayer_OnSettingUpdated;

// The pool of 3D cards that shelves, the binder, the hand, customers and the workbench take their cards from, and the
// register of every 3D card for the world's brightness. Each frame it culls a slice of the pool by distance and by
// where the camera looks. It lasts the whole run; the pool's cards are taken back whenever a level goes.
class Card3dUISpawner : public CSingleton<Card3dUISpawner>
{
public:
    static constexpr int kSpareCards = 30;

    Template<Card3dUIGroup> m_Card3dUITemplate;
    std::vector<MaterialPtr> m_FoilMaterialTangentView;
    std::vector<MaterialPtr> m_FoilMaterialWorldView;
    std::vector<MaterialPtr> m_FoilBlendedMaterialTangentView;
    std::vector<MaterialPtr> m_FoilBlendedMaterialWorldView;

    // A frame culls this many cards in turn round the pool, or the whole pool once the view has turned or moved by
    // more than this since the round under way began, so that no card that has come into view waits frames to show.
    int m_CullLoopCountMaxPerFrame = 50;
    static constexpr float kStaleTurn = 2;    // degrees
    static constexpr float kStaleStep = 0.2f; // metres
    float m_DotCullLimit = 0.65f;
    float m_SimplifyCardDistance = 2;

    // A free card, shown and marked as handed out; the pool grows when all are out.
    static Ref<Card3dUIGroup> GetCardUI();
    static void DisableCard(Card3dUIGroup& card3dUI);
    static void AddCardToManager(Card3dUIGroup& card3dUI);
    static void RemoveCardFromManager(const Card3dUIGroup& card3dUI);
    static void SetAllCardUIBrightness(float brightness);

    const RefList<Card3dUIGroup>& Pool() const { return m_Card3dUIList; }
    int CullIndex() const { return m_CullIndex; }
    void UpdateSimplifyCardDistance();
    void OnSettingUpdated(const CEventPlayer_OnSettingUpdated& evt);
    // Culls one slice now, as the frame does.
    void CullSlice();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    // Late, once the view has taken this frame's look input: culled for the view of the frame before, a card that a
    // turn brings into view would miss a frame.
    void OnLateFrame() override { CullSlice(); }
    void OnSceneUnloading();
    Ref<Card3dUIGroup> AddCardTemplate();
    void Cull(Card3dUIGroup& card, const Object& camera, Vec3 body);

    RefList<Card3dUIGroup> m_Card3dUIList;
    RefList<Card3dUIGroup> m_AllCard3dUIList;
    int m_SpawnedCardCount = 0;
    int m_CullIndex = 0;
    int m_CullLoopCount = 0;
    // The view when the round under way began, and the cards it has left to cull.
    Vec3 m_RoundEye{0};
    Vec3 m_RoundForward{0}; // none before the first round
    int m_RoundLeft = 0;
};

} // namespace foil
