#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "framework/singletons/CSingleton.h"

namespace foil
{

class Card3dUIGroup;

// Marks the cards, deck and mat that lie at one seat of a play table while a game runs.
class TableGameItemSet : public Component
{
};

// A hand of playing cards held in a fan. Each time it comes out it shows one of its fans, and the cards wear a back
// drawn at random, the front one another.
class CardFanRandomizer : public Component
{
public:
    void RandomizePlayCard();

    RefList<Object> m_CardFanGrpList;
    std::vector<MaterialPtr> m_PlayCardMatList;
    RefList<MeshRenderer> m_MeshRendererList; // the first is the front card

private:
    void OnEnable() override { RandomizePlayCard(); }
};

// A row of cards face up, each showing a creature of the first expansion drawn at random: when it starts, and again
// whenever the B key goes down.
class SetRandomCard : public Component
{
public:
    void EvaluateCard();

    RefList<Card3dUIGroup> m_CardList;

private:
    void OnStart() override { EvaluateCard(); }
    void OnFrame() override;
};

// A deck and a group of cards for a game on a mat, hidden until it is taken from the pool.
class PlayCard : public Component
{
public:
    void Init();
    // The card group takes the target's pose and becomes its child.
    void ParentCardGrpToObj(Object& inputTransform);
    void SetDeckToPosition(const Object& inputTransform);
    // Hidden again, with the card group back at home.
    void EndPlay();

    Ref<Object> m_Deck;
    Ref<Object> m_CardGrp;
    Ref<Object> m_ParentRoot;
};

// The props for card play, made at design time. It lasts the whole run; the first pool wins. It does not grow.
class PlayCardPool : public CSingleton<PlayCardPool>
{
public:
    // The first hidden prop, shown; none while all are in use.
    static Ref<PlayCard> FindPlayCard();

    RefList<PlayCard> m_PlayCardPoolList;

private:
    void OnCreate() override;
};

} // namespace foil
