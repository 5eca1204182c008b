#pragma once

#include "cards/data/CardData.h"
#include "cards/data/CardUISetting.h"
#include "cards/data/MonsterData.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/events/Events.h"

#include <array>

namespace foil
{

// One card as the player sees it: the pictures and texts of a face, filled from a CardData by SetCardUI. Every card in
// the game is one of these, on a screen or on a 3D card. A face switches between four looks: the normal group, the
// full-art group (which holds a nested face of its own kind), the special group, and a nested ghost face.
//
// Positions and scales below are those of the face's own layout: card units from the middle of the 500 x 700 card, y
// up. A position is a box's offset from its parent's middle.
class CardUI : public Component
{
public:
    // The size of every face, in card units.
    static constexpr Vec2 kCardSize{500, 700};

    // The four looks. Exactly one of them, or the ghost face, shows.
    Ref<Object> m_NormalGrp;
    Ref<Object> m_FullArtGrp;
    Ref<Object> m_SpecialCardGrp;
    Ref<CardUI> m_FullArtCard; // drawn inside the full-art group; a nested face has none
    Ref<CardUI> m_GhostCard;

    // Which side faces the player.
    Ref<Object> m_CardFront;
    Ref<Object> m_CardBack;

    // Foil overlays. The face carries them, but none of them is ever shown.
    Ref<Object> m_FoilGrp;
    RefList<ui::Image> m_FoilShowList;
    RefList<ui::Image> m_FoilBlendedShowList;
    RefList<ui::Image> m_FoilDarkenImageList;
    Ref<Object> m_ExtraFoil; // shown for Silver and above
    // What does tell a foil card apart: a sheen cut by the expansion's foil picture, over the art.
    Ref<ui::Box> m_FoilSheen;

    // Pictures.
    Ref<ui::Image> m_CardBackImage;
    Required<ui::Image> m_MonsterImage{*this, "m_MonsterImage"};
    Ref<ui::Image> m_MonsterMaskImage; // a copy of the art, in the art's place
    Ref<ui::Image> m_FullArtBGImage;
    Ref<ui::Box> m_FullArtBGImageMask;
    Ref<ui::Image> m_CardBorderImage;
    Ref<ui::Image> m_CardBGImage; // the card front
    Ref<ui::Image> m_CardFoilMaskImage;
    Required<ui::Box> m_MonsterMask{*this, "m_MonsterMask"}; // the window that the art is seen through
    Ref<ui::Box> m_MonsterGlowMask;
    Ref<ui::Image> m_RarityImage;
    Ref<ui::Image> m_AncientArtifactImage;
    Ref<ui::Image> m_SpecialCardImage;
    Ref<ui::Image> m_SpecialCardGlowImage;
    Ref<ui::Image> m_BrightnessControl; // darkens the whole face

    // Texts.
    Ref<ui::Label> m_FirstEditionText;
    Ref<ui::Label> m_MonsterNameText;
    Ref<ui::Label> m_NumberText;
    Ref<ui::Label> m_FameText;
    Ref<ui::Label> m_DescriptionText;
    Ref<ui::Label> m_ChampionText;
    Ref<ui::Label> m_RarityText;
    Ref<ui::Label> m_Stat1Text; // Strength
    Ref<ui::Label> m_Stat2Text; // Vitality
    Ref<ui::Label> m_Stat3Text; // Spirit
    Ref<ui::Label> m_Stat4Text; // Magic
    Ref<ui::Label> m_ArtistText;

    // Picture names, by ECardBorderType and by ERarity.
    std::vector<std::string> m_CardBorderSpriteList;
    std::vector<std::string> m_CardRaritySpriteList;

    // Shown only on champion cards.
    RefList<Object> m_ChampionCardEnableObjectList;
    // Hidden while the card is far away.
    RefList<Object> m_FarDistanceCullObjList;

    // The evolution corner: the previous stage, or the mark of a basic creature.
    Ref<Object> m_EvoGrp;
    Ref<Object> m_EvoBasicGrp;
    Ref<ui::Image> m_EvoPreviousStageIcon;
    Ref<ui::Label> m_EvoPreviousStageNameText;

    // The ink of a ghost face's texts, on the white and on the black ghost.
    Color m_GhostWhiteInk = kBlack;
    Color m_GhostBlackInk = kWhite;

    // Filling.
    void SetCardUI(const CardData& cardData);
    const CardData& GetCardData() const { return m_CardData; }
    void SetAncientArtifactCardUI(int ancientCardType);
    void MarkAsNestedFullArt(bool isNested) { m_IsNestedFullArt = isNested; }
    void SetIsUnlocked(bool isUnlocked);

    // For the 3D cards: the world's light, and culling far away.
    void SetBrightness(float brightness);
    void SetFarDistanceCull();
    void ResetFarDistanceCull();
    bool IsFarDistanceCulled() const { return m_IsFarDistanceCulled; }

    // Foil. The overlays stay hidden whatever these are told; only the full-art background takes a tint.
    void SetFoilCullListVisibility(bool isActive);
    void ShowFoilList(bool isActive);
    void ShowFoilBlendedList(bool isActive);
    void SetFoilMaterialList(const std::vector<MaterialPtr>& materials);
    void SetFoilBlendedMaterialList(const std::vector<MaterialPtr>& materials);

    // What the layout read last, for tests and tools.
    Vec3 ArtworkImageLocalPos() const { return m_ArtworkImageLocalPos; }
    ECardBorderType CardBorderType() const { return m_CardBorderType; }

    // The three-digit number printed on a card.
    static std::string NumberText(const CardData& cardData, ECardBorderType shownBorder);

    void LoadStreamTextureCompleted(const CEventPlayer_LoadStreamTextureCompleted& evt);

protected:
    void OnDisable() override;

private:
    static constexpr int kSlotsPerCreature = 12; // six borders, each plain and foil
    static constexpr int kSlotsPerGhost = 2;
    static constexpr int kFoilSlots = 6;
    static constexpr float kFoilTint = 0.95f;
    static constexpr float kDarkestShade = 0.95f;

    // The steps of SetCardUI.
    void ShowSpecialCard();
    void ShowCreatureArt();
    void WaitForArt(std::string fileName);
    void ChooseBorderAndFoil();
    void ShowFoilSheen(bool isFoil);
    EElementIndex FrontElement();
    void WriteTexts();
    void WriteDescription();
    void ShowPreviousStage(bool hasPrevious);
    void WriteEdition();
    void FillNestedFullArt();
    void SetGhostCardUI(const MonsterData& data, bool isBlackGhost);
    void ShowOnly(const Ref<Object>& group);
    void WriteStats(const MonsterData& data);
    std::array<Ref<ui::Label>*, 4> StatTexts() { return {&m_Stat1Text, &m_Stat2Text, &m_Stat3Text, &m_Stat4Text}; }

    // The layout of the expansion's row.
    void EvaluateCardUISetting();
    void RestoreAuthoredArtPosition();
    void LayOutNested(const CardUISetting& setting);
    void LayOutNormal(const CardUISetting& setting);

    CardData m_CardData;
    const MonsterData* m_MonsterData = nullptr;
    ECardBorderType m_CardBorderType = ECardBorderType::Base;
    bool m_IsNestedFullArt = false;
    bool m_IsFoil = false;
    bool m_IsDimensionCard = false;
    bool m_IsChampionCard = false;
    const CardUISetting* m_CardUISetting = nullptr;
    Vec3 m_ArtworkImageLocalPos{0};
    bool m_HasArtworkImageLocalPos = false; // an authored position of zero is a position too
    std::vector<bool> m_FarDistanceCullObjVisibilityList;
    bool m_IsFarDistanceCulled = false;
    bool m_IsWaitingForArt = false;
    std::vector<std::string> m_AwaitedArt; // names of fetched pictures that the face waits for
};

} // namespace foil
