/*
 * Applies one expansion's CardUISetting to the parts of a card face: which texts show, where they
 * sit, and how the artwork and its masks are moved and scaled. EvaluateCardUISetting handles what
 * both layouts share, puts the art back at its authored position, then hands over to the nested
 * full-art layout or the normal one. Both layouts add their art offset to that stored position.
 * The small helpers skip a part that is not set, so a face may lack some of them.
 */
#include "cards/ui/CardFaceParts.h"
#include "cards/ui/CardUI.h"

// How an expansion's row moves the parts of a face.
namespace foil
{

using namespace cardface;

namespace
{

constexpr Vec3 kOne{1};

template <class T>
void Enable(const Ref<T>& part, bool isEnabled)
{
    if (part)
        part->SetEnabled(isEnabled);
}

template <class T>
void Place(const Ref<T>& part, Vec3 position)
{
    if (part)
        SetLocalPosition(part->GetBox(), position);
}

template <class T>
void Place(const Ref<T>& part, Vec3 position, Vec3 scale)
{
    if (!part)
        return;
    SetLocalPosition(part->GetBox(), position);
    SetLocalScale(part->GetBox(), scale);
}

void PlaceBox(const Ref<ui::Box>& box, Vec3 position, Vec3 scale)
{
    if (!box)
        return;
    SetLocalPosition(*box, position);
    SetLocalScale(*box, scale);
}

void Mask(const Ref<ui::Box>& box, const TexturePtr& picture)
{
    if (box)
        box->SetMask(picture);
}

} // namespace

void CardUI::EvaluateCardUISetting()
{
    const CardUISetting& setting = *m_CardUISetting;
    Enable(m_MonsterNameText, m_IsNestedFullArt ? setting.showNameFullArt : setting.showName);
    Enable(m_Stat1Text, setting.showStat1);
    Enable(m_Stat2Text, setting.showStat2);
    Enable(m_Stat3Text, setting.showStat3);
    Enable(m_Stat4Text, setting.showStat4);
    // Scale settings are differences from one: an offset of 0 gives scale 1, and 0.25 gives 1.25.
    Place(m_Stat1Text, setting.stat1PosOffset, kOne + setting.stat1ScaleOffset);

    // Has to come before either layout, because both read m_ArtworkImageLocalPos, which the first
    // call fills in.
    RestoreAuthoredArtPosition();
    if (m_IsNestedFullArt)
        LayOutNested(setting);
    else
        LayOutNormal(setting);
}

// Offsets count from where the art was authored, so that filling a face again never adds them up.
void CardUI::RestoreAuthoredArtPosition()
{
    // The first call finds no stored position and records the current one; later calls move the
    // art back to it. With the art authored at x 10 and an offset of 3, each fill ends at 13
    // instead of going on to 16.
    ui::Box& art = m_MonsterImage->GetBox();
    if (m_HasArtworkImageLocalPos)
        SetLocalPosition(art, m_ArtworkImageLocalPos);
    m_ArtworkImageLocalPos = LocalPosition(art);
    m_HasArtworkImageLocalPos = true;
}

void CardUI::LayOutNested(const CardUISetting& setting)
{
    // Overrides the showStat1 choice already made in EvaluateCardUISetting; the other three stats
    // keep theirs.
    Enable(m_Stat1Text, setting.fullArtShowStat1);
    const Vec3 maskScale = kOne + setting.fullArtMonsterImageScaleOffset;
    PlaceBox(m_MonsterMask, setting.fullArtMonsterImagePosOffset, maskScale);
    PlaceBox(m_MonsterGlowMask, setting.fullArtMonsterImagePosOffset, maskScale);
    // Builds on the mask's scale, so both offsets count: 0.1 and 0.05 give 1.15.
    if (m_FullArtBGImageMask)
        SetLocalScale(*m_FullArtBGImageMask, maskScale + setting.fullArtBGMaskScaleOffset);

    // The front is not drawn on a full-art card, but its shape cuts the art and the foil.
    const TexturePtr front = m_CardBGImage ? m_CardBGImage->GetTexture() : TexturePtr();
    Mask(m_MonsterMask, front);
    ui::Box& art = m_MonsterImage->GetBox();
    SetLocalPosition(art, m_ArtworkImageLocalPos + setting.fullArtArtworkImagePosOffset);
    // Copies the art's position and scale, so it must follow the line that moves the art.
    Place(m_MonsterMaskImage, LocalPosition(art), LocalScale(art));
    if (m_CardFoilMaskImage)
        m_CardFoilMaskImage->SetTexture(front);
    Mask(m_FullArtBGImageMask, front);
    Mask(m_MonsterGlowMask, front);

    Place(m_FameText, setting.fullArtFamePosOffset, kOne + setting.fullArtFameScaleOffset);
    Place(m_MonsterNameText, setting.fullArtNamePosOffset);
}

void CardUI::LayOutNormal(const CardUISetting& setting)
{
    // Only ever switches the text off; a setting that shows the edition leaves the text as it was.
    if (!setting.showEdition)
        Enable(m_FirstEditionText, false);
    Enable(m_RarityImage, setting.showRarity);
    Enable(m_RarityText, setting.showRarity);
    Enable(m_NumberText, setting.showNumber);
    Place(m_NumberText, setting.numberPosOffset);
    Place(m_FirstEditionText, setting.editionPosOffset);

    const Vec3 maskScale = kOne + setting.monsterImageScaleOffset;
    PlaceBox(m_MonsterMask, setting.monsterImagePosOffset, maskScale);
    ui::Box& art = m_MonsterImage->GetBox();
    SetLocalPosition(art, m_ArtworkImageLocalPos + setting.artworkImagePosOffset);
    // The art scales the opposite way to its mask: an offset of 0.2 gives a mask of 1.2 and art of
    // 0.8.
    SetLocalScale(art, kOne - setting.monsterImageScaleOffset);
    Place(m_MonsterMaskImage, LocalPosition(art), LocalScale(art));
    PlaceBox(m_MonsterGlowMask, setting.monsterImagePosOffset, maskScale);

    Place(m_FameText, setting.famePosOffset, kOne + setting.fameScaleOffset);
    Place(m_MonsterNameText, setting.namePosOffset);
}

} // namespace foil
