/*
 * Rolls thousands of packs through the card opening sequence and compares their contents with the
 * expected quotas and odds. A shared helper sets the pack type, rolls, and hands back the
 * sequence's own card list, which each test counts by rarity, border or foil. Rates are judged by
 * a tolerance that follows from the number of trials. Some tests first change the creature tables,
 * shop level or tutorial state, which must happen before the roll that depends on it.
 */
#include "cards/opening/CardOpeningSequence.h"
#include "engine/core/Random.h"
#include "framework/state/CPlayerData.h"
#include "framework/tables/DataTables.h"
#include "framework/tables/InventoryBase.h"
#include "support/PlayTest.h"

namespace foil
{
namespace
{

using Pack = ECollectionPackType;
using Border = ECardBorderType;

class PackRollTest : public PlayTest
{
protected:
    // The fixed seed makes every run draw the same numbers, so a rate check does not pass on one
    // run and fail on the next.
    PackRollTest()
    {
        Start("early");
        Random::Seed(20261229);
        m_Game.m_TutorialIndex = 20; // no first-pack foil
    }

    static CardOpeningSequence& Opening() { return *CardOpeningSequence::Existing(); }

    // The result refers to the sequence's own list, so the next roll replaces what an earlier
    // reference shows. The foil flag is cleared first so that each pack starts as one without a
    // foil.
    static const std::vector<CardData>& Roll(Pack pack)
    {
        CardOpeningSequence& opening = Opening();
        opening.m_CollectionPackType = pack;
        opening.m_HasFoilCard = false;
        opening.GetPackContent(true, false, false);
        return opening.m_RolledCardDataList;
    }

    static ERarity RarityOf(const CardData& card) { return InventoryBase::GetMonsterData(card.monsterType)->Rarity; }

    // Within five standard deviations of `share` of `trials`.
    static void ExpectRate(int hits, int trials, double share, std::string_view what)
    {
        // The spread is that of a binomial count. For 48,000 trials at 0.001 the expected count is
        // 48 and the deviation about 6.9, so counts from 13 to 83 pass. The extra 1 leaves room
        // when the deviation is tiny.
        const double expected = share * trials;
        const double deviation = std::sqrt(trials * share * (1 - share));
        EXPECT_NEAR(hits, expected, 5 * deviation + 1) << what;
    }

    CGameData& m_Game = CPlayerData::Data();
};

// Each basic, rare, epic and legendary pack, of either series, is filled with its own rarity.
TEST_F(PackRollTest, TheSeriesPacksHoldSevenCardsOfTheirOwnRarity)
{
    const std::pair<Pack, ERarity> kRows[] = {
        {Pack::BasicCardPack, ERarity::Common},        {Pack::RareCardPack, ERarity::Rare},
        {Pack::EpicCardPack, ERarity::Epic},           {Pack::LegendaryCardPack, ERarity::Legendary},
        {Pack::DestinyBasicCardPack, ERarity::Common}, {Pack::DestinyRareCardPack, ERarity::Rare},
        {Pack::DestinyEpicCardPack, ERarity::Epic},    {Pack::DestinyLegendaryCardPack, ERarity::Legendary},
    };
    for (const auto& [pack, rarity] : kRows)
        for (int i = 0; i < 50; ++i)
        {
            const std::vector<CardData>& cards = Roll(pack);
            ASSERT_EQ(cards.size(), 7u) << EnumName(pack);
            std::set<EMonsterType> creatures;
            for (const CardData& card : cards)
            {
                // A SuperLegend creature counts as common here, so it may turn up in the two basic
                // packs but fails the check in the others.
                const ERarity shown = RarityOf(card) == ERarity::SuperLegend ? ERarity::Common : RarityOf(card);
                EXPECT_EQ(shown, rarity) << EnumName(pack) << " " << EnumName(card.monsterType);
                // Relies on the order of the enum: of the packs in the table, the Destiny ones
                // must all come at or after DestinyBasicCardPack.
                EXPECT_EQ(card.isDestiny, pack >= Pack::DestinyBasicCardPack) << EnumName(pack);
                creatures.insert(card.monsterType);
            }
            EXPECT_EQ(creatures.size(), 7u) << "no creature twice in a pack of " << EnumName(pack);
            EXPECT_EQ(Opening().m_CardValueList.size(), 7u);
        }
}

// Past the quotas, each card rolls its rarity: legendary below 10 in 10,000, epic below 200, rare below 1,000. A
// Mecha pack stands in, drawing by rarity from a list of every rarity.
TEST_F(PackRollTest, RarityRollsPastTheQuotasMatchTheirThresholds)
{
    MonsterDataAsset& tables = PerRun<DataTables>().m_MonsterData_SO;
    // Rarity has to be enabled for Mecha for the rolls to matter, and duplicates are allowed so
    // that creatures already drawn don't thin out the list for later cards.
    tables.m_CardUISettingList.at(ToInt(ECardExpansionType::Mecha)).openPackCanUseRarity = true;
    tables.m_CardUISettingList.at(ToInt(ECardExpansionType::Mecha)).openPackCanHaveDuplicate = true;
    tables.m_ShownMechaList = tables.m_ShownMonsterList;
    constexpr int kPacks = 8000;
    std::map<ERarity, int> rolled;
    for (int i = 0; i < kPacks; ++i)
    {
        const std::vector<CardData>& cards = Roll(Pack::MechaPack);
        ASSERT_EQ(cards.size(), 7u);
        EXPECT_EQ(RarityOf(cards.front()), ERarity::Common) << "the common quota comes first";
        for (size_t card = 1; card < cards.size(); ++card)
            ++rolled[RarityOf(cards[card])];
    }
    // The first card belongs to the quota, which leaves six rolled cards in each pack, 48,000 in
    // all.
    const int rolls = kPacks * 6;
    // The thresholds are cumulative, so each share is the gap to the one before: 10 of 10,000 is
    // 0.001, 10 to 199 gives 0.019, and 200 to 999 gives 0.08.
    ExpectRate(rolled[ERarity::Legendary], rolls, 0.001, "legendary");
    ExpectRate(rolled[ERarity::Epic], rolls, 0.019, "epic");
    ExpectRate(rolled[ERarity::Rare], rolls, 0.08, "rare");
}

// A legendary pack of an expansion with three legendaries: those three, then the one epic of the quota, then rolls
// that can no longer give a legendary.
TEST_F(PackRollTest, AQuotaThatCannotBeMetFallsToTheRolls)
{
    MonsterDataAsset& tables = PerRun<DataTables>().m_MonsterData_SO;
    std::vector<EMonsterType> shown;
    int legendaries = 0;
    // The counter moves only for legendary creatures, as the left side of the condition settles
    // the others. It reads 0, 1 and 2 for the three that stay, and from 3 on they are dropped.
    for (const EMonsterType creature : tables.m_ShownMonsterList)
        if (RarityOf({ECardExpansionType::Brinzolt, creature}) != ERarity::Legendary || legendaries++ < 3)
            shown.push_back(creature);
    tables.m_ShownMonsterList = shown;

    constexpr int kPacks = 4000;
    std::map<ERarity, int> rolled;
    for (int i = 0; i < kPacks; ++i)
    {
        const std::vector<CardData>& cards = Roll(Pack::LegendaryCardPack);
        ASSERT_EQ(cards.size(), 7u);
        for (int card = 0; card < 3; ++card)
            EXPECT_EQ(RarityOf(cards[card]), ERarity::Legendary);
        EXPECT_EQ(RarityOf(cards[3]), ERarity::Epic);
        for (int card = 4; card < 7; ++card)
            ++rolled[RarityOf(cards[card])];
    }
    EXPECT_EQ(rolled[ERarity::Legendary], 0);
    // Three rolled cards in each of 4,000 packs make 12,000 rolls: about 6,840 epics from rolls
    // below 5,700, and 2,160 rares from the 1,800 values between 5,700 and 7,499.
    ExpectRate(rolled[ERarity::Epic], kPacks * 3, 0.57, "epic below 5700");
    ExpectRate(rolled[ERarity::Rare], kPacks * 3, 0.18, "rare below 7500");
}

// The rates of foil and of each border over many packs, with the borders tried from the rarest down.
TEST_F(PackRollTest, FoilAndBorderRatesMatchTheirOdds)
{
    constexpr int kPacks = 6000;
    std::map<Border, int> borders;
    int foils = 0;
    int cards = 0;
    for (int i = 0; i < kPacks; ++i)
        for (const CardData& card : Roll(i % 2 ? Pack::MechaPack : Pack::BasicCardPack))
        {
            ++borders[card.borderType];
            foils += card.isFoil;
            ++cards;
        }
    ASSERT_EQ(cards, kPacks * 7);
    ExpectRate(foils, cards, 0.05, "foil");
    // Holds the share of cards that no rarer border has taken. It falls from 1 to 0.9975 after
    // FullArt, so EX is expected at 0.009975 rather than 0.01, and about 0.698 is left for Base at
    // the end. The rows must therefore stay in the order in which the borders are tried.
    double left = 1;
    const std::pair<Border, double> kOdds[] = {
        {Border::FullArt, 0.0025}, {Border::EX, 0.01},          {Border::Gold, 0.04},
        {Border::Silver, 0.08},    {Border::FirstEdition, 0.2},
    };
    for (const auto& [border, odds] : kOdds)
    {
        ExpectRate(borders[border], cards, left * odds, EnumName(border));
        left *= 1 - odds;
    }
    ExpectRate(borders[Border::Base], cards, left, "Base");
}

// A ghost card takes the last place of one base pack in 1000 and one Destiny pack in 500, from shop level 2 on.
TEST_F(PackRollTest, AGhostCardNowAndThenTakesTheLastPlace)
{
    constexpr int kTrials = 60000;
    // One rolled pack serves many trials, since a swap that doesn't happen leaves its last card as
    // it was.
    const auto swaps = [&](Pack pack) {
        Roll(pack);
        int ghosts = 0;
        for (int i = 0; i < kTrials; ++i)
        {
            Opening().ApplyGhostSwap();
            CardData& last = Opening().m_RolledCardDataList.back();
            if (last.expansionType != ECardExpansionType::Ghost)
                continue;
            ++ghosts;
            EXPECT_EQ(last.borderType, Border::Base);
            EXPECT_FLOAT_EQ(Opening().m_CardValueList.back(), CPlayerData::GetCardMarketPrice(last));
            // Puts an ordinary card back in last place. Without a new roll the same ghost would be
            // counted again in every later trial. It comes last in the loop because it replaces
            // the list that `last` points into.
            Roll(pack);
        }
        return ghosts;
    };
    m_Game.m_ShopLevel = 1;
    EXPECT_EQ(swaps(Pack::DestinyBasicCardPack), 0);
    m_Game.m_ShopLevel = 2;
    ExpectRate(swaps(Pack::BasicCardPack), kTrials, 1.0 / 1000, "base");
    ExpectRate(swaps(Pack::DestinyRareCardPack), kTrials, 1.0 / 500, "Destiny");
    // The shop level is still 2, so the zero comes from the kind of pack and not from the level.
    EXPECT_EQ(swaps(Pack::MechaPack), 0);
}

TEST_F(PackRollTest, TheFirstPackEverOpenedInTheTutorialEndsInAFoil)
{
    m_Game.m_TutorialIndex = 9;
    m_Game.m_GameReportDataCollectPermanent.cardPackOpened = 0;
    for (int i = 0; i < 200; ++i)
    {
        const std::vector<CardData>& cards = Roll(Pack::BasicCardPack);
        const bool hasEarlierFoil = std::ranges::any_of(cards.begin(), cards.end() - 1, &CardData::isFoil);
        // An earlier foil also satisfies the guarantee, so the last card has to be one only when
        // the others are plain.
        EXPECT_TRUE(hasEarlierFoil || cards.back().isFoil);
    }
    m_Game.m_GameReportDataCollectPermanent.cardPackOpened = 1;
    int withoutFoil = 0;
    for (int i = 0; i < 200; ++i)
        withoutFoil += std::ranges::none_of(Roll(Pack::BasicCardPack), &CardData::isFoil);
    // At 5% for each card, a pack of seven has no foil with a chance of 0.95 to the seventh, about
    // 0.70. Some 140 of the 200 are expected, well clear of 100.
    EXPECT_GT(withoutFoil, 100);
}

TEST_F(PackRollTest, APackOfNoExpansionIsEmptyAndExperienceFollowsTheBorder)
{
    EXPECT_TRUE(Roll(Pack::SnacksPack).empty());
    EXPECT_TRUE(Opening().m_CardValueList.empty());

    // The rows that differ only in foil show a factor of eight: 1 becomes 8 for a plain Brinzolt
    // card, and 6 becomes 48 for a ghost.
    const std::tuple<ECardExpansionType, Border, bool, int> kRows[] = {
        {ECardExpansionType::Brinzolt, Border::Base, false, 1},
        {ECardExpansionType::Brinzolt, Border::Base, true, 8},
        {ECardExpansionType::Brinzolt, Border::FirstEdition, false, 2},
        {ECardExpansionType::Brinzolt, Border::Silver, false, 6},
        {ECardExpansionType::Brinzolt, Border::Gold, true, 64},
        {ECardExpansionType::Brinzolt, Border::EX, false, 15},
        {ECardExpansionType::Brinzolt, Border::FullArt, true, 144},
        {ECardExpansionType::Ghost, Border::Base, false, 6},
        {ECardExpansionType::Ghost, Border::Base, true, 48},
    };
    for (const auto& [expansion, border, isFoil, experience] : kRows)
    {
        const CardData card{expansion, InventoryBase::GetShownMonsterList(expansion).front(), border, isFoil};
        EXPECT_EQ(CardOpeningSequence::GetCardExperience(card), experience)
            << EnumName(expansion) << " " << EnumName(border);
    }
}

} // namespace
} // namespace foil
