/*
 * Fills a card face from a CardData and picks the look it shows. SetCardUI runs its steps in a
 * fixed order, because later ones read what earlier ones leave in the fields: first the creature's
 * row and the layout setting, then border and foil, then the front, the texts and the layout. A
 * full-art or ghost card goes on to fill a second CardUI held by this one. Where art has not
 * arrived, a loading picture stands in and the file name is remembered; the event that reports the
 * file then runs SetCardUI again with the same card.
 */
#include "cards/ui/CardUI.h"

#include "cards/ui/CardFaceParts.h"
#include "framework/events/CEventManager.h"
#include "framework/state/CPlayerData.h"
#include "framework/tables/DataTables.h"
#include "framework/tables/InventoryBase.h"

namespace foil
{

using namespace cardface;

namespace
{

const MonsterDataAsset& Cards()
{
    return DataTables::Get().m_MonsterData_SO;
}

bool IsSilverOrAbove(ECardBorderType border)
{
    // Compares by the order of the enum, so moving a border to the other side of Silver changes
    // which cards get the extra foil.
    return border >= ECardBorderType::Silver;
}

} // namespace

std::string CardUI::NumberText(const CardData& cardData, ECardBorderType shownBorder)
{
    const bool isGhost = cardData.expansionType == ECardExpansionType::Ghost;
    const int slots = isGhost ? kSlotsPerGhost : kSlotsPerCreature;
    // Each creature owns a block of numbers, and the border picks the place in it. With border
    // value 2 and creature 3, a plain card gets 2 + 12 * 2 + 1 = 27, printed as 027, and its foil
    // 33. A ghost's block is 2 wide, so creature 3 with border value 0 gets 0 + 2 * 2 + 1 = 5.
    // Numbers above 999 are printed in full, as the width is only a minimum.
    int number = ToInt(shownBorder) + slots * (ToInt(cardData.monsterType) - 1) + 1;
    if (cardData.isFoil)
        number += kFoilSlots;
    return fmt::format("{:03}", number);
}

void CardUI::SetCardUI(const CardData& cardData)
{
    m_CardData = cardData;
    // A listener that is already registered stays so. If an old name arrives later, it is no
    // longer in this list and the event is ignored.
    m_AwaitedArt.clear(); // of the card shown before
    // Negative creature values mark special cards, which are one picture without creature texts,
    // so none of the steps below apply to them.
    if (ToInt(cardData.monsterType) < 0)
    {
        m_MonsterData = nullptr;
        ShowSpecialCard();
        return;
    }

    m_MonsterData = InventoryBase::GetMonsterData(cardData.monsterType);
    m_CardUISetting = &InventoryBase::GetCardUISetting(cardData.expansionType);
    // Thrown before any picture or text is touched, though m_CardData already holds the new card.
    if (!m_MonsterData)
        throw std::invalid_argument(fmt::format("no creature {} for a card face", cardData.monsterType));

    ShowCreatureArt();
    Show(m_CardBackImage, Cards().GetCardBackSprite(cardData.expansionType));
    if (!m_IsNestedFullArt)
        Show(m_CardFoilMaskImage, Cards().GetCardFoilMaskSprite(cardData.expansionType));
    ChooseBorderAndFoil();

    m_IsChampionCard = cardData.isChampionCard;
    // FrontElement does more than pick a picture: it can set m_CardBorderType to FullArt for a
    // champion card. It therefore has to follow ChooseBorderAndFoil, which sets the border afresh,
    // and come before WriteTexts and the full-art test below, which read it.
    Show(m_CardBGImage, Cards().GetCardFrontSprite(FrontElement()));
    WriteTexts();
    EvaluateCardUISetting();
    // A nested face has its pictures, texts and layout by now. The edition and the choice of look
    // belong to the face that holds it.
    if (m_IsNestedFullArt)
        return;

    WriteEdition();
    // Tested before the border, so a ghost card takes the ghost face even when its border is
    // FullArt.
    if (cardData.expansionType == ECardExpansionType::Ghost)
    {
        SetGhostCardUI(*m_MonsterData, cardData.isDestiny);
        return;
    }
    // A full-art card on a face that has no nested card falls through to the normal group.
    if (m_CardBorderType == ECardBorderType::FullArt && m_FullArtCard)
    {
        FillNestedFullArt();
        ShowOnly(m_FullArtGrp);
        return;
    }
    ShowOnly(m_NormalGrp);
}

void CardUI::ShowSpecialCard()
{
    std::string picture = InventoryBase::GetSpecialCardImage(m_CardData.monsterType);
    if (picture.empty())
    {
        picture = kLoadingPicture;
        // A special card without a row in the table has no file to wait for and stays on the
        // loading picture.
        if (const MonsterData* row = InventoryBase::GetMonsterData(m_CardData.monsterType))
            WaitForArt(row->GetStreamedIconName(ECardExpansionType::None));
    }
    Show(m_SpecialCardImage, picture);
    Show(m_SpecialCardGlowImage, picture);
    ShowOnly(m_SpecialCardGrp);
    SetShown(m_FoilGrp, false);
    ShowFoilList(true);
    ShowFoilBlendedList(false);
}

void CardUI::ShowCreatureArt()
{
    const std::string icon = m_MonsterData->GetIcon(m_CardData.expansionType);
    if (!icon.empty())
    {
        Show(m_MonsterImage, icon);
        return;
    }
    Show(m_MonsterImage, kLoadingPicture);
    WaitForArt(m_MonsterData->GetStreamedIconName(m_CardData.expansionType));
}

// Asking for the art has started fetching it; the face is set up again once it has come.
void CardUI::WaitForArt(std::string fileName)
{
    // The same name can be asked for twice: a ghost card without art asks once for this face and
    // once for its ghost face.
    if (std::ranges::find(m_AwaitedArt, fileName) == m_AwaitedArt.end())
        m_AwaitedArt.push_back(std::move(fileName));
    // The flag keeps the face registered only once, however many files it waits for.
    if (std::exchange(m_IsWaitingForArt, true))
        return;
    CEventManager::AddListener(*this, &CardUI::LoadStreamTextureCompleted);
}

void CardUI::ChooseBorderAndFoil()
{
    m_CardBorderType = m_CardData.GetCardBorderType();
    m_IsDimensionCard = m_CardData.isDestiny;
    m_IsFoil = m_CardData.isFoil;
    SetShown(m_FoilGrp, false);
    ShowFoilList(m_IsFoil);
    ShowFoilBlendedList(false);
    SetShown(m_ExtraFoil, IsSilverOrAbove(m_CardBorderType));
    ShowFoilSheen(m_IsFoil);
}

void CardUI::ShowFoilSheen(bool isFoil)
{
    if (!m_FoilSheen)
        return;
    m_FoilSheen->GetObject().SetActive(isFoil);
    if (isFoil)
        m_FoilSheen->SetMask(Texture::Load(Cards().GetCardFoilMaskSprite(m_CardData.expansionType)));
}

// The element whose front the card is printed on. A champion card is always drawn full art.
EElementIndex CardUI::FrontElement()
{
    if (m_CardData.expansionType == ECardExpansionType::Destiny)
        return EElementIndex::Destiny;
    if (m_IsChampionCard)
    {
        m_CardBorderType = ECardBorderType::FullArt;
        return EElementIndex::Champion;
    }
    if (m_CardData.expansionType == ECardExpansionType::Ghost)
        return m_IsDimensionCard ? EElementIndex::GhostBlack : EElementIndex::GhostWhite;
    return m_MonsterData->ElementIndex;
}

void CardUI::WriteTexts()
{
    // A border or rarity beyond its list leaves the picture as it was.
    if (m_CardBorderImage && IsIndexOf(m_CardBorderSpriteList, ToInt(m_CardBorderType)))
        Show(m_CardBorderImage, m_CardBorderSpriteList[ToInt(m_CardBorderType)]);
    if (m_RarityImage && IsIndexOf(m_CardRaritySpriteList, ToInt(m_MonsterData->Rarity)))
        Show(m_RarityImage, m_CardRaritySpriteList[ToInt(m_MonsterData->Rarity)]);
    Write(m_MonsterNameText, m_MonsterData->GetName());
    Write(m_NumberText, NumberText(m_CardData, m_CardBorderType));

    WriteDescription();
    if (m_ChampionText)
        m_ChampionText->SetEnabled(m_IsChampionCard);
    for (const Ref<Object>& object : m_ChampionCardEnableObjectList)
        SetShown(object, m_IsChampionCard);

    Write(m_RarityText, m_MonsterData->GetRarityName());
    WriteStats(*m_MonsterData);
}

void CardUI::WriteStats(const MonsterData& data)
{
    const Stats& stats = data.BaseStats;
    // The order must match StatTexts, since each figure goes to the label at the same index:
    // Strength to m_Stat1Text, Magic to m_Stat4Text.
    const std::array figures{stats.Strength, stats.Vitality, stats.Spirit, stats.Magic};
    const auto labels = StatTexts();
    for (size_t i = 0; i < labels.size(); ++i)
        Write(*labels[i], fmt::to_string(figures[i]));
}

void CardUI::WriteDescription()
{
    const bool isChampion = m_IsChampionCard;
    // The fame label keeps its authored text; a champion card has no room for it.
    SetShown(m_FameText, !isChampion);
    SetShown(m_DescriptionText, !isChampion);
    SetShown(m_ArtistText, !isChampion);
    if (isChampion)
        return;

    Write(m_DescriptionText, m_MonsterData->GetDescription());
    Write(m_ArtistText, m_MonsterData->GetArtistName());
    ShowPreviousStage(m_MonsterData->PreviousEvolution != EMonsterType::None);
}

void CardUI::ShowPreviousStage(bool hasPrevious)
{
    SetShown(m_EvoBasicGrp, !hasPrevious);
    if (m_EvoPreviousStageIcon)
        SetShown(Ref<Object>(m_EvoPreviousStageIcon->GetObject()), hasPrevious);
    if (m_EvoPreviousStageNameText)
        SetShown(Ref<Object>(m_EvoPreviousStageNameText->GetObject()), hasPrevious);
    if (!hasPrevious)
        return;

    const MonsterData* previous = InventoryBase::GetMonsterData(m_MonsterData->PreviousEvolution);
    if (!previous)
        return;
    // A ghost's earlier stages were never ghosts: they are drawn as they are in the base set.
    const bool isGhost = m_CardData.expansionType == ECardExpansionType::Ghost;
    const std::string icon = previous->GetIcon(isGhost ? ECardExpansionType::Brinzolt : m_CardData.expansionType);
    Show(m_EvoPreviousStageIcon, icon.empty() ? std::string(kLoadingPicture) : icon);
    if (icon.empty())
        WaitForArt(previous->GetStreamedIconName(isGhost ? ECardExpansionType::Brinzolt : m_CardData.expansionType));
    Write(m_EvoPreviousStageNameText, previous->GetName());
}

void CardUI::WriteEdition()
{
    if (!m_FirstEditionText)
        return;
    ui::Label& edition = *m_FirstEditionText;
    switch (m_CardBorderType)
    {
    case ECardBorderType::FirstEdition:
        edition.SetKey("1st Edition");
        break;
    case ECardBorderType::Silver:
        edition.SetKey("Silver Edition");
        break;
    case ECardBorderType::Gold:
        edition.SetKey("Gold Edition");
        break;
    case ECardBorderType::EX:
        edition.SetText("EX");
        break;
    default:
        break;
    }
    // The switch leaves the old text in place for Base and FullArt, which is not seen because the
    // label is disabled for both. The expansion's setting can hide the edition of the other
    // borders too.
    const bool hasEdition = m_CardBorderType != ECardBorderType::Base && m_CardBorderType != ECardBorderType::FullArt;
    edition.SetEnabled(hasEdition && m_CardUISetting->showEdition);
}

// The full-art group shows the nested face on the element's own background.
void CardUI::FillNestedFullArt()
{
    CardUI& nested = *m_FullArtCard;
    // Has to come before SetCardUI, which would otherwise go on to choose a look for the nested
    // face as if it stood alone.
    nested.MarkAsNestedFullArt(true);
    nested.SetCardUI(m_CardData);
    // Copied only after SetCardUI, so that the mask gets the art of this card and not of the one
    // shown before.
    if (nested.m_MonsterMaskImage)
        nested.m_MonsterMaskImage->SetTexture(nested.m_MonsterImage->GetTexture());

    // The same choice as in FrontElement, without its ghost cases, because SetCardUI has already
    // sent ghosts to SetGhostCardUI.
    const EElementIndex background = m_CardData.expansionType == ECardExpansionType::Destiny ? EElementIndex::Destiny
                                     : m_IsChampionCard                                      ? EElementIndex::Champion
                                                        : m_MonsterData->ElementIndex;
    Show(m_FullArtBGImage, Cards().GetCardBGSprite(background));

    SetShown(nested.m_FoilGrp, m_IsFoil);
    nested.ShowFoilList(m_IsFoil);
    nested.ShowFoilBlendedList(false);

    // WriteTexts does not write the fame label, so the nested face has to take its text from this
    // one.
    CopyText(m_FameText, nested.m_FameText);
    CopyText(m_DescriptionText, nested.m_DescriptionText);
    CopyText(m_ArtistText, nested.m_ArtistText);
    if (m_ArtistText && nested.m_ArtistText)
        nested.m_ArtistText->GetObject().SetActive(m_ArtistText->GetObject().IsActive());
    nested.ShowPreviousStage(m_MonsterData->PreviousEvolution != EMonsterType::None);
}

// Fills the ghost face piece by piece instead of calling SetCardUI on it, then hides the other
// looks. WriteTexts must have run on this face first, since several texts and the rarity picture
// are copied from it.
void CardUI::SetGhostCardUI(const MonsterData& data, bool isBlackGhost)
{
    CardUI& ghost = *m_GhostCard;
    Write(ghost.m_MonsterNameText, data.GetName());
    ghost.WriteStats(data);
    Write(ghost.m_FameText, fmt::to_string(CPlayerData::GetCardFameAmount(m_CardData)));
    const std::string icon = data.GetIcon(ECardExpansionType::Ghost);
    Show(ghost.m_MonsterImage, icon.empty() ? std::string(kLoadingPicture) : icon);
    // Waits on this face, not on the ghost face, so the arrival sets up the whole card again and
    // comes back through here.
    if (icon.empty())
        WaitForArt(data.GetStreamedIconName(ECardExpansionType::Ghost));
    if (ghost.m_MonsterMaskImage)
        ghost.m_MonsterMaskImage->SetTexture(ghost.m_MonsterImage->GetTexture());
    SetShown(ghost.m_FoilGrp, false);
    ghost.ShowFoilList(m_IsFoil);
    ghost.ShowFoilBlendedList(false);

    // The ghost face has plates for the rest of the card's texts; it reads them off this face.
    CopyText(m_DescriptionText, ghost.m_DescriptionText);
    CopyText(m_ArtistText, ghost.m_ArtistText);
    CopyText(m_RarityText, ghost.m_RarityText);
    CopyText(m_NumberText, ghost.m_NumberText);
    // ShowPreviousStage and ShowFoilSheen read the card and the creature from the fields of the
    // face they run on, so the ghost face must be given both before those calls.
    ghost.m_CardData = m_CardData;
    ghost.m_MonsterData = &data;
    ghost.ShowPreviousStage(data.PreviousEvolution != EMonsterType::None);
    ghost.ShowFoilSheen(m_IsFoil);
    if (m_RarityImage && ghost.m_RarityImage)
        ghost.m_RarityImage->SetTexture(m_RarityImage->GetTexture());
    const Color ink = isBlackGhost ? m_GhostBlackInk : m_GhostWhiteInk;
    for (const Ref<ui::Label>* label : ghost.StatTexts())
        Tint(*label, ink);
    for (const Ref<ui::Label>& label : {ghost.m_MonsterNameText, ghost.m_FameText, ghost.m_DescriptionText,
                                        ghost.m_ArtistText, ghost.m_RarityText, ghost.m_NumberText})
        Tint(label, ink);

    SetShown(m_NormalGrp, false);
    SetShown(m_FullArtGrp, false);
    SetShown(m_SpecialCardGrp, false);
    // ShowOnly cannot be used here, as it hides the ghost face. The three groups are hidden by
    // hand instead.
    SetShown(Ref<Object>(ghost.GetObject()), true);
    if (m_AncientArtifactImage)
        m_AncientArtifactImage->GetObject().SetActive(false);
    // The ghost face uses its own groups for the two ghosts: the full-art group for the black one,
    // the normal group for the white one.
    SetShown(ghost.m_FullArtGrp, isBlackGhost);
    SetShown(ghost.m_NormalGrp, !isBlackGhost);
}

// Shows one look of the face and hides the others, the ghost face and the artifact.
void CardUI::ShowOnly(const Ref<Object>& group)
{
    // Groups are told apart by reference, so the argument has to be one of these three; with
    // another object, all three would be hidden.
    for (const Ref<Object>& each : {m_NormalGrp, m_FullArtGrp, m_SpecialCardGrp})
        SetShown(each, each == group);
    if (m_GhostCard)
        m_GhostCard->GetObject().SetActive(false);
    if (m_AncientArtifactImage)
        m_AncientArtifactImage->GetObject().SetActive(false);
}

void CardUI::SetAncientArtifactCardUI(int /*ancientCardType*/)
{
    SetShown(m_NormalGrp, false);
    SetShown(m_FullArtGrp, false);
    if (!m_AncientArtifactImage)
        return;
    // The tables hold no artifact pictures.
    m_AncientArtifactImage->SetTexture({});
    m_AncientArtifactImage->GetObject().SetActive(true);
}

void CardUI::SetIsUnlocked(bool isUnlocked)
{
    SetShown(m_CardBack, !isUnlocked);
    SetShown(m_CardFront, isUnlocked);
}

void CardUI::SetBrightness(float brightness)
{
    if (!m_BrightnessControl)
        return;
    Color shade = m_BrightnessControl->GetColor();
    // The image lies over the face, and its alpha grows as the light falls: brightness 1 gives 0,
    // 0.6 gives 0.4 * 0.95 = 0.38, and 0 gives 0.95, so the card is never fully black. A
    // brightness above 1 gives a negative alpha, and the image is then disabled as at 1.
    shade.a = (1 - brightness) * kDarkestShade;
    m_BrightnessControl->SetColor(shade);
    m_BrightnessControl->SetEnabled(shade.a > 0); // a clear shade need not be painted
}

void CardUI::SetFarDistanceCull()
{
    // A second call would record the objects as hidden, and ResetFarDistanceCull could then no
    // longer bring them back.
    if (m_IsFarDistanceCulled)
        return;
    m_IsFarDistanceCulled = true;
    m_FarDistanceCullObjVisibilityList.clear();
    for (const Ref<Object>& object : m_FarDistanceCullObjList)
    {
        // A null object is recorded as false rather than skipped, to keep both lists in step by
        // index.
        m_FarDistanceCullObjVisibilityList.push_back(object && object->IsActive());
        SetShown(object, false);
    }
}

void CardUI::ResetFarDistanceCull()
{
    if (!m_IsFarDistanceCulled)
        return;
    m_IsFarDistanceCulled = false;
    // Restores what was recorded instead of showing everything, so an object that was hidden
    // before the cull stays hidden.
    for (size_t i = 0; i < m_FarDistanceCullObjList.size() && i < m_FarDistanceCullObjVisibilityList.size(); ++i)
        SetShown(m_FarDistanceCullObjList[i], m_FarDistanceCullObjVisibilityList[i]);
    m_FarDistanceCullObjVisibilityList.clear();
}

void CardUI::SetFoilCullListVisibility(bool /*isActive*/)
{
    for (const RefList<ui::Image>* list : {&m_FoilShowList, &m_FoilBlendedShowList})
        for (const Ref<ui::Image>& image : *list)
            if (image)
                image->GetObject().SetActive(false);
}

void CardUI::ShowFoilList(bool isActive)
{
    for (const Ref<ui::Image>& image : m_FoilShowList)
        if (image)
            image->SetEnabled(false);
    if (m_FullArtBGImage)
        m_FullArtBGImage->SetColor(isActive ? Color{kFoilTint, kFoilTint, kFoilTint, 1} : kWhite);
}

void CardUI::ShowFoilBlendedList(bool /*isActive*/)
{
    for (const Ref<ui::Image>& image : m_FoilBlendedShowList)
        if (image)
            image->SetEnabled(false);
}

void CardUI::SetFoilMaterialList(const std::vector<MaterialPtr>& materials)
{
    ApplyMaterials(m_FoilShowList, materials);
    // The nested faces have foil lists of their own, so the materials are handed down to them.
    // Materials are matched to images by index, and whatever is left over in the longer list is
    // ignored.
    for (const Ref<CardUI>& face : {m_FullArtCard, m_GhostCard})
        if (face)
            face->SetFoilMaterialList(materials);
}

void CardUI::SetFoilBlendedMaterialList(const std::vector<MaterialPtr>& materials)
{
    ApplyMaterials(m_FoilBlendedShowList, materials);
    for (const Ref<CardUI>& face : {m_FullArtCard, m_GhostCard})
        if (face)
            face->SetFoilBlendedMaterialList(materials);
}

void CardUI::LoadStreamTextureCompleted(const CEventPlayer_LoadStreamTextureCompleted& evt)
{
    // The event is sent for files that other faces asked for as well; one that this face does not
    // await changes nothing here.
    if (std::erase(m_AwaitedArt, evt.m_FileName) == 0)
        return;
    // The listener goes before SetCardUI runs, because that call may wait for art again and
    // register anew; removing it afterwards would cut off the new wait. With two files awaited,
    // the first to arrive leaves the listener in place, and SetCardUI clears the list and asks
    // again for whatever is still missing.
    if (m_AwaitedArt.empty())
    {
        CEventManager::RemoveListener(*this, &CardUI::LoadStreamTextureCompleted);
        m_IsWaitingForArt = false;
    }
    // A failure leaves the loading picture until the face is set up again.
    if (evt.m_IsSuccess)
        SetCardUI(m_CardData);
}

// Ends the wait along with the listener, so a face still on the loading picture keeps it until
// SetCardUI is called again.
void CardUI::OnDisable()
{
    if (m_IsWaitingForArt)
        CEventManager::RemoveListener(*this, &CardUI::LoadStreamTextureCompleted);
    m_IsWaitingForArt = false;
    m_AwaitedArt.clear();
}

} // namespace foil
