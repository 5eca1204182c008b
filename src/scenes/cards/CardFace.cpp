#include "scenes/cards/CardFace.h"

#include "cards/data/CardEnums.h"
#include "engine/core/PerRun.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Symbol.h"

// The face follows the card pictures' own layout (data/art/cards/README.md): every picture is a whole card of 500 x 700
// units, and positions are centres from the middle of the card, y up.
namespace foil
{

namespace
{

constexpr Vec2 kCard = CardUI::kCardSize;
constexpr Vec2 kArtWindowCentre{0, 72};
constexpr Vec2 kArtWindow{420, 356};
constexpr Vec2 kWindowArt{420, 420};
constexpr Vec2 kFullArt{500, 500};
constexpr Vec2 kFullArtCentre{0, 64};
constexpr Vec2 kSpecialGlow{540, 740};

// Enough for every face that one screen can show drawn whole at once: a binder's page of twelve creatures (10 MB with
// their smaller copies) with the fronts, borders and foils of their few elements and finishes (about 2 MB each), or
// a pack's cards, and a list's icons of goods (a third of a megabyte each). More would only keep art of cards that
// are out of sight.
constexpr std::int64_t kCardArtOnCard = 40LL * 1024 * 1024;
// The goods' icons go with the card art: price tags, like cards, show them painted into the cache of painted faces.
constexpr const char* kCardArtFolders[] = {"creatures/",     "ghosts/",     "cards/fronts/",  "cards/borders/",
                                           "cards/fullart/", "cards/foil/", "cards/special/", "items/"};

// Inks.
constexpr Color kCardInk = Rgb(0x2B2140);
constexpr Color kFullArtInk = kWhite;
constexpr Color kChampionInk = Rgb(0xFFD65A);
constexpr Color kSpecialGlowColor = Rgb(0xFFE9A8, 0.55f);

// The sheen of a foil card: a wash that runs from rose to sky, crossed by a gold one.
constexpr Color kSheenTop = Rgb(0xFF7AD0, 0.62f);
constexpr Color kSheenBottom = Rgb(0x5CE0FF, 0.62f);
constexpr Color kSheenSide = Rgb(0xFFF06A, 0.45f);

// The glow of Silver and finer borders: two bands of light, one white and one gold, drifting across at their own pace.
constexpr int kGlowSide = 64;
constexpr float kGlowBandWidth = 0.16f; // of the tile
constexpr Color kGlowWhite = Rgb(0xFFFFFF, 0.22f);
constexpr Color kGlowGold = Rgb(0xFFE08A, 0.15f);
constexpr Vec2 kGlowWhiteTiling{0.9f, 1.26f};
constexpr Vec2 kGlowGoldTiling{0.6f, 0.84f};

// The plates that the fronts print, and what stands on them.
struct Text
{
    const char* name;
    Vec2 centre;
    Vec2 size;
    float fontSize;
    Weight weight;
    Vec2 alignment;
};
constexpr Text kName{"Name", {0, 288}, {290, 44}, 32, Weight::Heavy, ui::kCenter};
constexpr Text kFame{"Fame", {184, 288}, {44, 32}, 24, Weight::Heavy, ui::kCenter};
constexpr Text kEdition{"Edition", {0, -106}, {150, 24}, 18, Weight::Heavy, ui::kCenter};
constexpr Text kRarity{"Rarity", {-110, -134}, {120, 22}, 17, Weight::Bold, ui::kMiddleLeft};
constexpr Text kNumber{"Number", {158, -134}, {76, 22}, 17, Weight::Bold, ui::kMiddleRight};
constexpr Text kDescription{"Description", {0, -196}, {390, 76}, 23, Weight::Regular, ui::kCenter};
constexpr Text kArtist{"Artist", {0, -308}, {400, 18}, 14, Weight::Regular, ui::kCenter};
constexpr Text kPreviousName{"PreviousName", {-120, 236}, {160, 20}, 15, Weight::Bold, ui::kMiddleLeft};
constexpr Text kChampion{"Champion", {0, -190}, {390, 60}, 40, Weight::Heavy, ui::kCenter};
constexpr Vec2 kStatSize{52, 30};
constexpr float kStatFontSize = 25;
constexpr std::array<Vec2, 4> kStatCentres{{{-143, -270}, {-37, -270}, {69, -270}, {175, -270}}};
constexpr Vec2 kEvoCentre{-184, 288};
constexpr Vec2 kEvoSize{46, 46};
constexpr Vec2 kRarityIconCentre{-190, -134};
constexpr Vec2 kRarityIconSize{30, 30};
constexpr Vec2 kCrownSize{36, 36};
constexpr float kOutline = 3;

// A box of this size, centred at a point of its parent.
ui::Node Part(ui::Node parent, std::string name, Vec2 centre, Vec2 size)
{
    const ui::Node node = parent.AddChild(std::move(name));
    node->Place(ui::kCenter, centre).SetSize(size);
    return node;
}

ui::Node Whole(ui::Node parent, std::string name)
{
    return Part(parent, std::move(name), {0, 0}, kCard);
}

ui::Image& Picture(ui::Node node, std::string_view picture = {})
{
    return node.Add<ui::Image>(picture.empty() ? TexturePtr() : Texture::Load(picture), ui::Scaling::Stretch);
}

ui::Label& Label(ui::Node parent, const Text& text, Color ink)
{
    const ui::Node node = Part(parent, text.name, text.centre, text.size);
    return node.Add<ui::Label>(text.fontSize, ink, text.weight).SetAlignment(text.alignment);
}

void GivePictureLists(CardUI& face)
{
    for (int border = 0; border <= ToInt(ECardBorderType::FullArt); ++border)
        face.m_CardBorderSpriteList.push_back(fmt::format("cards/borders/{}", ECardBorderType(border)));
    for (int rarity = 0; rarity <= ToInt(ERarity::SuperLegend); ++rarity)
        face.m_CardRaritySpriteList.push_back(fmt::format("cards/rarity/{}", ERarity(rarity)));
}

// The creature: a window over the front, or the whole card on full art and ghosts.
void BuildArt(ui::Node parent, CardUI& face, Vec2 maskCentre, Vec2 maskSize, Vec2 artCentre, Vec2 artSize)
{
    const ui::Node mask = Part(parent, "ArtMask", maskCentre, maskSize);
    mask->Clip();
    face.m_MonsterMask = mask;
    ui::Image& copy = Picture(Part(mask, "ArtCopy", artCentre, artSize));
    copy.SetEnabled(false); // only the shape of the art is wanted of it
    face.m_MonsterMaskImage = copy;
    face.m_MonsterImage = Picture(Part(mask, "Art", artCentre, artSize));
}

// A diagonal band of light on a tile that repeats both ways.
TexturePtr GlowBand()
{
    Bitmap band(kGlowSide, kGlowSide);
    for (int y = 0; y < kGlowSide; ++y)
        for (int x = 0; x < kGlowSide; ++x)
        {
            const float along = static_cast<float>((x + y) % kGlowSide) / kGlowSide;
            const float light = Clamp01(1 - std::abs(along - 0.5f) / kGlowBandWidth);
            band.At(x, y) = ToPixel(kWhite.WithAlpha(light * light * (3 - 2 * light)));
        }
    return Texture::FromBitmap(std::move(band), Tiling::Repeat);
}

// Over the art and the border, cut to the card's shape; shown for Silver and finer borders.
void BuildGlow(ui::Node parent, CardUI& face)
{
    const ui::Node glow = Whole(parent, "Glow");
    glow->SetMask(Texture::Load("cards/fronts/Fire"));
    const std::array<MaterialPtr, 2>& materials = CardGlowMaterials();
    for (size_t i = 0; i < materials.size(); ++i)
        Picture(Whole(glow, fmt::format("Band{}", i + 1)))
            .SetTexture(materials[i]->m_Texture)
            .SetMaterial(materials[i]);
    glow.GetObject().SetActive(false);
    face.m_ExtraFoil = glow.GetObject();
}

void BuildFoilSheen(ui::Node parent, CardUI& face)
{
    const ui::Node sheen = Whole(parent, "FoilSheen");
    sheen.Add<ui::Panel>(kSheenTop).SetGradient(kSheenBottom);
    const ui::Node cross = Whole(sheen, "Cross");
    cross.Add<ui::Panel>(kSheenSide).SetGradient(kClear, true);
    sheen.GetObject().SetActive(false);
    face.m_FoilSheen = sheen;
}

// The foil overlays travel with every face but are never shown.
void BuildFoilOverlays(ui::Node parent, CardUI& face)
{
    const ui::Node foil = Whole(parent, "Foil");
    face.m_FoilGrp = foil;
    ui::Image& mask = Picture(Whole(foil, "FoilMask"));
    mask.SetEnabled(false); // a shape for the overlays, not a picture
    face.m_CardFoilMaskImage = mask;
    face.m_FoilShowList.push_back(Picture(Whole(foil, "FoilShow")));
    face.m_FoilBlendedShowList.push_back(Picture(Whole(foil, "FoilBlended")));
    face.m_FoilDarkenImageList.push_back(Picture(Whole(foil, "FoilDarken")));
    foil.GetObject().SetActive(false);
}

void BuildEvolution(ui::Node parent, CardUI& face, Color ink)
{
    const ui::Node evolution = Whole(parent, "Evolution");
    face.m_EvoGrp = evolution;
    const ui::Node basic = Part(evolution, "Basic", kEvoCentre, kEvoSize);
    Picture(basic, "cards/marks/Basic").SetScaling(ui::Scaling::Contain);
    face.m_EvoBasicGrp = basic;
    ui::Image& previous = Picture(Part(evolution, "Previous", kEvoCentre, kEvoSize));
    previous.SetScaling(ui::Scaling::Cover).SetRadius(ui::kRound);
    face.m_EvoPreviousStageIcon = previous;
    ui::Label& name = Label(evolution, kPreviousName, kWhite);
    name.SetWraps(false);
    name.SetOutline(ink == kWhite ? kCardInk : ink, kOutline);
    face.m_EvoPreviousStageNameText = name;
}

// Every text of a face, over its pictures.
ui::Node BuildTexts(ui::Node parent, CardUI& face, Color ink)
{
    const ui::Node texts = Whole(parent, "Texts");
    face.m_MonsterNameText = Label(texts, kName, ink);
    face.m_MonsterNameText->SetWraps(false);
    ui::Label& fame = Label(texts, kFame, ink);
    fame.SetText("1");
    face.m_FameText = fame;
    BuildEvolution(texts, face, ink);

    ui::Label& edition = Label(texts, kEdition, kCardInk);
    edition.SetEnabled(false);
    face.m_FirstEditionText = edition;
    ui::Image& rarityIcon = Picture(Part(texts, "RarityIcon", kRarityIconCentre, kRarityIconSize));
    rarityIcon.SetScaling(ui::Scaling::Contain);
    face.m_RarityImage = rarityIcon;
    face.m_RarityText = Label(texts, kRarity, ink);
    face.m_NumberText = Label(texts, kNumber, ink);
    face.m_DescriptionText = Label(texts, kDescription, ink);
    face.m_ArtistText = Label(texts, kArtist, ink);

    ui::Label& champion = Label(texts, kChampion, kChampionInk);
    champion.SetKey("Champion");
    champion.SetOutline(kCardInk, kOutline);
    champion.SetEnabled(false);
    face.m_ChampionText = champion;

    const std::array<Ref<ui::Label>*, 4> stats{&face.m_Stat1Text, &face.m_Stat2Text, &face.m_Stat3Text,
                                               &face.m_Stat4Text};
    for (size_t i = 0; i < stats.size(); ++i)
    {
        const ui::Node stat = Part(texts, fmt::format("Stat{}", i + 1), kStatCentres[i], kStatSize);
        *stats[i] = stat.Add<ui::Label>(kStatFontSize, ink, Weight::Heavy).SetAlignment(ui::kCenter);
    }

    // A champion wears a crown where others show their fame.
    const ui::Node crown = Part(texts, "Crown", kFame.centre, kCrownSize);
    crown.Add<ui::Symbol>(Icon::Crown, kChampionInk);
    crown.GetObject().SetActive(false);
    face.m_ChampionCardEnableObjectList.push_back(crown.GetObject());
    return texts;
}

// The face inside the full-art group: the art over the whole card, cut to its shape, under the full-art border.
CardUI& BuildFullArtFace(ui::Node parent, RefList<Object>& culled)
{
    const ui::Node root = Whole(parent, "FullArtCard");
    auto& face = root.Add<CardUI>();
    face.MarkAsNestedFullArt(true);
    GivePictureLists(face);

    const ui::Node front = Whole(root, "Front");
    face.m_CardFront = front;
    const ui::Node normal = Whole(front, "Normal");
    face.m_NormalGrp = normal;
    ui::Image& shape = Picture(Whole(normal, "FrontPicture"));
    shape.SetEnabled(false); // lends its shape to the masks
    face.m_CardBGImage = shape;
    BuildArt(normal, face, {0, 0}, kCard, {0, 0}, kFullArt);
    BuildFoilSheen(normal, face);
    face.m_CardBorderImage = Picture(Whole(normal, "Border"));
    BuildGlow(normal, face);
    culled.push_back(BuildTexts(normal, face, kFullArtInk).GetObject());
    BuildFoilOverlays(root, face);
    return face;
}

// The face of a ghost: white or black, with the ghost's own art and no border.
CardUI& BuildGhostFace(ui::Node parent, RefList<Object>& culled)
{
    const ui::Node root = Whole(parent, "GhostCard");
    auto& face = root.Add<CardUI>();
    face.m_GhostWhiteInk = kCardInk;
    face.m_GhostBlackInk = kFullArtInk;

    const ui::Node front = Whole(root, "Front");
    face.m_CardFront = front;
    face.m_NormalGrp = Whole(front, "White");
    Picture(*face.m_NormalGrp, "cards/fronts/GhostWhite");
    face.m_FullArtGrp = Whole(front, "Black");
    Picture(*face.m_FullArtGrp, "cards/fronts/GhostBlack");
    BuildArt(front, face, {0, 0}, kCard, kFullArtCentre, kFullArt);
    face.m_MonsterMask->SetMask(Texture::Load("cards/fronts/GhostWhite"));
    BuildFoilSheen(front, face);
    culled.push_back(BuildTexts(front, face, kCardInk).GetObject());
    BuildFoilOverlays(root, face);
    root.GetObject().SetActive(false);
    return face;
}

void BuildNormalGroup(ui::Node front, CardUI& face, RefList<Object>& culled)
{
    const ui::Node normal = Whole(front, "Normal");
    face.m_NormalGrp = normal;
    face.m_CardBGImage = Picture(Whole(normal, "FrontPicture"));
    BuildArt(normal, face, kArtWindowCentre, kArtWindow, {0, 0}, kWindowArt);
    BuildFoilSheen(normal, face);
    face.m_CardBorderImage = Picture(Whole(normal, "Border"));
    BuildGlow(normal, face);
    culled.push_back(BuildTexts(normal, face, kCardInk).GetObject());
}

void BuildFullArtGroup(ui::Node front, CardUI& face, RefList<Object>& culled)
{
    const ui::Node fullArt = Whole(front, "FullArt");
    face.m_FullArtGrp = fullArt;
    face.m_FullArtBGImage = Picture(Whole(fullArt, "Background"));
    face.m_FullArtCard = BuildFullArtFace(fullArt, culled);
    fullArt.GetObject().SetActive(false);
}

void BuildSpecialGroup(ui::Node front, CardUI& face)
{
    const ui::Node special = Whole(front, "Special");
    face.m_SpecialCardGrp = special;
    ui::Image& glow = Picture(Part(special, "Glow", {0, 0}, kSpecialGlow));
    glow.SetColor(kSpecialGlowColor);
    face.m_SpecialCardGlowImage = glow;
    face.m_SpecialCardImage = Picture(Whole(special, "Picture"));
    special.GetObject().SetActive(false);
}

} // namespace

void BoundCardArtOnCard()
{
    Texture::BoundOnCard({{std::begin(kCardArtFolders), std::end(kCardArtFolders)}, kCardArtOnCard});
}

const std::array<MaterialPtr, 2>& CardGlowMaterials()
{
    struct Glow
    {
        std::array<MaterialPtr, 2> materials;
    };
    Glow& glow = PerRun<Glow>();
    if (!glow.materials[0])
    {
        const TexturePtr band = GlowBand();
        glow.materials = {Material::Additive(kGlowWhite, band), Material::Additive(kGlowGold, band)};
        glow.materials[0]->m_TextureTiling = kGlowWhiteTiling;
        glow.materials[1]->m_TextureTiling = kGlowGoldTiling;
    }
    return glow.materials;
}

CardUI& BuildCardFace(ui::Node parent)
{
    const ui::Node root = parent.AddChild("CardUI");
    root->Float().Place(ui::kCenter).SetSize(kCard);
    root.Add<CardFaceFit>();
    auto& face = root.Add<CardUI>();
    GivePictureLists(face);

    const ui::Node back = Whole(root, "Back");
    face.m_CardBackImage = Picture(back);
    face.m_CardBack = back;
    back.GetObject().SetActive(false);

    const ui::Node front = Whole(root, "Front");
    face.m_CardFront = front;
    RefList<Object> culled;
    BuildNormalGroup(front, face, culled);
    BuildFullArtGroup(front, face, culled);
    BuildSpecialGroup(front, face);
    face.m_GhostCard = BuildGhostFace(front, culled);
    ui::Image& artifact = Picture(Whole(front, "Artifact"));
    artifact.GetObject().SetActive(false);
    face.m_AncientArtifactImage = artifact;
    BuildFoilOverlays(root, face);
    face.m_FarDistanceCullObjList = culled;

    // Darkens the card in its own shape.
    ui::Image& shade = Picture(Whole(root, "Shade"), "cards/fronts/Fire");
    shade.SetColor(kClear);
    shade.SetEnabled(false);
    face.m_BrightnessControl = shade;
    return face;
}

void CardFaceFit::OnLateFrame()
{
    const Ref<Object> parent = GetObject().Parent();
    if (!parent)
        return;
    const Vec2 room = ui::Box::Of(*parent).Size();
    if (room == m_FittedTo)
        return;
    m_FittedTo = room;
    const float scale = std::min(room.x / CardUI::kCardSize.x, room.y / CardUI::kCardSize.y);
    GetObject().SetLocalScale(Vec3(scale, scale, 1));
}

} // namespace foil
