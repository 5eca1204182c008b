#include "scenes/cards/Card3d.h"

#include "cards/ui/CardUI.h"
#include "cards/ui/LegendCardGlowTexturePanner.h"
#include "cards/world/Card3dUISpawner.h"
#include "cards/world/InteractableCard3d.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PictureSheet.h"
#include "engine/ui/Canvas.h"
#include "scenes/cards/CardFace.h"
#include "scenes/kit/Kit.h"
#include "shopfloor/Layers.h"

namespace foil
{

namespace
{

constexpr Vec2 kCardMetres{0.063f, 0.088f};
constexpr float kStock = 0.0005f;
constexpr float kCorner = 0.0035f;
constexpr int kCachedPixels = 160; // a shelf of cards is one draw a card; a close-up is painted sharp
constexpr Color kStockEdge = Rgb(0xE9E1D2);

// The card stock and its printed back are one mesh that every card shares.
MeshPtr StockMesh()
{
    static const MeshPtr mesh = [] {
        MeshBuilder stock;
        stock.Paint(kStockEdge).Gloss(0.2f).Extrude({0, 0, 0}, RoundedOutline(kCardMetres, kCorner), kStock);
        stock.Paint(kWhite).Gloss(0.35f).Printed().At({0, 0, kStock * 0.51f}, Euler(0, 180, 0), [&] {
            stock.Quad({0, 0, 0}, kCardMetres - Vec2(kCorner * 0.6f));
        });
        return stock.Build();
    }();
    return mesh;
}

void BuildCountLabel(ui::Node face, Card3dUIGroup& card)
{
    // On the corner of the art below the name, where it hides none of the card's words, and large enough to read at a
    // binder's distance, where a face is some seventy pixels wide.
    const ui::Node plate = face.AddChild("Count");
    plate->Place(ui::kTopLeft, {34, -96}).SetSize({230, 100});
    plate.Add<ui::Panel>(kit::kNight.WithAlpha(0.85f), ui::kRound).SetBorder(kWhite.WithAlpha(0.6f), 6);
    card.m_CardCountText = kit::CenteredText(plate, {}, kit::Type::Light).SetFontSize(80).SetWraps(false);
    card.m_CardCountGrp = plate.GetObject();
    plate.GetObject().SetActive(false);
}

void BuildNewMark(ui::Node face, Card3dUIGroup& card)
{
    const ui::Node mark = face.AddChild("New");
    // Inside the face, on the corner of the art below the name: past the card's edge it would be cut off.
    mark->Place(ui::kTopRight, {-34, -96}).SetSize({170, 64});
    mark.Add<ui::Panel>(kit::kGold, ui::kRound).SetBorder(kWhite, 5);
    ui::Label& text = kit::CenteredText(mark, "New", kit::Type::Strong).SetFontSize(38).SetWraps(false);
    text.SetColor(kit::kInk);
    card.m_NewCardIndicator = mark;
}

} // namespace

Card3dUIGroup& BuildCard3d(Object& root)
{
    auto& card = root.Add<Card3dUIGroup>();
    Object& scaled = root.AddChild("Scale");
    card.m_ScaleGrp = scaled;
    Object& shown = scaled.AddChild("Anim");
    card.m_CardUIAnimGrp = shown;

    Object& back = shown.AddChild("Stock");
    const TexturePtr backPicture = Texture::Load("cards/backs/Brinzolt");
    // Read as the first card is made: a card that comes into view before the renderer's round of what things wear
    // reaches it would otherwise wait for the file.
    backPicture->ReadAhead();
    back.Add<MeshRenderer>(StockMesh(), Material::Lit(kWhite, backPicture));
    card.m_CardBackMesh = back;

    Object& front = shown.AddChild("Front", {0, 0, -kStock * 0.6f});
    card.m_CardFrontMeshPos = front;
    auto& canvas = front.Add<ui::Canvas>(CardUI::kCardSize, kCardMetres.x);
    canvas.m_CachedPixels = kCachedPixels;
    // Small copies of the face's pictures: a card that comes into view shows them at once, until its turn comes to be
    // painted whole.
    canvas.m_LikenessSheet = &PictureSheet::Load("cards/likeness");
    const ui::Node face = canvas;
    card.m_CardUI = BuildCardFace(face);
    BuildCountLabel(face, card);
    BuildNewMark(face, card);
    return card;
}

Template<Card3dUIGroup> Card3dTemplate()
{
    return {"Card3d", BuildCard3d};
}

InteractableObject& BuildInteractableCard3d(Object& root)
{
    root.SetLayer(layers::kItem);
    auto& card = root.Add<InteractableCard3d>();
    card.m_ObjectType = EObjectType::Card3d;
    card.m_CanScanByCounter = true;
    card.m_BoxCollider = root.Add<Collider>(Vec3(kCardMetres.x, kCardMetres.y, 0.004f));
    card.m_BoxCollider->SetEnabled(false);
    // What lies on a counter: a little thicker than the card, so that the top holds it up, and off until it is laid.
    constexpr float kCounterThickness = 0.008f;
    constexpr float kMass = 0.01f;
    Collider& counterBody = root.Add<Collider>(Vec3(kCardMetres.x, kCardMetres.y, kCounterThickness));
    counterBody.SetEnabled(false);
    card.m_Collider = counterBody;
    card.m_Rigidbody = root.Add<RigidBody>(counterBody, kMass);
    card.m_Rigidbody->SetKinematic(true);
    return card;
}

void BuildCard3dSpawner()
{
    const Object::Wiring wiring;
    Object& root = Object::Create("Card3dUISpawner");
    root.SetActive(false);
    auto& spawner = root.Add<Card3dUISpawner>();
    spawner.m_Card3dUITemplate = Card3dTemplate();
    // The faces apply none of these; they stand for the foil looks of a close-up and of the world.
    const auto foil = [](Color color) { return Material::Additive(color.WithAlpha(0.35f)); };
    spawner.m_FoilMaterialTangentView = {foil(Rgb(0xFF7AD0)), foil(Rgb(0x5CE0FF))};
    spawner.m_FoilMaterialWorldView = {foil(Rgb(0xFFF06A)), foil(Rgb(0x9CFFB0))};
    spawner.m_FoilBlendedMaterialTangentView = {foil(Rgb(0xC9A0FF))};
    spawner.m_FoilBlendedMaterialWorldView = {foil(Rgb(0xFFB37A))};

    // Every face shares the glow's materials, so one panner, which lives as long as the pool, moves them all.
    auto& glow = root.Add<LegendCardGlowTexturePanner>();
    glow.m_Material1 = CardGlowMaterials()[0];
    glow.m_Material2 = CardGlowMaterials()[1];
    glow.m_SpeedX1 = 0.16f;
    glow.m_SpeedY1 = 0.07f;
    glow.m_SpeedX2 = -0.09f;
    glow.m_SpeedY2 = 0.05f;
    root.SetActive(true);
}

} // namespace foil
