#pragma once

#include "cards/data/CardData.h"
#include "framework/singletons/CSingleton.h"

namespace foil
{

class Card3dUIGroup;
class CardOpeningSequenceUI;
class ClipPlayer;
class Item;
class MeshRenderer;
class ParticleSystem;

// The opening of one pack, full screen. The player readies a held pack, which flies in front of the camera over a dark
// backdrop; the open action tears it, and its seven cards are shown one at a time, with a pause for new and valuable
// cards, a running value and a last spread with the pack's total. The cards reach the collection as soon as the pack
// is rolled; the pack itself is used up, and experience and counters are given, when the player closes the opening.
// The next held pack is readied at once.
//
// The roll (GetPackContent) is in PackRoll.cpp, the reveal states in CardOpeningStates.cpp.
class CardOpeningSequence : public CSingleton<CardOpeningSequence>
{
public:
    static constexpr int kCardsPerPack = 7;

    // The rig, in front of the camera.
    Required<MeshRenderer> m_CardPackMesh{*this, "m_CardPackMesh"};
    Required<ClipPlayer> m_CardPackAnimator{*this, "m_CardPackAnimator"}; // "PackOpenAnim", posed by progress
    Required<Object> m_StartLerpTransform{*this, "m_StartLerpTransform"};
    Required<Object> m_CardOpeningUIGroup{*this, "m_CardOpeningUIGroup"};
    Required<Object> m_NewCardIcon{*this, "m_NewCardIcon"};
    Required<Object> m_HighValueCardIcon{*this, "m_HighValueCardIcon"};
    Required<ClipPlayer> m_CardOpeningRotateToFrontAnim{*this, "m_CardOpeningRotateToFrontAnim"};
    RefList<Card3dUIGroup> m_Card3dUIList; // in reveal order
    RefList<ClipPlayer> m_CardAnimList;    // one a card
    RefList<Object> m_ShowAllCardPosList;  // the last spread
    Required<CardOpeningSequenceUI> m_CardOpeningSequenceUI{*this, "m_CardOpeningSequenceUI"};
    Required<ParticleSystem> m_OpenPackVFX{*this, "m_OpenPackVFX"};
    Ref<Object> m_FinishButton; // a button for OnPressFinishGetCard, shown while the spread waits

    float m_LerpPosSpeed = 3;
    float m_HighValueCardThreshold = 10; // in the base currency

    // Called by the player with a pack already taken from the hand.
    void ReadyingCardPack(Item& item);
    void OpenScreen(ECollectionPackType collectionPackType, bool isMultiPack = false, bool isPremiumPack = false);
    void OnPressFinishGetCard();
    bool IsActive() const { return m_IsScreenActive; }
    bool IsReadyingToOpen() const { return m_IsReadyingToOpen; }
    int StateIndex() const { return m_StateIndex; }
    int CurrentOpenedCardIndex() const { return m_CurrentOpenedCardIndex; }
    float TotalCardValue() const { return m_TotalCardValue; }

    // The roll. Appends up to seven cards of the expansion of m_CollectionPackType, or of `overrideCollectionPackType`
    // for the secondary list, with the quotas of m_CollectionPackType.
    void GetPackContent(bool clearList, bool isPremiumPack, bool isSecondaryRolledData,
                        ECollectionPackType overrideCollectionPackType = ECollectionPackType::None);
    // Now and then a ghost card takes the place of the last card of a base or Destiny pack.
    void ApplyGhostSwap();
    // The shop experience that the rolled cards are worth.
    int GetPackExperience() const;
    static int GetCardExperience(const CardData& card);

    ECollectionPackType m_CollectionPackType = ECollectionPackType::None;
    std::vector<CardData> m_RolledCardDataList;
    std::vector<float> m_CardValueList;
    std::vector<CardData> m_SecondaryRolledCardDataList;
    bool m_HasFoilCard = false;
    std::vector<bool> m_IsNewlList; // per card: pause on it as new

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    // The fly-in.
    void RunFlyIn();
    void FinishCanceling();
    void StartCanceling();
    void LockPlayer(bool isLocked);
    void ShowHud(bool isShown);

    // The reveal.
    void ReadInput();
    void RunState();
    void InitOpenSequence();
    void TearPack();
    void OpenPack();
    void RotateToFront();
    void WaitOnCard();
    void SlideOutCard();
    void SpreadCards();
    void MarkNewCards();
    void PresentCard(int index);
    void ShowNextValue(int index);
    bool IsPlain(int index) const;
    bool IsHighValue(int index) const;
    void PlayRevealSound() const;
    void ShowNextCard(float seconds);
    void DelayToState(int stateIndex, float delayTime);
    Sequence DelayToStateSequence(int stateIndex, float delayTime);
    void EndOpening();
    void RestoreView();

    // The pack is kept in the saved hand until it is rolled, so that quitting meanwhile loses nothing.
    void KeepPackInSavedHand(bool isKept) const;

    bool m_IsReadyingToOpen = false;
    bool m_IsReadyToOpen = false;
    bool m_IsCanceling = false;
    bool m_IsAutoFire = false;
    bool m_IsAutoFireKeydown = false;
    int m_StateIndex = 0;
    int m_TempIndex = 0;
    float m_StateTimer = 0;
    float m_MultiplierStateTimer = 1;
    float m_Slider = 0;
    float m_LerpPosTimer = 0;
    float m_AutoFireTimer = 0;
    float m_TotalCardValue = 0;
    Ref<Item> m_CurrentItem;
    bool m_IsScreenActive = false;
    bool m_IsGetHighValueCard = false;
    int m_CurrentOpenedCardIndex = 0;
    int m_TotalExpGained = 0;
    SequenceHandle m_StateDelay;
};

} // namespace foil
