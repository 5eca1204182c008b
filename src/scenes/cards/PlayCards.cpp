/*
 * Makes the playing cards for table games: a card mesh, a set of back materials, fans of held
 * cards and a pool of decks with loose cards. The mesh and the materials are built on the first
 * call and shared from then on, so a further card costs its object and a renderer. Fans and decks
 * place these same cards and choose among the same backs.
 */
#include "scenes/cards/PlayCards.h"

#include "cards/data/CardEnums.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace foil
{

namespace
{

constexpr Vec2 kCardMetres{0.063f, 0.088f};
constexpr float kStock = 0.0006f;
constexpr float kCorner = 0.0035f;
constexpr Color kStockEdge = Rgb(0xE9E1D2);
constexpr Color kFaceCream = Rgb(0xFBF3E2);
constexpr Color kFrame = Rgb(0x3E5C8A);

// How many cards each fan holds, and how wide it opens, in degrees.
constexpr std::pair<int, float> kFans[] = {{5, 56}, {4, 44}, {3, 30}};

} // namespace

MeshPtr PlayCardMesh()
{
    static const MeshPtr mesh = [] {
        MeshBuilder card;
        card.Paint(kStockEdge).Gloss(0.2f).Extrude({}, RoundedOutline(kCardMetres, kCorner), kStock);
        // Half the stock's thickness is 0.3 mm; 0.51 of the whole puts the print at 0.306 mm, just
        // proud of the card, so that the two surfaces do not flicker. White paint leaves the
        // print's colours untinted.
        card.Paint(kWhite).Gloss(0.35f).Printed().At({0, 0, kStock * 0.51f}, Euler(0, 180, 0),
                                                     [&] { card.Quad({}, kCardMetres - Vec2(kCorner * 0.6f)); });
        card.Plain().Paint(kFrame).Quad({0, 0, -kStock * 0.51f}, kCardMetres - Vec2(kCorner));
        // At 0.33 mm the cream panels lie in front of the frame, which sits at 0.306 mm. The upper
        // one runs from -17 to 33 mm and the lower from -38 to -18 mm, so a 1 mm line of the frame
        // shows between them.
        card.Paint(kFaceCream).Quad({0, 0.008f, -kStock * 0.55f}, {kCardMetres.x - 0.012f, 0.05f});
        card.Paint(kFaceCream.Scaled(0.92f)).Quad({0, -0.028f, -kStock * 0.55f}, {kCardMetres.x - 0.012f, 0.02f});
        return card.Build();
    }();
    return mesh;
}

const std::vector<MaterialPtr>& PlayCardMaterials()
{
    static const std::vector<MaterialPtr> materials = [] {
        std::vector<MaterialPtr> backs;
        for (const ECardExpansionType expansion :
             {ECardExpansionType::Brinzolt, ECardExpansionType::Destiny, ECardExpansionType::Mecha,
              ECardExpansionType::FantasyRPG, ECardExpansionType::WorkCats})
            backs.push_back(Material::Lit(kWhite, Texture::Load(fmt::format("cards/backs/{}", expansion))));
        return backs;
    }();
    return materials;
}

CardFanRandomizer& AddCardFan(Object& parent)
{
    Object& root = parent.AddChild("CardFan");
    auto& randomizer = root.Add<CardFanRandomizer>();
    randomizer.m_PlayCardMatList = PlayCardMaterials();
    for (const auto& [count, spread] : kFans)
    {
        Object& fan = root.AddChild("Fan");
        randomizer.m_CardFanGrpList.emplace_back(fan);
        for (int card = 0; card < count; ++card)
        {
            // The front card is the last laid, nearest the viewer, at the right of the fan.
            const int order = count - 1 - card;
            // Five cards over 56 degrees stand 14 apart, from -28 for order 4 to 28 for order 0.
            // The division needs fans of at least two cards.
            const float angle = spread / 2 - spread * static_cast<float>(order) / static_cast<float>(count - 1);
            Object& pivot =
                fan.AddChild("Card", {0, 0, -0.001f * static_cast<float>(count - order)}, Euler(0, 0, angle));
            MeshRenderer& renderer =
                pivot.AddChild("Face", {0, kCardMetres.y * 0.4f, 0}).Add<MeshRenderer>(PlayCardMesh());
            // Front cards gather at the head of the list: after three fans it starts with those of
            // the third, second and first fan, and the covered cards follow.
            if (order == 0)
                randomizer.m_MeshRendererList.insert(randomizer.m_MeshRendererList.begin(), renderer);
            else
                randomizer.m_MeshRendererList.emplace_back(renderer);
        }
    }
    return randomizer;
}

} // namespace foil

namespace foil
{

// A few decks with a spread of cards each, kept for card play across the run.
void BuildPlayCardPool(Object& parent)
{
    constexpr int kProps = 4;
    constexpr int kDeckCards = 24;
    constexpr int kSpreadCards = 5;
    const Object::Wiring wiring;
    Object& root = parent.AddChild("PlayCardPool");
    auto& pool = root.Add<PlayCardPool>();
    const std::vector<MaterialPtr>& backs = PlayCardMaterials();
    for (int i = 0; i < kProps; ++i)
    {
        Object& propObject = root.AddChild(fmt::format("PlayCard{}", i));
        auto& prop = propObject.Add<PlayCard>();
        const MaterialPtr& back = backs.at(static_cast<std::size_t>(i) % backs.size());
        Object& deck = propObject.AddChild("Deck");
        // The cards lie 0.84 mm apart, a little more than their 0.6 mm of stock, so 24 of them
        // make a deck about 2 cm high.
        for (int card = 0; card < kDeckCards; ++card)
            deck.AddChild("Card", {0, kStock * 1.4f * static_cast<float>(card), 0}, Euler(90, 0, 0))
                .Add<MeshRenderer>(PlayCardMesh(), back);
        Object& spread = propObject.AddChild("Cards", {0.12f, 0, 0});
        // These are turned the opposite way from the deck, so their other side is up. At 70 mm
        // apart, the 63 mm wide cards keep a gap of 7 mm.
        for (int card = 0; card < kSpreadCards; ++card)
            spread.AddChild("Card", {0.07f * static_cast<float>(card), 0, 0}, Euler(-90, 0, 0))
                .Add<MeshRenderer>(PlayCardMesh(), back);
        prop.m_Deck = deck;
        prop.m_CardGrp = spread;
        prop.m_ParentRoot = propObject;
        pool.m_PlayCardPoolList.push_back(prop);
    }
}

} // namespace foil
