/*
 * Fills card faces with card data and checks what they then show: numbers, fronts, borders,
 * groups, foil, art position, culling, scale and text fit. The fixture builds a canvas with a
 * grid, and most tests go through Show, which refills one face and runs a frame before anything is
 * read. Because that face is reused, a test can also check that nothing of the previous card stays
 * behind. Full-art and ghost cards are drawn by CardUI objects nested in the face, so many checks
 * look at the nested one.
 */
#include "scenes/cards/CardFace.h"
#include "cards/ui/LegendCardGlowTexturePanner.h"
#include "engine/core/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/text/Localization.h"
#include "engine/ui/Inspect.h"
#include "framework/state/CPlayerData.h"
#include "framework/tables/InventoryBase.h"
#include "scenes/kit/Kit.h"
#include "support/EngineTest.h"

#include <fstream>

namespace foil
{
namespace
{

using enum ECardBorderType;
using Expansion = ECardExpansionType;

constexpr Vec2 kSlot{200, 280};

CardData Card(EMonsterType creature, ECardBorderType border = Base, bool isFoil = false,
              Expansion expansion = Expansion::Brinzolt)
{
    return {.expansionType = expansion, .monsterType = creature, .borderType = border, .isFoil = isFoil};
}

// A missing object counts as not shown. For a Ref<Object> this overload is preferred to the
// template below, which also asks whether the part is enabled.
bool Shows(const Ref<Object>& object)
{
    return object && object->IsActiveInScene();
}

// A component shows only if it exists, is enabled itself and sits on an object that is active in
// the scene, so a check for false passes whichever of these is missing.
template <class T>
bool Shows(const Ref<T>& part)
{
    return part && part->IsEnabled() && part->GetObject().IsActiveInScene();
}

// Works only as long as loading the same path twice gives textures that compare equal. The image
// itself must exist, as it is not checked for null.
bool Pictures(const Ref<ui::Image>& image, std::string_view picture)
{
    return image->GetTexture() == Texture::Load(picture);
}

class CardFaceTest : public EngineTest
{
protected:
    CardFaceTest()
    {
        const Object::Wiring wiring;
        const ui::Node canvas = kit::ScreenCanvas(Object::Create("Cards"), "Canvas");
        kit::Backdrop(canvas, kit::kWell);
        m_Row = kit::Grid(canvas, 6, kit::kGap);
    }

    // Each call adds another slot to the grid and makes the new face the current one. Earlier
    // faces stay on the canvas, which lets one test lay out many cards side by side.
    CardUI& AddFace()
    {
        const Object::Wiring wiring;
        const ui::Node slot = m_Row->GetObject().AddChild("Slot");
        slot->SetSize(kSlot);
        m_Face = BuildCardFace(slot);
        return *m_Face;
    }

    // Builds the face on first use and returns the same one afterwards, so references to it or to
    // its nested cards stay usable across several Show calls, provided that AddFace is not called
    // in between.
    CardUI& Face() { return m_Face ? *m_Face : AddFace(); }

    // The frame runs after the card is set, so the checks see the face as it stands after an
    // update and not straight after filling.
    CardUI& Show(const CardData& card)
    {
        Face().SetCardUI(card);
        RunFrames(1);
        return Face();
    }

    // For looking at the faces: FOILHOUSE_SHOTS=DIR writes a picture of the test's screen there.
    void Shoot(std::string_view name)
    {
        // Without the variable nothing is written and no extra frames run. The folder must already
        // exist: std::ofstream does not create it, and a failed write goes unnoticed here.
        const char* folder = std::getenv("FOILHOUSE_SHOTS");
        if (!folder)
            return;
        RunFrames(2);
        std::ofstream(std::filesystem::path(folder) / fmt::format("{}.png", name), std::ios::binary)
            << EncodePng(Renderer::Capture());
    }

    Ref<ui::Box> m_Row;
    // The face added last; null until a test asks for one.
    Ref<CardUI> m_Face;
};

TEST_F(CardFaceTest, NumbersCountBordersAndFoilsOfEveryCreature)
{
    struct Case
    {
        const char* what;
        CardData card;
        const char* number;
    };
    // A Brinzolt creature takes twelve numbers, six plain borders and then six foils. The gold
    // foil of the second creature is therefore 12 + 6 + 4 = 22, Gold being the fourth border, and
    // EX on the fourth creature is 3 * 12 + 5 = 41.
    const Case cases[] = {
        {"the first card", Card(EMonsterType::PiggyA), "001"},
        {"its foil comes after the six borders", Card(EMonsterType::PiggyA, Base, true), "007"},
        {"a gold foil of the second creature", Card(EMonsterType::PiggyB, Gold, true), "022"},
        {"two digits", Card(EMonsterType::PiggyD, EX), "041"},
        {"a Mecha number has five", Card(EMonsterType::Alpha, Base, false, Expansion::Mecha), "11989"},
        {"a ghost has two places, both full art", Card(EMonsterType::PiggyD, Base, false, Expansion::Ghost), "012"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        // The number is checked twice, as computed from the card and as written on the face, so a
        // failure tells a wrong formula from a label that was not filled.
        EXPECT_EQ(CardUI::NumberText(test.card, test.card.GetCardBorderType()), test.number);
        EXPECT_EQ(Show(test.card).m_NumberText->Text(), test.number);
    }
}

TEST_F(CardFaceTest, FrontsBordersAndGroupsFollowTheCard)
{
    struct Case
    {
        const char* what;
        CardData card;
        const char* front; // on the face that shows
        const char* border;
        bool isFullArt;
        bool glows; // Silver and finer borders
    };
    // The border stays Base, yet the full-art border picture is expected. The glow goes by the
    // card's own border, so a champion in Base has none.
    CardData champion = Card(EMonsterType::GolemD);
    champion.isChampionCard = true;
    // Destiny is the expansion here. The isDestiny flag is a separate field, which the ghost test
    // uses to choose between the two ghost looks.
    CardData destiny = Card(EMonsterType::BatB, Base, false, Expansion::Destiny);
    const Case cases[] = {
        {"a fire creature", Card(EMonsterType::PiggyA), "cards/fronts/Fire", "cards/borders/Base", false, false},
        {"a water creature in silver", Card(EMonsterType::SharkFishB, Silver), "cards/fronts/Water",
         "cards/borders/Silver", false, true},
        {"Destiny has its own front", destiny, "cards/fronts/Destiny", "cards/borders/Base", false, false},
        {"a full-art card", Card(EMonsterType::DragonThunder, FullArt), "cards/fronts/Wind", "cards/borders/FullArt",
         true, true},
        {"a champion is full art whatever its border", champion, "cards/fronts/Champion", "cards/borders/FullArt", true,
         false},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        CardUI& face = Show(test.card);
        EXPECT_EQ(Shows(face.m_FullArtGrp), test.isFullArt);
        EXPECT_EQ(Shows(face.m_NormalGrp), !test.isFullArt);
        EXPECT_FALSE(Shows(face.m_GhostCard));
        // A full-art card is drawn by the nested card, so its front, border and glow must be read
        // there; the outer face holds them for other cards.
        const CardUI& shown = test.isFullArt ? *face.m_FullArtCard : face;
        EXPECT_TRUE(Pictures(shown.m_CardBGImage, test.front));
        EXPECT_TRUE(Pictures(shown.m_CardBorderImage, test.border));
        EXPECT_EQ(Shows(shown.m_ExtraFoil), test.glows);
    }

    // A champion hides fame, description and artist and has no edition, but says what it is.
    const CardUI& nested = *Show(champion).m_FullArtCard;
    EXPECT_TRUE(Pictures(Face().m_FullArtBGImage, "cards/fullart/Champion"));
    EXPECT_FALSE(Shows(nested.m_FameText) || Shows(nested.m_DescriptionText) || Shows(nested.m_ArtistText));
    EXPECT_FALSE(Shows(Face().m_FirstEditionText));
    EXPECT_TRUE(Shows(nested.m_ChampionText));

    // The next card on the same face has them again.
    Show(Card(EMonsterType::DragonThunder, FullArt));
    // The reference still points at the card on show, because Show refilled the same face. These
    // parts were hidden for the champion, so filling has to turn them on again and not just leave
    // them alone.
    EXPECT_TRUE(Shows(nested.m_FameText) && Shows(nested.m_DescriptionText) && Shows(nested.m_ArtistText));
    EXPECT_FALSE(Shows(nested.m_ChampionText));
}

TEST_F(CardFaceTest, OnlyEditionBordersSayTheirEdition)
{
    struct Case
    {
        ECardBorderType border;
        const char* edition; // empty: none shown
    };
    // All the borders go through one face, so each case starts from whatever edition text the case
    // before it left.
    const Case cases[] = {
        {Base, ""},   {FirstEdition, "1st Edition"}, {Silver, "Silver Edition"}, {Gold, "Gold Edition"}, {EX, "EX"},
        {FullArt, ""}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(EnumName(test.border));
        const CardUI& face = Show(Card(EMonsterType::FoxD, test.border));
        const bool isShown = *test.edition != '\0';
        EXPECT_EQ(Shows(face.m_FirstEditionText), isShown);
        if (isShown)
        {
            EXPECT_EQ(face.m_FirstEditionText->ShownText(), test.edition);
        }
    }
}

// The ghost face is a nested card with two looks of its own: isDestiny set shows its full-art
// group, and isDestiny clear its normal group. The outer face's own groups stay hidden in the
// first case, so a check on the wrong level would read the wrong group.
TEST_F(CardFaceTest, AGhostShowsItsOwnFaceWithItsFame)
{
    CardData black = Card(EMonsterType::HalloweenD, Base, false, Expansion::Ghost);
    black.isDestiny = true;
    const CardUI& face = Show(black);
    const CardUI& ghost = *face.m_GhostCard;
    EXPECT_TRUE(Shows(face.m_GhostCard));
    EXPECT_FALSE(Shows(face.m_NormalGrp) || Shows(face.m_FullArtGrp) || Shows(face.m_SpecialCardGrp));
    EXPECT_TRUE(Shows(ghost.m_FullArtGrp));
    EXPECT_FALSE(Shows(ghost.m_NormalGrp));
    EXPECT_EQ(ghost.m_FameText->Text(), fmt::to_string(CPlayerData::GetCardFameAmount(black)));
    EXPECT_EQ(ghost.m_MonsterNameText->Text(), InventoryBase::GetMonsterData(EMonsterType::HalloweenD)->GetName());

    black.isDestiny = false;
    Show(black);
    EXPECT_TRUE(Shows(ghost.m_NormalGrp));
    EXPECT_FALSE(Shows(ghost.m_FullArtGrp));

    // A plain card on the same face puts the ghost away.
    Show(Card(EMonsterType::PiggyA));
    EXPECT_FALSE(Shows(face.m_GhostCard));
    EXPECT_TRUE(Shows(face.m_NormalGrp));
}

// Expansion None leads to the special picture, whose path ends in the creature's name, and all the
// other groups are hidden.
TEST_F(CardFaceTest, ASpecialCardIsItsPictureAlone)
{
    const CardUI& face = Show(Card(EMonsterType::EarlyPlayer, Base, false, Expansion::None));
    EXPECT_TRUE(Shows(face.m_SpecialCardGrp));
    EXPECT_FALSE(Shows(face.m_NormalGrp) || Shows(face.m_FullArtGrp) || Shows(face.m_GhostCard));
    EXPECT_TRUE(Pictures(face.m_SpecialCardImage, "cards/special/EarlyPlayer"));
}

TEST_F(CardFaceTest, FoilOverlaysStayHiddenAndTheSheenShowsFoil)
{
    const CardUI& face = Show(Card(EMonsterType::DragonThunder, FullArt, true));
    const CardUI& nested = *face.m_FullArtCard;
    // A full-art foil has its background dimmed slightly to 0.95; the same card without foil must
    // return to plain white below.
    EXPECT_EQ(face.m_FullArtBGImage->GetColor(), (Color{0.95f, 0.95f, 0.95f, 1}));
    for (const CardUI* each : {&face, &nested})
    {
        // Calling front() needs at least one entry in each list, on the outer face and on the
        // nested one.
        EXPECT_FALSE(Shows(each->m_FoilShowList.front()));
        EXPECT_FALSE(Shows(each->m_FoilBlendedShowList.front()));
    }
    // The sheen belongs to whichever card is drawn: the nested one for full art, the outer face
    // for the plain foil at the end.
    EXPECT_TRUE(Shows(nested.m_FoilSheen));

    Show(Card(EMonsterType::DragonThunder, FullArt));
    EXPECT_EQ(face.m_FullArtBGImage->GetColor(), kWhite);
    EXPECT_FALSE(Shows(nested.m_FoilSheen));
    Show(Card(EMonsterType::PiggyA, Base, true));
    EXPECT_TRUE(Shows(face.m_FoilSheen));
}

TEST_F(CardFaceTest, FillingAgainPlacesTheArtFromWhereItWasAuthored)
{
    const CardData fullArt = Card(EMonsterType::DragonThunder, FullArt);
    const Vec2 offset = Vec2(InventoryBase::GetCardUISetting(Expansion::Brinzolt).fullArtArtworkImagePosOffset);
    // Looks the image up again at each call, so it gives the offset at that moment and not a
    // stored one.
    const auto nestedArt = [this] { return Face().m_FullArtCard->m_MonsterImage->GetBox().Offset(); };

    Show(fullArt);
    const Vec2 first = nestedArt();
    EXPECT_EQ(first, offset);
    // A card of another expansion goes in between so that the art may be moved elsewhere. If
    // filling added its offset to the current position instead of the authored one, the third fill
    // would not land where the first did.
    Show(Card(EMonsterType::Alpha, FullArt, false, Expansion::Mecha));
    Show(fullArt);
    EXPECT_EQ(nestedArt(), first);
    EXPECT_EQ(Show(Card(EMonsterType::PiggyA)).m_MonsterImage->GetBox().Offset(), Vec2(0));
}

TEST_F(CardFaceTest, CullingTwiceStillRestoresWhatShowedBefore)
{
    CardUI& face = Show(Card(EMonsterType::PiggyA));
    ASSERT_GE(face.m_FarDistanceCullObjList.size(), 2u);
    const Ref<Object> kept = face.m_FarDistanceCullObjList[0];
    const Ref<Object> hidden = face.m_FarDistanceCullObjList[1];
    // Switched off before culling, so restoring must leave it off; the other object was on and
    // must come back.
    hidden->SetActive(false);

    face.SetFarDistanceCull();
    // The second call finds the objects already hidden. If it recorded their state again, the kept
    // object would be remembered as off and the reset would not bring it back.
    face.SetFarDistanceCull();
    EXPECT_FALSE(kept->IsActive());
    face.ResetFarDistanceCull();
    EXPECT_TRUE(kept->IsActive());
    EXPECT_FALSE(hidden->IsActive());
    EXPECT_FALSE(face.IsFarDistanceCulled());
}

TEST_F(CardFaceTest, AFaceFitsItsSlotAndDarkensWithTheLight)
{
    CardUI& face = Show(Card(EMonsterType::PiggyA));
    RunFrames(1);
    // The face is scaled to its slot by the ratio of heights. The world canvas below has exactly
    // the card's size, so its face keeps a scale of 1.
    EXPECT_FLOAT_EQ(face.GetObject().LocalScale().y, kSlot.y / CardUI::kCardSize.y);
    // A 3D card is a world canvas of the card's own size.
    CardUI& onTable = []() -> CardUI& {
        const Object::Wiring wiring;
        Object& card = Object::Create("Card3d");
        card.SetLayer(Layer::UI);
        return BuildCardFace(card.Add<ui::Canvas>(CardUI::kCardSize, 0.063f));
    }();
    RunFrames(1);
    EXPECT_FLOAT_EQ(onTable.GetObject().LocalScale().x, 1);

    face.SetBrightness(0);
    // Brightness works through the alpha of an overlay, from 0.95 at brightness 0 down to 0 at
    // brightness 1, so even the darkest card is not covered completely.
    EXPECT_FLOAT_EQ(face.m_BrightnessControl->GetColor().a, 0.95f);
    face.SetBrightness(1);
    EXPECT_FLOAT_EQ(face.m_BrightnessControl->GetColor().a, 0);
}

TEST_F(CardFaceTest, TheLegendaryGlowSlidesAndIsPutBackOnQuitting)
{
    auto& panner = Object::Create("Glow").Add<LegendCardGlowTexturePanner>();
    panner.m_Material1 = Material::Unlit();
    panner.m_Material2 = Material::Unlit();
    // Half a second at -2 gives an offset of -1. The tolerance is twice that of the other checks
    // because this offset moves twice as far per frame.
    panner.m_SpeedX2 = -2;
    RunSeconds(0.5f);
    EXPECT_NEAR(panner.m_Material1->m_TextureOffset.x, 0.5f, 0.02f);
    EXPECT_NEAR(panner.m_Material2->m_TextureOffset.x, -1, 0.04f);
    EXPECT_NEAR(panner.m_Material2->m_TextureOffset.y, 0.5f, 0.02f);

    // Quitting has to reset the materials, since the offsets were written into them directly and
    // would otherwise stay for whatever else shares them.
    m_Engine->Quit();
    for (const MaterialPtr& shared : {panner.m_Material1, panner.m_Material2})
        EXPECT_EQ(shared->m_TextureOffset, Vec2(0));
}

TEST_F(CardFaceTest, EveryKindOfFaceDrawsWithNoTextCut)
{
    CardData champion = Card(EMonsterType::GolemD);
    champion.isChampionCard = true;
    CardData black = Card(EMonsterType::HalloweenD, Base, false, Expansion::Ghost);
    black.isDestiny = true;
    const CardData cards[] = {
        Card(EMonsterType::PiggyA),
        Card(EMonsterType::TreeC, FirstEdition),
        Card(EMonsterType::SharkFishB, Silver, true),
        Card(EMonsterType::FoxD, Gold),
        Card(EMonsterType::DragonFire, EX),
        Card(EMonsterType::DragonThunder, FullArt, true),
        Card(EMonsterType::SeahorseD, FullArt, false, Expansion::Destiny),
        Card(EMonsterType::FireWolfD, Base, false, Expansion::Ghost),
        black,
        Card(EMonsterType::Ronin, Silver, false, Expansion::Mecha),
        champion,
        Card(EMonsterType::EarlyPlayer, Base, false, Expansion::None),
    };
    // Each card gets a face of its own here, so all of them are on the screen together for the
    // text check and for the single picture.
    for (const CardData& card : cards)
        AddFace().SetCardUI(card);
    RunFrames(2);
    for (const ui::VisibleText& label : ui::VisibleTexts())
        EXPECT_FALSE(label.isClipped) << label.name << ": " << label.text;
    Shoot("cards");
}

// A creature's line wraps and shrinks on its face in every script, and is never cut.
TEST_F(CardFaceTest, EveryCreatureLineFitsItsFaceInEveryLanguage)
{
    for (const std::string_view language : Localization::kLanguages)
    {
        // The language is set before the cards are filled, so each face is filled and laid out
        // with that language in force.
        Localization::SetLanguage(language);
        for (const Expansion expansion :
             {Expansion::Brinzolt, Expansion::Ghost, Expansion::Mecha, Expansion::FantasyRPG, Expansion::WorkCats})
            for (const EMonsterType creature : InventoryBase::GetShownMonsterList(expansion))
            {
                Show(Card(creature, Base, false, expansion));
                // An assertion is used so that the first cut line ends the test; otherwise one bad
                // label could be reported again for many creatures and languages.
                for (const ui::VisibleText& label : ui::VisibleTexts())
                    ASSERT_FALSE(label.isClipped) << language << " " << label.name << ": " << label.text;
            }
    }
}

} // namespace
} // namespace foil
